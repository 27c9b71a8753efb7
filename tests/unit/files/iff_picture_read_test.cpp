/*
 * Builds small IFF pictures in memory and checks what the image reader makes of them: pixels,
 * palette, cycle ranges, handle, mask, perspective settings and the result code. Most tests go
 * through one helper, which puts the file on the test machine, opens it, reads it into a raster
 * and collects the result; tests that need further outputs fill in the info record themselves. The
 * machine has to be set up before the raster, because the raster takes its shape from the current
 * pixel layout. Damaged and unsupported pictures must end with their own result code.
 */
#include <gtest/gtest.h>

#include "files/image_file.h"
#include "raster/raster.h"
#include "raster/raster_draw.h"
#include "unit/files/iff_test_support.h"

namespace {
using namespace iff_test;

// The header check answers whether to give up: false carries on with the load, true abandons it.
bool accept(ImageFileInfo&, const BitmapHeader&) { return false; }
bool refuse(ImageFileInfo&, const BitmapHeader&) { return true; }

// A raster of the current layout, freed with the test.
struct TestRaster {
  Raster r;
  // The plane count comes from the global pixelLayout, so the machine for the wanted layout must
  // exist before the raster is made.
  TestRaster(int w, int h) { EXPECT_EQ(rasterAlloc(r, pixelLayout.planeCount, w, h), 0); }
  ~TestRaster() { rasterFree(&r); }
  std::vector<int> row(int y) {
    std::vector<int> out;
    for (int x = 0; x < r.bounds.w; ++x) out.push_back(getPixel(r, x, y));
    return out;
  }
};

struct Read {
  IffResult result;
  ImageFileInfo info;
};

// Stores the file, opens it and reads it with the outputs given. A null check makes the reader
// stop after the header, and null ranges with a count of 0 leave the cycle ranges out.
Read readFile(IffMachine& m, const Bytes& file, Raster* raster, PaletteEntry* palette = nullptr,
              ImageHeaderCheck check = accept, CycleRange* ranges = nullptr, int rangeCount = 0) {
  m.put("P.LBM", file);
  const int handle = m.open("P.LBM");
  EXPECT_GT(handle, 0);
  Read read{iff::Ok, {}};
  read.info.raster = raster;
  read.info.ranges = ranges;
  read.info.rangeCount = int16_t(rangeCount);
  const bool failed = readImageFile(handle, read.info, palette, check, nullptr);
  // The reader itself only says whether it failed; the reason is fetched separately. The two must
  // agree: no failure means Done, and nothing else does.
  read.result = takeReadResult();
  EXPECT_EQ(failed, read.result != iff::Done);
  dosClose(handle);
  return read;
}

TEST(IffPictureRead, CmapLongerThanThePaletteLoadsOnlyTheFirstColours) {
  IffMachine m(k2);
  TestRaster t(16, 1);
  // Four colours for a layout of two. 0, 1, 2 are rounded to black and 4, 5, 255 to 07 07 FF; the
  // other two are dropped.
  const Bytes cmap = chunk("CMAP", {0, 1, 2, 4, 5, 255, 9, 9, 9, 8, 8, 8});
  PaletteEntry palette[PALETTE_SIZE];
  // The filler shows which entries the reader wrote.
  for (PaletteEntry& e : palette) e = 0xABCDEF;
  const Read read = readFile(m, form("ILBM", bmhd({16, 1, 1}) + cmap + chunk("BODY", {0, 0})),
                             &t.r, palette);
  ASSERT_EQ(read.result, iff::Done);
  EXPECT_TRUE(read.info.flags & IMF_CMAP_READ);
  EXPECT_EQ(palette[0], 0x000000u);
  EXPECT_EQ(palette[1], 0x0707FFu);
  EXPECT_EQ(palette[2], 0xABCDEFu);
  EXPECT_EQ(palette[255], 0xABCDEFu);
}

TEST(IffPictureRead, CycleRangesAreOrderedAndLimitedToTheArray) {
  IffMachine m(k16);
  TestRaster t(16, 1);
  auto crng = [](uint8_t low, uint8_t high) {
    return chunk("CRNG", {0, 0, 0, 36, 0, 1, low, high});
  };
  CycleRange ranges[3];
  // The array has three entries but the reader is told of two, so this mark must survive.
  ranges[2].low = 77;
  const Read read = readFile(
      m, form("ILBM", bmhd({16, 1, 4}) + crng(9, 3) + crng(1, 2) + crng(4, 5) +
                          chunk("BODY", Bytes(8, 0))),
      &t.r, nullptr, accept, ranges, 2);
  ASSERT_EQ(read.result, iff::Done);
  EXPECT_EQ(ranges[0].low, 3);
  EXPECT_EQ(ranges[0].high, 9);
  // 36 * 60 / 18.
  EXPECT_EQ(ranges[0].rate, 120);
  EXPECT_EQ(ranges[0].flags, 1);
  EXPECT_EQ(ranges[1].low, 1);
  EXPECT_EQ(ranges[2].low, 77);  // the third chunk found no room
}

TEST(IffPictureRead, GrabOutsideThePictureIsClamped) {
  IffMachine m(k2);
  TestRaster t(16, 2);
  const Read read = readFile(
      m, form("ILBM", bmhd({16, 2, 1}) + chunk("GRAB", {0, 100, 0xFF, 0xFF}) +
                          chunk("BODY", Bytes(4, 0))),
      &t.r);
  ASSERT_EQ(read.result, iff::Done);
  EXPECT_TRUE(read.info.flags & IMF_HANDLE);
  // 100 is cut to the width 16, and y, FF FF in the file, ends at the height 2 and not at 0. The
  // limits are the sizes themselves, so a handle may lie just outside the last pixel.
  EXPECT_EQ(read.info.handleX, 16);
  EXPECT_EQ(read.info.handleY, 2);
  EXPECT_EQ(read.info.width, 16);
  EXPECT_EQ(read.info.planes, 1);
  EXPECT_EQ(read.info.xAspect, 10);
  EXPECT_EQ(read.info.pageWidth, 320);
}

// Eight planes of pixels 0x00, 0x11, ... 0xFF: each plane p row has bit x set where pixel x
// has bit p.
Bytes eightPlaneBody() {
  Bytes body;
  for (int p = 0; p < 8; ++p) {
    // The leftmost pixel is the top bit of the word. x * 17 repeats the four bits of x in both
    // halves of the byte, so plane 0 and plane 4 are alike: 0x5555, the odd pixels.
    unsigned bits = 0;
    for (int x = 0; x < 16; ++x)
      if ((x * 17) >> p & 1) bits |= 0x8000u >> x;
    appendBe16(body, bits);
  }
  return chunk("BODY", body);
}

Bytes pbmPixels() {
  Bytes pixels;
  for (int x = 0; x < 16; ++x) pixels.push_back(uint8_t(x * 17));
  return form("PBM ", bmhd({16, 1, 8}) + chunk("BODY", pixels));
}

// 256-colour pictures in smaller layouts keep the low bits of every index.
TEST(IffPictureRead, EightBitPicturesKeepTheLowBitsOfSmallerLayouts) {
  const struct {
    const char* name;
    Bytes file;
  } files[] = {{"ILBM", form("ILBM", bmhd({16, 1, 8}) + eightPlaneBody())}, {"PBM", pbmPixels()}};
  for (const auto& f : files) {
    for (const Layout layout : kAllLayouts) {
      IffMachine m(layout);
      TestRaster t(16, 1);
      ASSERT_EQ(readFile(m, f.file, &t.r).result, iff::Done) << f.name << " " << layout.name;
      std::vector<int> expect;
      // The colour count is a power of two, so one less is the mask of the bits that remain: pixel
      // 7 is 0x77 and becomes 7 in 16 colours and 1 in two.
      for (int x = 0; x < 16; ++x) expect.push_back((x * 17) & (pixelLayout.colourCount - 1));
      EXPECT_EQ(t.row(0), expect) << f.name << " " << layout.name;
    }
  }
}

TEST(IffPictureRead, CompressedRowsAndTheirDamage) {
  IffMachine m(k2);
  struct Case {
    const char* name;
    Bytes body;
    IffResult result;
    std::vector<int> row;
  };
  std::vector<int> pattern = {1, 0, 1, 0, 0, 1, 0, 1};  // 0xA5, then 0xFF three times
  // The 24 pixels added are the three bytes of 0xFF.
  pattern.resize(32, 1);
  // A row of 32 pixels in one plane is 4 bytes. 0xFB asks for 257 - 251 = 6 copies and the literal
  // for 5 bytes, both too many; the last body gives only one byte of the four.
  const Case cases[] = {
      {"literal and run", {0, 0xA5, 0xFE, 0xFF}, iff::Done, pattern},
      {"control byte 128 is skipped", {128, 0, 0xA5, 128, 0xFE, 0xFF}, iff::Done, pattern},
      {"run overruns the row", {0xFB, 0xFF}, iff::BadForm, {}},
      {"literal overruns the row", {4, 1, 2, 3, 4, 5}, iff::BadForm, {}},
      {"data end inside the row", {0, 0xA5}, iff::BadForm, {}},
  };
  for (const Case& c : cases) {
    TestRaster t(32, 1);
    // The fifth header field, 1, marks the body as compressed.
    const Read read = readFile(m, form("ILBM", bmhd({32, 1, 1, 0, 1}) + chunk("BODY", c.body)), &t.r);
    EXPECT_EQ(read.result, c.result) << c.name;
    if (c.result == iff::Done) {
      EXPECT_EQ(t.row(0), c.row) << c.name;
    }
  }
}

TEST(IffPictureRead, UncompressedBodyShortOfARowIsBadForm) {
  IffMachine m(k2);
  TestRaster t(16, 2);
  // Two rows of two bytes are needed and three are there, so the second row is incomplete.
  EXPECT_EQ(readFile(m, form("ILBM", bmhd({16, 2, 1}) + chunk("BODY", {1, 2, 3})), &t.r).result,
            iff::BadForm);
}

TEST(IffPictureRead, HeaderCheckCanAbandonTheLoad) {
  IffMachine m(k2);
  TestRaster t(16, 1);
  EXPECT_EQ(readFile(m, form("ILBM", bmhd({16, 1, 1}) + chunk("BODY", {0xFF, 0xFF})), &t.r,
                     nullptr, refuse)
                .result,
            iff::BadIff);
  // The body would set every pixel; a raster still at 0 shows that it was not reached.
  EXPECT_EQ(t.row(0), std::vector<int>(16, 0));
}

TEST(IffPictureRead, WithoutHeaderCheckOnlyTheHeaderIsRead) {
  IffMachine m(k2);
  TestRaster t(16, 1);
  // The first null is the palette, the second the header check. The missing check is no error: the
  // size is known, the result is Done and the pixels stay as they were.
  const Read read = readFile(m, form("ILBM", bmhd({16, 1, 1}) + chunk("BODY", {0xFF, 0xFF})),
                             &t.r, nullptr, nullptr);
  EXPECT_EQ(read.result, iff::Done);
  EXPECT_EQ(read.info.width, 16);
  EXPECT_EQ(t.row(0), std::vector<int>(16, 0));
}

// Pictures larger than the raster are clipped to it; smaller ones fill its corner.
TEST(IffPictureRead, PicturesAreClippedToTheRaster) {
  for (const Layout layout : kAllLayouts) {
    IffMachine m(layout);
    // Smaller than the 40 by 3 picture both ways, so the rest of each row has to be skipped and
    // the third row left out.
    TestRaster t(5, 2);
    Bytes pixels;
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 40; ++x) pixels.push_back(uint8_t(x + y));
    ASSERT_EQ(readFile(m, form("PBM ", bmhd({40, 3, 8}) + chunk("BODY", pixels)), &t.r).result,
              iff::Done);
    const int top = pixelLayout.colourCount - 1;
    EXPECT_EQ(t.row(0), (std::vector<int>{0, 1 & top, 2 & top, 3 & top, 4 & top})) << layout.name;
    EXPECT_EQ(t.row(1), (std::vector<int>{1, 2 & top, 3 & top, 4 & top, 5 & top})) << layout.name;
  }
}

