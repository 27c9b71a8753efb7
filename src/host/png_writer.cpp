/*
 * Packs a frame's pixels into RGB bytes, has libpng encode them in memory, and touches the file
 * only once that has succeeded, so a frame without a picture leaves an existing file alone.
 */
#include "host/png_writer.h"

#include <png.h>

#include "host/output_file.h"

namespace host {

bool encodePng(const machine::Frame& frame, std::string& out, std::string& error) {
  if (frame.width <= 0 || frame.height <= 0 ||
      frame.rgb.size() != size_t(frame.width) * size_t(frame.height)) {
    error = "the display shows no picture";
    return false;
  }
  std::vector<uint8_t> rgb;
  rgb.reserve(frame.rgb.size() * 3);
  for (uint32_t p : frame.rgb) {
    // Red sits in bits 16 to 23, so 0x00FF8000 becomes FF 80 00; the top byte is dropped.
    rgb.push_back(uint8_t(p >> 16));
    rgb.push_back(uint8_t(p >> 8));
    rgb.push_back(uint8_t(p));
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(frame.width);
  image.height = png_uint_32(frame.height);
  image.format = PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  // First call measures, second writes.
  if (png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr)) {
    out.resize(size);
    if (png_image_write_to_memory(&image, out.data(), &size, 0, rgb.data(), 0, nullptr)) {
      // The second call stores the number of bytes really written in size, so the buffer is cut to
      // that.
      out.resize(size);
      return true;
    }
  }
  error = std::string("PNG encoding failed: ") + image.message;
  png_image_free(&image);
  return false;
}

bool writePng(const std::string& path, const machine::Frame& frame, std::string& error) {
  std::string bytes;
  if (!encodePng(frame, bytes, error)) {
    error = path + ": " + error;
    return false;
  }
  return writeOutputFile(path, bytes, error);
}

}  // namespace host
