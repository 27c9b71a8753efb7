// Builders for tiny PCX files: a header from a few fields, lines made from colour indexes
// by an encoder of the tests' own, the 256-colour palette at the end; a raster of the
// current layout that the tests read into; the alerts raised.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "display/palette.h"
#include "platform/alerts.h"
#include "raster/raster.h"
#include "raster/raster_draw.h"
#include "unit/files/iff_test_support.h"

namespace pcx_test {

using iff_test::Bytes;

struct PcxSpec {
  int maker = 10, version = 5, encoding = 1;
  int bits = 8, planes = 1;  // per pixel per plane, planes
  int xMin = 0, yMin = 0;
  int width = 8, height = 1;
  int bytesPerLine = 0;  // 0: the least that holds the width, rounded up to even
  int hRes = 320, vRes = 200;
  uint8_t palette[48] = {};

  int lineBytes() const {
    return bytesPerLine ? bytesPerLine : ((width * bits + 15) / 16) * 2;
  }
};

inline void putLe16(Bytes& b, size_t at, int v) {
  b[at] = uint8_t(v);
  b[at + 1] = uint8_t(v >> 8);
}

inline Bytes headerBytes(const PcxSpec& s) {
  Bytes b(128, 0);
  b[0] = uint8_t(s.maker);
  b[1] = uint8_t(s.version);
  b[2] = uint8_t(s.encoding);
  b[3] = uint8_t(s.bits);
  putLe16(b, 4, s.xMin);
  putLe16(b, 6, s.yMin);
  putLe16(b, 8, s.xMin + s.width - 1);
  putLe16(b, 10, s.yMin + s.height - 1);
  putLe16(b, 12, s.hRes);
  putLe16(b, 14, s.vRes);
  std::copy(std::begin(s.palette), std::end(s.palette), b.begin() + 16);
  b[65] = uint8_t(s.planes);
  putLe16(b, 66, s.lineBytes());
  return b;
}

// One line of every plane, unencoded: pixel x's index in the file's packing; the bytes
// past the width hold `pad`.
inline Bytes rawLine(const PcxSpec& s, const std::vector<int>& row, uint8_t pad) {
  const int bpl = s.lineBytes();
  Bytes line(size_t(bpl * s.planes), pad);
  for (int p = 0; p < s.planes; ++p) {
    uint8_t* plane = &line[size_t(p * bpl)];
    const int usedBytes = (s.width * s.bits + 7) / 8;
    std::fill(plane, plane + usedBytes, 0);
    for (int x = 0; x < s.width; ++x) {
      const int value = s.planes > 1 ? (row[size_t(x)] >> p) & 1 : row[size_t(x)] & ((1 << s.bits) - 1);
      const int bit = x * s.bits;
      plane[bit / 8] = uint8_t(plane[bit / 8] | value << (8 - s.bits - bit % 8));
    }
  }
  return line;
}

// The tests' encoder: runs of equal bytes up to maxRun as count and value, other bytes
// alone unless 0xC0 or more. With maxRun 1 every byte of 0xC0 or more is a count of 1.
inline Bytes encode(const Bytes& raw, int maxRun) {
  Bytes out;
  for (size_t i = 0; i < raw.size();) {
    size_t n = 1;
    while (i + n < raw.size() && n < size_t(maxRun) && raw[i + n] == raw[i]) ++n;
    if (n > 1 || raw[i] >= 0xC0) out.push_back(uint8_t(0xC0 | n));
    out.push_back(raw[i]);
    i += n;
  }
  return out;
}

// Colour index of pixel (x, y) of the test pictures: changes along the row, with runs.
inline int samplePixel(int x, int y, int bits) {
  const int v = (x / 3 * 5 + y * 7 + (x * y) / 4) ^ (x > 20 ? 0xC3 : 0);
  return v & ((1 << bits) - 1);
}

inline std::vector<std::vector<int>> samplePicture(const PcxSpec& s) {
  std::vector<std::vector<int>> rows(size_t(s.height), std::vector<int>(size_t(s.width)));
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x) rows[size_t(y)][size_t(x)] = samplePixel(x, y, s.bits * s.planes);
  return rows;
}

inline Bytes endPalette(const std::vector<PaletteEntry>& colours, uint8_t mark = 12) {
  Bytes b{mark};
  for (int i = 0; i < 256; ++i) {
    const PaletteEntry c = i < int(colours.size()) ? colours[size_t(i)] : 0;
    iff_test::append(b, {uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)});
  }
  return b;
}

// Header and encoded lines of the picture (one line per row, never a run across rows).
inline Bytes pcxFile(const PcxSpec& s, const std::vector<std::vector<int>>& rows, int maxRun = 63,
                     uint8_t pad = 0xA5) {
  Bytes file = headerBytes(s);
  for (const auto& row : rows) iff_test::append(file, encode(rawLine(s, row, pad), maxRun));
  return file;
}

// A raster of the current layout, filled with one colour, freed with the test.
struct TestRaster {
  Raster r;
  TestRaster(int w, int h, int fill = 0) {
    EXPECT_EQ(rasterAlloc(r, pixelLayout.planeCount, w, h), 0);
    rasterFill(r, fill, false);
  }
  ~TestRaster() { rasterFree(&r); }
  TestRaster(const TestRaster&) = delete;
  TestRaster& operator=(const TestRaster&) = delete;
  int at(int x, int y) { return getPixel(r, x, y); }
};

// Alerts raised while one lives, each as "line2|line3".
inline std::vector<std::string> capturedAlerts;
struct AlertCapture {
  AlertCapture() {
    capturedAlerts.clear();
    AlertForms forms;
    forms.alert = [](const char* a, const char* b) { capturedAlerts.push_back(std::string(a) + "|" + b); };
    alertFormsInstall(forms);
  }
  ~AlertCapture() { alertFormsReset(); }
  AlertCapture(const AlertCapture&) = delete;
  AlertCapture& operator=(const AlertCapture&) = delete;
};
inline const std::string kOldFormatAlert =
    "Old PCX format - see section in manual:|\"Converting old PCX format files.\"";

}  // namespace pcx_test