// The mask plane goes into the mask bitmap: one bit per pixel in the 256-colour layout,
// the plane's own packing elsewhere.
TEST(IffPictureRead, MaskPlaneFillsTheMaskBitmap) {
  struct Case {
    Layout layout;
    Bytes maskRow;
  };
  // The mask A0 01 marks pixels 0, 2 and 15. With four bits to a pixel they become F0 F0 and a
  // final 0F, with two bits CC and a final 03; the other two layouts keep the file's bytes.
  const Case cases[] = {
      {k256, {0xA0, 0x01}},
      {k16Packed, {0xF0, 0xF0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0F}},
      {k4, {0xCC, 0x00, 0x00, 0x03}},
      {k16, {0xA0, 0x01}},
  };
  for (const Case& c : cases) {
    IffMachine m(c.layout);
    TestRaster t(16, 1);
    // The mask goes to a DOS segment, which the reader is given by number; the test looks at it
    // through a far pointer afterwards.
    const uint16_t mask = dosAlloc(64);
    ASSERT_NE(mask, 0);
    Bytes body = {0xFF, 0xFF, 0xA0, 0x01};  // one plane, then the mask
    m.put("S.LBM", form("ILBM", bmhd({16, 1, 1, 1}) + chunk("BODY", body)));
    const int handle = m.open("S.LBM");
    ImageFileInfo info;
    info.raster = &t.r;
    info.mask = mask;
    EXPECT_FALSE(readImageFile(handle, info, nullptr, accept, nullptr)) << c.layout.name;
    dosClose(handle);
    const uint8_t* bits = farPointer(mask, 0);
    EXPECT_EQ(Bytes(bits, bits + c.maskRow.size()), c.maskRow) << c.layout.name;
    EXPECT_EQ(info.masking, MASK_PLANE);
    // Pixel 3 is off in the mask, yet it keeps its colour: the mask is stored beside the pixels
    // and does not change them.
    EXPECT_EQ(getPixel(t.r, 3, 0), 1);
    dosFree(mask);
  }
}

