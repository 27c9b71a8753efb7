/*
 * Encodes small frames as PNG in memory and has libpng read them back, so the encoder is checked
 * against an independent decoder. It also holds the encoder to giving identical bytes for
 * identical frames and to refusing a frame without pixels.
 */
#include <gtest/gtest.h>
#include <png.h>

#include "host/png_writer.h"

namespace {

machine::Frame pattern(int w, int h) {
  machine::Frame f;
  f.width = w;
  f.height = h;
  for (int y = 0; y < h; ++y) {
    // Pixels are 0xRRGGBB with x, y and x ^ y as channels: x = 6, y = 2 gives 0x060204. Swapped
    // channels or axes therefore show up.
    for (int x = 0; x < w; ++x) f.rgb.push_back(uint32_t(x * 0x10000 + y * 0x100 + (x ^ y)));
  }
  return f;
}

TEST(HostPngWriter, PixelsComeBackExactly) {
  const machine::Frame f = pattern(7, 3);
  std::string bytes, error;
  ASSERT_TRUE(host::encodePng(f, bytes, error)) << error;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
  EXPECT_EQ(image.width, 7u);
  EXPECT_EQ(image.height, 3u);
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
  for (size_t i = 0; i < f.rgb.size(); ++i) {
    const uint32_t got = uint32_t(rgb[i * 3] << 16 | rgb[i * 3 + 1] << 8 | rgb[i * 3 + 2]);
    ASSERT_EQ(got, f.rgb[i]) << i;
  }
}

TEST(HostPngWriter, EqualFramesGiveEqualBytes) {
  std::string a, b, error;
  ASSERT_TRUE(host::encodePng(pattern(32, 20), a, error));
  ASSERT_TRUE(host::encodePng(pattern(32, 20), b, error));
  EXPECT_EQ(a, b);
  // A tIME chunk stores a modification time and would make equal frames differ between runs.
  EXPECT_EQ(a.find("tIME"), std::string::npos);
}

TEST(HostPngWriter, AnEmptyDisplayIsRefused) {
  std::string bytes, error;
  EXPECT_FALSE(host::encodePng(machine::Frame{}, bytes, error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
