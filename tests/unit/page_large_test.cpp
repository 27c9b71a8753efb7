// The largest picture, 8000 x 8000, in the 16-colour and the 256-colour screen formats,
// with and without expanded memory: it lives in the page file behind a screen-sized
// window, and pixels written near the far corner through the window code are exactly
// what the file and the page rows give back, with nothing else changed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "page/page_window.h"
#include "page_test_support.h"
#include "raster/raster_address.h"

namespace {

using pagetest::k16;
using pagetest::k256;
using pagetest::Layout;
using pagetest::Memory;

constexpr int kSize = 8000;
constexpr int kBackground = 5;

struct Format {
  const char* name;
  Layout layout;
  int screenW, screenH;
  unsigned emsKb;
};

struct Pixel {
  int x, y, c;
};
constexpr Pixel kPixels[] = {{7999, 7999, 1}, {7998, 7999, 2}, {7992, 7997, 9}, {7001, 7999, 12},
                             {7999, 7001, 14}, {4000, 7990, 0}, {7995, 4000, 15}};

// The page file as it must be: the background everywhere, the pixels above.
std::vector<uint8_t> expectedFile(const Layout& layout) {
  const int planeRow = rowBytes(kSize);
  const size_t stride = size_t(planeRow) * layout.planes;
  std::vector<uint8_t> file(stride * kSize);
  for (int y = 0; y < kSize; ++y)
    for (int p = 0; p < layout.planes; ++p)
      std::fill_n(file.begin() + ptrdiff_t(y * stride + p * planeRow), planeRow,
                  uint8_t(colourPattern[kBackground][p]));
  for (const Pixel& px : kPixels) {
    if (layout.bits == 8) {
      file[size_t(px.y) * stride + px.x] = uint8_t(px.c);
      continue;
    }
    for (int p = 0; p < layout.planes; ++p) {
      uint8_t& byte = file[size_t(px.y) * stride + size_t(p) * planeRow + px.x / 8];
      const uint8_t bit = uint8_t(0x80 >> (px.x % 8));
      byte = uint8_t((px.c >> p) & 1 ? byte | bit : byte & ~bit);
    }
  }
  return file;
}

// A pixel read from the page rows through the alias, as a file writer reads them.
int aliasPixel(Raster& alias, int x, int y) {
  int c = 0;
  for (int p = 0; p < alias.planeCount; ++p) {
    const FarPtr row = pageAliasRowAddress(alias, y, p);
    const uint8_t byte = peekByte(row.seg, uint16_t(row.off + (x >> pixelLayout.log2PixelsPerByte)));
    const int bits = pixelLayout.bitsPerPixel;
    const int value = (byte >> (8 - bits * ((x & (pixelLayout.pixelsPerByte - 1)) + 1))) & ((1 << bits) - 1);
    c |= value << (p * bits);
  }
  return c;
}

class PageLarge : public pagetest::PageRig, public ::testing::WithParamInterface<Format> {};

TEST_P(PageLarge, FarCornerPixelsComeBackExactly) {
  const Format& f = GetParam();
  start(Memory{560, f.emsKb, std::nullopt}, f.layout, f.screenW, f.screenH);
  picture.backgroundColour = kBackground;
  ASSERT_EQ(setSize(kSize, kSize), PAGE_OK);
  ASSERT_TRUE(picture.pageOnDisk);
  EXPECT_EQ(picture.pictureWidth, kSize);
  EXPECT_EQ(picture.pictureHeight, kSize);
  EXPECT_EQ(picture.pageWindow.w, f.screenW);
  EXPECT_EQ(bool(picture.page.flags & RF_EMS), f.emsKb != 0);

  for (const Pixel& px : kPixels) put(px.x, px.y, px.c);
  pageFileWindowMove(0, 0);
  EXPECT_TRUE(pageFileBytes() == expectedFile(f.layout)) << "the file holds the pixels and nothing else";

  for (const Pixel& px : kPixels) EXPECT_EQ(pageGetPixel(px.x, px.y), px.c) << px.x << "," << px.y;
  Raster& alias = pageSaveMode();
  EXPECT_EQ(alias.bounds.w, kSize) << "a writer sees whole rows";
  for (const Pixel& px : kPixels) EXPECT_EQ(aliasPixel(alias, px.x, px.y), px.c) << px.x << "," << px.y;
  EXPECT_EQ(aliasPixel(alias, 7999, 7998), kBackground);
  pageNormalMode();
  EXPECT_EQ(picture.pageWindow.w, f.screenW);
}

const Format kFormats[] = {
    {"k", k16, 640, 480, 4096},
    {"kWithoutEms", k16, 640, 480, 0},
    {"w", k256, 1024, 768, 4096},
    {"wWithoutEms", k256, 1024, 768, 0},
};
std::string formatName(const ::testing::TestParamInfo<Format>& info) { return info.param.name; }
INSTANTIATE_TEST_SUITE_P(Page, PageLarge, ::testing::ValuesIn(kFormats), formatName);

}  // namespace
