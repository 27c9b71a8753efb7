/*
 * Checks the PCX writer first byte by byte, for header, palette area, encoded lines and end
 * palette, and then by reading its files back. A case sets up a machine for one layout, then a
 * raster, whose planes depend on that layout, and passes both to writePcx, which returns the
 * result code with the bytes of the finished file. The last test calls writePcxFile directly to
 * reach its error results.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "files/pcx_file.h"
#include "unit/files/pcx_test_support.h"

namespace {
using namespace iff_test;
using namespace pcx_test;

struct Written {
  int result = -1;
  Bytes file;
};

// Stores the first width columns of r as W.PCX and fetches the bytes once the handle is closed.
// The descriptor gets no height here, yet the header is expected to show the raster's rows. The
// palette may be null.
Written writePcx(IffMachine& m, Raster& r, int width, const PaletteEntry* palette = nullptr,
                 int screenW = 640, int screenH = 480) {
  const int handle = m.create("W.PCX");
  EXPECT_GT(handle, 0);
  ImageFileInfo info;
  info.raster = &r;
  info.width = int16_t(width);
  info.pageWidth = int16_t(screenW);
  info.pageHeight = int16_t(screenH);
  Written w;
  w.result = writePcxFile(handle, info, palette, true);
  dosClose(handle);
  w.file = m.get("W.PCX");
  return w;
}

int le16(const Bytes& b, size_t at) { return b[at] | b[at + 1] << 8; }

// The file must hold at least 128 + endBytes bytes, or the two iterators would cross.
Bytes linesOf(const Bytes& file, size_t endBytes = 0) {
  return Bytes(file.begin() + 128, file.end() - long(endBytes));
}

struct HeaderCase {
  Layout layout;
  int width;
  // Bytes of one plane's line, rounded up to even: 17 pixels of 2 bits fill 5 bytes and take 6.
  int bits, planes, bytesPerLine;
};

// Packed 16-colour pixels must give the same header as planar ones, 4 planes of 1 bit.
TEST(PcxWrite, HeaderOfEveryLayout) {
  const HeaderCase cases[] = {
      {k2, 13, 1, 1, 2},        {k2, 17, 1, 1, 4},        {k4, 13, 2, 1, 4},  {k4, 17, 2, 1, 6},
      {k16, 13, 1, 4, 2},       {k16, 17, 1, 4, 4},       {k16Packed, 13, 1, 4, 2},
      {k16Packed, 17, 1, 4, 4}, {k256, 13, 8, 1, 14},     {k256, 1, 8, 1, 2},
  };
  for (const HeaderCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.layout.name << ", width " << c.width);
    IffMachine m(c.layout);
    TestRaster t(c.width, 3);
    const Written w = writePcx(m, t.r, c.width, nullptr, 800, 600);
    ASSERT_EQ(w.result, PCX_OK);
    ASSERT_GE(w.file.size(), 128u);
    EXPECT_EQ(w.file[0], 10);
    EXPECT_EQ(w.file[1], 5);
    EXPECT_EQ(w.file[2], 1);
    EXPECT_EQ(w.file[3], c.bits);
    EXPECT_EQ(le16(w.file, 4), 0);
    EXPECT_EQ(le16(w.file, 6), 0);
    // The header holds the last column and row, not counts, so the 3 rows give 2 below.
    EXPECT_EQ(le16(w.file, 8), c.width - 1);
    EXPECT_EQ(le16(w.file, 10), 2);
    EXPECT_EQ(le16(w.file, 12), 800);
    EXPECT_EQ(le16(w.file, 14), 600);
    EXPECT_EQ(w.file[64], 0);
    EXPECT_EQ(w.file[65], c.planes);
    EXPECT_EQ(le16(w.file, 66), c.bytesPerLine);
    EXPECT_EQ(Bytes(w.file.begin() + 68, w.file.begin() + 128), Bytes(60, 0));
  }
}

struct PaletteAreaCase {
  const char* name;
  Layout layout;
  int screenW, screenH;
  bool entries;          // the palette's first 16 entries
  uint8_t byte16, byte19;  // otherwise, with the rest 0
};

// The two CGA forms need both the layout and the matching screen size; two colours at 320 x 200
// still get palette entries. Sixteen entries are expected even where the layout has only two or
// four colours.
TEST(PcxWrite, PaletteArea) {
  const PaletteAreaCase cases[] = {
      {"CGA four colours", k4, 320, 200, false, 0, 240},
      {"CGA two colours", k2, 640, 200, false, 255, 0},
      {"four colours elsewhere", k4, 640, 200, true, 0, 0},
      {"two colours elsewhere", k2, 640, 480, true, 0, 0},
      {"two colours at 320 x 200", k2, 320, 200, true, 0, 0},
      {"sixteen colours", k16, 640, 200, true, 0, 0},
      {"256 colours", k256, 320, 200, true, 0, 0},
  };
  PaletteEntry palette[PALETTE_SIZE];
  // Entry 0 is 1, 2, 3 and entry 15 is 0x10, 0x20, 0x30, so swapped channels or shifted entries
  // show up.
  for (int i = 0; i < PALETTE_SIZE; ++i) palette[i] = PaletteEntry(0x010203 * (i + 1)) & 0xFFFFFF;
  for (const PaletteAreaCase& c : cases) {
    SCOPED_TRACE(c.name);
    IffMachine m(c.layout);
    TestRaster t(8, 1);
    const Written w = writePcx(m, t.r, 8, palette, c.screenW, c.screenH);
    ASSERT_EQ(w.result, PCX_OK);
    Bytes want(48, 0);
    if (c.entries) {
      for (int i = 0; i < 16; ++i) {
        want[size_t(3 * i)] = uint8_t(palette[i] >> 16);
        want[size_t(3 * i + 1)] = uint8_t(palette[i] >> 8);
        want[size_t(3 * i + 2)] = uint8_t(palette[i]);
      }
    } else {
      want[0] = c.byte16;
      want[3] = c.byte19;
    }
    EXPECT_EQ(Bytes(w.file.begin() + 16, w.file.begin() + 64), want);
  }
}

// The encoded lines of a raster of one colour or of a few pixels.
struct LineCase {
  const char* name;
  Layout layout;
  int width, height;
  // Colour of the whole raster before pixels are set.
  int fill;
  std::vector<int> pixels;  // row 0 from x = 0 on, over the fill
  Bytes lines;
};

// A count byte is 0xC0 plus a length of up to 63, so 100 equal bytes become 63 (0xFF) and 37
// (0xE5). A lone byte of 0xC0 or more needs a count of 1, as it would otherwise read as a count;
// 0xBF stands as it is. Runs continue from plane to plane but stop at the end of a row: three rows
// of two 5s give 0xC2, 5 three times, not 0xC6, 5.
TEST(PcxWrite, EncodedLines) {
  const LineCase cases[] = {
      {"100 equal bytes", k256, 100, 1, 7, {}, {0xFF, 7, 0xE5, 7}},
      {"a run of 63", k256, 64, 1, 0xC7, {1}, {1, 0xFF, 0xC7}},
      {"a run of 64", k256, 64, 1, 0xC7, {}, {0xFF, 0xC7, 0xC1, 0xC7}},
      {"runs of 63 over a long line", k256, 200, 1, 9, {}, {0xFF, 9, 0xFF, 9, 0xFF, 9, 0xCB, 9}},
      {"a single byte of 0xC0 and more", k256, 2, 1, 7, {0xC5}, {0xC1, 0xC5, 7}},
      {"0xC0 itself", k256, 4, 1, 3, {0xC0, 1, 0xBF, 2}, {0xC1, 0xC0, 1, 0xBF, 2}},
      {"pairs", k256, 4, 1, 3, {4, 4}, {0xC2, 4, 0xC2, 3}},
      {"every line on its own", k256, 2, 3, 5, {}, {0xC2, 5, 0xC2, 5, 0xC2, 5}},
      {"a run over all planes", k16, 16, 1, 15, {}, {0xC8, 0xFF}},
      {"runs crossing planes", k16, 16, 1, 1, {}, {0xC2, 0xFF, 0xC6, 0}},
      {"packed pixels as planes", k16Packed, 16, 1, 1, {}, {0xC2, 0xFF, 0xC6, 0}},
      {"packed pixels over all planes", k16Packed, 16, 2, 15, {}, {0xC8, 0xFF, 0xC8, 0xFF}},
      {"planes of one pixel", k16Packed, 16, 1, 0, {5}, {0x80, 0xC3, 0, 0x80, 0xC3, 0}},
      {"two colours", k2, 16, 1, 1, {}, {0xC2, 0xFF}},
      {"four colours", k4, 8, 1, 3, {0, 1, 2}, {0x1B, 0xC1, 0xFF}},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    IffMachine m(c.layout);
    TestRaster t(c.width, c.height, c.fill);
    for (size_t x = 0; x < c.pixels.size(); ++x) setPixel(t.r, int(x), 0, c.pixels[x]);
    const Written w = writePcx(m, t.r, c.width);
    ASSERT_EQ(w.result, PCX_OK);
    // In 256 colours 769 bytes follow the lines, a mark and 256 colours of 3 bytes, even though no
    // palette was passed here.
    EXPECT_EQ(linesOf(w.file, c.layout.bits == 8 ? 769 : 0), c.lines);
  }
}

TEST(PcxWrite, EndPaletteOnlyIn256Colours) {
  PaletteEntry palette[PALETTE_SIZE];
  // The channels differ, so their order is tested too: entry 1 is written as 0x01, 0x5B, 0xFE.
  for (int i = 0; i < PALETTE_SIZE; ++i) palette[i] = PaletteEntry(i) << 16 | PaletteEntry(i ^ 0x5A) << 8 | (255 - i);
  for (const Layout layout : kAllLayouts) {
    SCOPED_TRACE(layout.name);
    IffMachine m(layout);
    TestRaster t(16, 1);
    const Written w = writePcx(m, t.r, 16, palette);
    ASSERT_EQ(w.result, PCX_OK);
    if (layout.bits != 8) {
      // Sixteen bytes are room enough for the one short line but not for an end palette.
      EXPECT_LT(w.file.size(), 128u + 16);
      continue;
    }
    // Stops the test before end() - 769 could point in front of the data.
    ASSERT_GE(w.file.size(), 128u + 769);
    const Bytes end(w.file.end() - 769, w.file.end());
    EXPECT_EQ(end, endPalette(std::vector<PaletteEntry>(palette, palette + PALETTE_SIZE)));
  }
}

// Whatever the layout writes, the reader gives back pixel for pixel, with the colours the
// file can hold: the header's 16, the end's 256, the fixed ones of 2 and 4 colours.
TEST(PcxWrite, ReadsBackInEveryLayout) {
  // A fixed seed makes each run use the same colours and pixels.
  std::mt19937 rng(5);
  PaletteEntry palette[PALETTE_SIZE];
  for (PaletteEntry& e : palette) e = rng() & 0xFFFFFF;
  for (const Layout layout : kAllLayouts) {
    IffMachine m(layout);
    const int colours = pixelLayout.colourCount;
    for (const int width : {1, 7, 13, 33, 100, 130}) {
      SCOPED_TRACE(testing::Message() << layout.name << ", width " << width);
      TestRaster source(width, 3);
      // Every fifth pixel is random and the rest hold the row number, which mixes short runs with
      // single bytes. The comparison below uses what the source raster really stores, so values
      // too large for a layout do no harm.
      for (int y = 0; y < 3; ++y)
        for (int x = 0; x < width; ++x) setPixel(source.r, x, y, x % 5 == 0 ? int(rng() % colours) : y);
      const Written w = writePcx(m, source.r, width, palette);
      ASSERT_EQ(w.result, PCX_OK);
      m.put("R.PCX", w.file);
      // Filled with the highest colour, so that pixels the reader leaves out can be noticed.
      TestRaster back(width, 3, colours - 1);
      PaletteEntry read[PALETTE_SIZE] = {};
      ImageFileInfo info;
      info.raster = &back.r;
      const int handle = m.open("R.PCX");
      ASSERT_EQ(readPcxFile(handle, info, read, [](ImageFileInfo&, const BitmapHeader&) { return false; }),
                PCX_OK);
      dosClose(handle);
      EXPECT_EQ(info.width, width);
      EXPECT_EQ(info.height, 3);
      // Bits per pixel in total, not the header's plane count: 8 in 256 colours, where the header
      // says 1.
      EXPECT_EQ(info.planes, layout.bits * layout.planes);
      for (int y = 0; y < 3; ++y)
        for (int x = 0; x < width; ++x) ASSERT_EQ(back.at(x, y), source.at(x, y)) << x << ", " << y;
      // With 2 or 4 colours the loop never starts, since the colours read are not those passed to
      // the writer.
      for (int i = 0; i < colours && colours >= 16; ++i) ASSERT_EQ(read[i], palette[i]) << i;
    }
  }
}

// A descriptor wider than its raster gets lines of zeros past the raster's row.
TEST(PcxWrite, WiderThanTheRaster) {
  IffMachine m(k256);
  TestRaster t(4, 1, 6);
  const Written w = writePcx(m, t.r, 40);
  ASSERT_EQ(w.result, PCX_OK);
  EXPECT_EQ(le16(w.file, 66), 40);
  // The 4 raster pixels give 0xC4, 6; the 36 columns beyond them give 0xE4, 0, as 0x24 is 36.
  EXPECT_EQ(linesOf(w.file, 769), (Bytes{0xC4, 6, 0xE4, 0}));
}

TEST(PcxWrite, FailedWriteAndNoMemory) {
  IffMachine m(k16Packed);
  TestRaster t(16, 2, 1);
  m.put("RO.PCX", Bytes{});
  ImageFileInfo info;
  info.raster = &t.r;
  info.width = 16;
  // The handle comes from open rather than create, and writing to it must fail.
  int handle = m.open("RO.PCX");
  EXPECT_EQ(writePcxFile(handle, info, nullptr, false), PCX_FAILED);
  dosClose(handle);

  // Created before memory is used up, so that only the writer itself meets the shortage.
  handle = m.create("NOMEM.PCX");
  std::vector<uint16_t> hogs;
  uint16_t got = 0;
  while (uint16_t hog = dosAllocUpto(0xFFFF, &got)) hogs.push_back(hog);
  EXPECT_EQ(writePcxFile(handle, info, nullptr, false), PCX_NO_MEMORY);
  // The blocks are given back before the next check, which expects PCX_FAILED and not
  // PCX_NO_MEMORY.
  for (const uint16_t hog : hogs) dosFree(hog);
  dosClose(handle);

  // A descriptor with no raster set must be refused.
  ImageFileInfo empty;
  EXPECT_EQ(writePcxFile(m.create("E.PCX"), empty, nullptr, false), PCX_FAILED);
}
}  // namespace