// Headers that describe no pixels are refused, and so are HAM pictures, whose pixels are
// colour changes rather than colours; a stencil (a mask plane and no colour planes) loads.
TEST(IffPictureRead, PicturesWithoutPixelsOrInHamAreRefused) {
  auto camg = [](uint32_t mode) {
    Bytes b;
    appendBe32(b, mode);
    return chunk("CAMG", b);
  };
  struct Case {
    const char* name;
    const char* type;
    Bmhd header;
    Bytes after;   // chunks after the BMHD
    Bytes before;  // and before it
    IffResult result;
  };
  // Bit 0x800 of the mode marks HAM, and 0x00029804 contains it among others, while 0x80 and
  // 0x8004 do not. The short CAMG holds the bytes 08 00, but it lacks the four bytes of a mode and
  // is ignored. A mask saves an ILBM without planes, but not a PBM, whose body is whole pixels.
  const Case cases[] = {
      {"width 0", "ILBM", {0, 2, 1}, {}, {}, iff::BadForm},
      {"height 0", "ILBM", {16, 0, 1}, {}, {}, iff::BadForm},
      {"no planes", "ILBM", {16, 2, 0}, {}, {}, iff::BadForm},
      {"PBM width 0", "PBM ", {0, 2, 8}, {}, {}, iff::BadForm},
      {"PBM height 0", "PBM ", {16, 0, 8}, {}, {}, iff::BadForm},
      {"PBM without planes", "PBM ", {16, 2, 0}, {}, {}, iff::BadForm},
      {"PBM without planes but a mask", "PBM ", {16, 2, 0, 1}, {}, {}, iff::BadForm},
      {"stencil", "ILBM", {16, 2, 0, 1}, {}, {}, iff::Done},
      {"HAM", "ILBM", {16, 2, 6}, camg(0x800), {}, iff::HamPicture},
      {"HAM with more mode bits", "ILBM", {16, 2, 6}, camg(0x00029804), {}, iff::HamPicture},
      {"HAM in a PBM", "PBM ", {16, 2, 8}, camg(0x800), {}, iff::HamPicture},
      {"HAM before the header", "ILBM", {16, 2, 6}, {}, camg(0x800), iff::HamPicture},
      {"half-brite", "ILBM", {16, 2, 6}, camg(0x80), {}, iff::Done},
      {"high resolution", "ILBM", {16, 2, 4}, camg(0x8004), {}, iff::Done},
      {"short CAMG", "ILBM", {16, 2, 1}, chunk("CAMG", {0x08, 0x00}), {}, iff::Done},
  };
  for (const Case& c : cases) {
    // The refusal must not depend on reading the body, so each case runs with the full load and
    // with the header alone.
    for (const bool check : {true, false}) {
      IffMachine m(k256);
      TestRaster t(16, 2);
      // The chunks can stand on either side of the header, since a mode met before the BMHD must
      // count as well. The 64 zero bytes are enough for each of the sizes that load.
      const Bytes file = form(c.type, c.before + bmhd(c.header) + c.after + chunk("BODY", Bytes(64, 0)));
      const Read read = readFile(m, file, &t.r, nullptr, check ? accept : nullptr);
      EXPECT_EQ(read.result, c.result) << c.name << (check ? "" : ", header only");
    }
  }
}

TEST(IffPictureRead, HamPictureIsRefusedBeforeItsThumbnail) {
  IffMachine m(k16);
  Bytes camg;
  appendBe32(camg, 0x800);
  // The thumbnail is 16 by 1, its size in front, with set bits in all four planes, so drawing it
  // would leave a trace on the black screen.
  m.put("H.LBM", form("ILBM", bmhd({16, 1, 4}) + chunk("CAMG", camg) +
                                  chunk("TINY", Bytes{0, 16, 0, 1} + Bytes(8, 0xFF)) + chunk("BODY", Bytes(8, 0))));
  Raster screen;
  ASSERT_EQ(rasterAlloc(screen, pixelLayout.planeCount, 320, 200), 0);
  // The preview draws through this global hook. It is set back below before the raster is freed,
  // so that it never points to a dead screen.
  imagePreviewHooks.screen = &screen;
  ThumbnailRect rect{0, 0, 80, 100};
  ImageFileInfo info;
  const int handle = m.open("H.LBM");
  // A header-only read with a place for the thumbnail: the mode is met before the TINY chunk, so
  // the refusal comes before anything is drawn.
  EXPECT_TRUE(readImageFile(handle, info, nullptr, nullptr, &rect));
  dosClose(handle);
  imagePreviewHooks = ImagePreviewHooks{};
  EXPECT_EQ(takeReadResult(), iff::HamPicture);
  EXPECT_EQ(getPixel(screen, 0, 0), 0);
  rasterFree(&screen);
}

TEST(IffPictureRead, PerspectiveRecordIsRead) {
  IffMachine m(k2);
  TestRaster t(16, 1);
  // The size of the whole record. The mode is the word at offset 0, so its low byte is at 1, and
  // the eye distance is the long at 14, whose first byte is the highest.
  Bytes mvps(110, 0);
  mvps[1] = 3;
  mvps[14] = 0x01;  // eyeDistance = 0x01000000
  PerspectiveSettings settings;
  m.put("P.LBM", form("ILBM", bmhd({16, 1, 1}) + chunk("MVPS", mvps) + chunk("BODY", {0, 0})));
  const int handle = m.open("P.LBM");
  ImageFileInfo info;
  info.raster = &t.r;
  info.perspective = &settings;
  EXPECT_FALSE(readImageFile(handle, info, nullptr, accept, nullptr));
  dosClose(handle);
  EXPECT_EQ(settings.rotationMode, 3);
  EXPECT_EQ(settings.eyeDistance, 0x01000000);
  // The zero comes from the record, which is read in full and not just where the test put values.
  EXPECT_EQ(settings.angleStep, 0);
}
}  // namespace
