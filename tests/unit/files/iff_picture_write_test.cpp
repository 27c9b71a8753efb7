#include <gtest/gtest.h>

#include "files/byte_order.h"
#include "files/iff_chunks.h"
#include "files/byterun1.h"
#include "files/iff_thumbnail.h"
#include "files/image_file.h"
#include "raster/raster.h"
#include "raster/raster_draw.h"
#include "unit/files/iff_test_support.h"

namespace {
using namespace iff_test;

bool accept(ImageFileInfo&, const BitmapHeader&) { return false; }

struct TestRaster {
  Raster r;
  TestRaster(int w, int h) { EXPECT_EQ(rasterAlloc(r, pixelLayout.planeCount, w, h), 0); }
  ~TestRaster() { rasterFree(&r); }
  void fill(int seed) {
    for (int y = 0; y < r.bounds.h; ++y)
      for (int x = 0; x < r.bounds.w; ++x) setPixel(r, x, y, colour(x, y, seed));
  }
  static int colour(int x, int y, int seed) {
    return (x * 7 + y * 13 + seed + (x * y) / 3) & (pixelLayout.colourCount - 1);
  }
  bool same(int seed, int width) {
    for (int y = 0; y < r.bounds.h; ++y)
      for (int x = 0; x < width; ++x)
        if (getPixel(r, x, y) != colour(x, y, seed)) return false;
    return true;
  }
};

Bytes save(IffMachine& m, ImageFileInfo& info, PaletteEntry* palette, bool thumbnail) {
  const int handle = m.create("O.LBM");
  EXPECT_GT(handle, 0);
  EXPECT_FALSE(writeImageFile(handle, info, palette, thumbnail));
  EXPECT_EQ(takeWriteResult(), iff::Ok);
  dosClose(handle);
  return m.get("O.LBM");
}

ImageFileInfo infoFor(Raster& r) {
  ImageFileInfo info;
  info.raster = &r;
  info.width = r.bounds.w;
  info.xAspect = 10;
  info.yAspect = 11;
  info.pageWidth = 320;
  info.pageHeight = 200;
  return info;
}

// Offset of the first chunk with this id (chunks walked from the FORM's start), or -1.
long findChunk(const Bytes& file, const char* id) {
  for (size_t at = 12; at + 8 <= file.size();) {
    if (std::equal(id, id + 4, file.begin() + long(at))) return long(at);
    at += 8 + ((getBe32(&file[at + 4]) + 1) & ~1u);
  }
  return -1;
}

// Every layout, odd widths, with and without a thumbnail: what is written reads back.
TEST(IffPictureWrite, RoundTripInEveryLayout) {
  for (const Layout layout : kAllLayouts) {
    for (const int width : {1, 15, 17, 64, 65, 130}) {
      for (const bool thumbnail : {false, true}) {
        IffMachine m(layout);
        TestRaster source(width, 9);
        source.fill(width);
        PaletteEntry palette[PALETTE_SIZE];
        for (int i = 0; i < PALETTE_SIZE; ++i) palette[i] = PaletteEntry(i * 0x010307);
        ImageFileInfo out = infoFor(source.r);
        save(m, out, palette, thumbnail);
        TestRaster back(width, 9);
        PaletteEntry read[PALETTE_SIZE] = {};
        const int handle = m.open("O.LBM");
        ImageFileInfo in;
        in.raster = &back.r;
        ASSERT_FALSE(readImageFile(handle, in, read, accept, nullptr))
            << layout.name << " width " << width << ": " << takeReadResult();
        dosClose(handle);
        EXPECT_TRUE(back.same(width, width)) << layout.name << " width " << width;
        EXPECT_EQ(in.width, width);
        EXPECT_EQ(in.height, 9);
        EXPECT_EQ(in.planes, layout.bits * layout.planes);
        EXPECT_EQ(in.xAspect, 10);
        for (int i = 0; i < pixelLayout.colourCount; ++i)
          ASSERT_EQ(read[i], colourFromFile(uint8_t(palette[i] >> 16), uint8_t(palette[i] >> 8),
                                            uint8_t(palette[i]), i))
              << layout.name << " colour " << i;
      }
    }
  }
}

// Rasters of more than one segment are written and read block by block.
TEST(IffPictureWrite, ChainedRastersRoundTrip) {
  for (const bool older : {false, true}) {
    IffMachine m(k256);
    Raster source, back;
    ASSERT_EQ(rasterAllocChained(source, 1, 1000, 80), 0);
    ASSERT_EQ(rasterAllocChained(back, 1, 1000, 80), 0);
    ASSERT_TRUE(source.flags & RF_CHAINED);
    for (int y = 0; y < 80; ++y)
      for (int x = 0; x < 1000; ++x) setPixel(source, x, y, TestRaster::colour(x, y, 5));
    imageFileOptions.olderLayout = older;
    ImageFileInfo out = infoFor(source);
    save(m, out, nullptr, true);
    imageFileOptions.olderLayout = false;
    const int handle = m.open("O.LBM");
    ImageFileInfo in;
    in.raster = &back;
    ASSERT_FALSE(readImageFile(handle, in, nullptr, accept, nullptr));
    dosClose(handle);
    int wrong = 0;
    for (int y = 0; y < 80; ++y)
      for (int x = 0; x < 1000; ++x) wrong += getPixel(back, x, y) != TestRaster::colour(x, y, 5);
    EXPECT_EQ(wrong, 0) << (older ? "ILBM" : "PBM");
    rasterFree(&source);
    rasterFree(&back);
  }
}

TEST(IffPictureWrite, CompressionStartsAbove64Pixels) {
  for (const int width : {64, 65}) {
    IffMachine m(k16);
    TestRaster source(width, 2);
    ImageFileInfo info = infoFor(source.r);
    const Bytes file = save(m, info, nullptr, false);
    const long at = findChunk(file, "BMHD");
    ASSERT_GE(at, 0);
    EXPECT_EQ(file[size_t(at) + 8 + 10], width > 64 ? 1 : 0) << width;
    EXPECT_EQ(findChunk(file, "CMAP"), -1);
  }
}

// In the 256-colour layout a picture is PBM unless it carries a mask plane or the older
// layout was chosen.
TEST(IffPictureWrite, LayoutChoiceIn256Colours) {
  struct Case {
    const char* name;
    uint8_t masking;
    bool olderLayout;
    const char* type;
    int planes;
  };
  const Case cases[] = {
      {"plain", MASK_NONE, false, "PBM ", 8},
      {"with stencil", MASK_PLANE, false, "ILBM", 8},
      {"older layout", MASK_NONE, true, "ILBM", 8},
      {"transparent colour", MASK_TRANSPARENT, false, "PBM ", 8},
  };
  for (const Case& c : cases) {
    IffMachine m(k256);
    TestRaster source(20, 3);
    source.fill(1);
    const uint16_t mask = dosAlloc(64);
    for (int i = 0; i < 6; ++i) pokeByte(mask, uint16_t(i), uint8_t(0x5A + i));
    imageFileOptions.olderLayout = c.olderLayout;
    ImageFileInfo info = infoFor(source.r);
    info.masking = c.masking;
    info.mask = mask;
    const Bytes file = save(m, info, nullptr, false);
    imageFileOptions.olderLayout = false;
    EXPECT_EQ(std::string(file.begin() + 8, file.begin() + 12), c.type) << c.name;
    const long at = findChunk(file, "BMHD");
    EXPECT_EQ(file[size_t(at) + 8 + 8], c.planes) << c.name;
    EXPECT_EQ(file[size_t(at) + 8 + 9], c.masking) << c.name;
    // Read back, the mask plane comes out as it went in.
    for (int i = 0; i < 6; ++i) pokeByte(mask, uint16_t(i), 0);
    TestRaster back(20, 3);
    const int handle = m.open("O.LBM");
    ImageFileInfo in;
    in.raster = &back.r;
    in.mask = mask;
    ASSERT_FALSE(readImageFile(handle, in, nullptr, accept, nullptr)) << c.name;
    dosClose(handle);
    EXPECT_TRUE(back.same(1, 20)) << c.name;
    if (c.masking == MASK_PLANE) {
      for (int i = 0; i < 6; ++i) EXPECT_EQ(peekByte(mask, uint16_t(i)), 0x5A + i) << c.name;
    }
    dosFree(mask);
  }
}

TEST(IffPictureWrite, HandleRangesAndPerspectiveAreWritten) {
  IffMachine m(k16);
  TestRaster source(8, 2);
  CycleRange ranges[3] = {{0, 100, 2, 9, 3}, {5, 0, 0, 1, 2}, {}};
  PerspectiveSettings settings;
  settings.angleY = 0x12345678;
  ImageFileInfo info = infoFor(source.r);
  info.flags = IMF_HANDLE | IMF_RANGES;
  info.handleX = 3;
  info.handleY = -1;
  info.ranges = ranges;
  info.rangeCount = 3;
  info.perspective = &settings;
  const Bytes file = save(m, info, nullptr, false);
  const char* order[] = {"BMHD", "MVPS", "GRAB", "CRNG", "BODY"};
  long last = 0;
  for (const char* id : order) {
    const long at = findChunk(file, id);
    EXPECT_GT(at, last) << id;
    last = at;
  }
  int crngs = 0;
  for (size_t at = 12; at + 8 <= file.size(); at += 8 + ((getBe32(&file[at + 4]) + 1) & ~1u))
    if (std::equal(file.begin() + long(at), file.begin() + long(at) + 4, "CRNG")) ++crngs;
  EXPECT_EQ(crngs, 3);  // every entry, used or not
  const size_t crng = size_t(findChunk(file, "CRNG")) + 8;
  EXPECT_EQ(getBe16(&file[crng + 2]), 30);
  EXPECT_EQ(file[crng + 6], 9);  // written as held
  const size_t grab = size_t(findChunk(file, "GRAB")) + 8;
  EXPECT_EQ(Bytes(file.begin() + long(grab), file.begin() + long(grab) + 4), (Bytes{0, 3, 0xFF, 0xFF}));
  const size_t mvps = size_t(findChunk(file, "MVPS"));
  EXPECT_EQ(getBe32(&file[mvps + 4]), 110u);
  EXPECT_EQ(getBe32(&file[mvps + 8 + 6]), 0x12345678u);
}

TEST(IffPictureWrite, ThumbnailShift) {
  struct Case {
    int w, h, k, tw, th;
  };
  const Case cases[] = {{320, 200, 2, 80, 50}, {640, 480, 3, 80, 60}, {320, 1000, 4, 20, 62},
                        {80, 100, 0, 80, 100},  {81, 10, 2, 20, 2},    {1024, 768, 4, 64, 48}};
  for (const Case& c : cases) {
    int w = c.w, h = c.h;
    EXPECT_EQ(thumbnailShift(w, h), c.k) << c.w << "x" << c.h;
    EXPECT_EQ(w, c.tw);
    EXPECT_EQ(h, c.th);
  }
}

// The TINY rows of a 160 x 9 picture (step 4): rows 0, 4, 8, one more than its height.
Bytes tinyOf(const Bytes& file) {
  const long at = findChunk(file, "TINY");
  EXPECT_GE(at, 0);
  return Bytes(file.begin() + at + 8, file.begin() + at + 8 + long(getBe32(&file[size_t(at) + 4])));
}

TEST(IffPictureWrite, ThumbnailTakesEveryStepthPixelOfOneBytePixels) {
  IffMachine m(k256);
  TestRaster source(160, 9);
  source.fill(3);
  ImageFileInfo info = infoFor(source.r);
  info.width = 100;  // only the first 100 pixels are the picture: compressed
  const Bytes tiny = tinyOf(save(m, info, nullptr, true));
  ASSERT_GE(tiny.size(), 4u);
  EXPECT_EQ(getBe16(&tiny[0]), 25);
  EXPECT_EQ(getBe16(&tiny[2]), 2);
  const uint8_t* in = tiny.data() + 4;
  int rows = 0;
  for (int y = 0; y < 9; y += 4, ++rows) {
    Bytes row(26);
    uint8_t* out = row.data();
    ASSERT_FALSE(unpackRow(in, out, int(tiny.data() + tiny.size() - in), 26));
    for (int i = 0; i < 25; ++i) EXPECT_EQ(row[size_t(i)], TestRaster::colour(i * 4, y, 3)) << i;
  }
  EXPECT_EQ(in, tiny.data() + tiny.size());
  EXPECT_EQ(rows, 3);
}

// In bit-planes a step of 4 picks bits 7 and 3, 6 and 2, 5 and 1, 4 and 0 of four bytes.
TEST(IffPictureWrite, ThumbnailOfPlanesPicksAlongADiagonal) {
  IffMachine m(k2);
  TestRaster source(160, 2);
  const uint8_t bytes[4] = {0x88, 0x00, 0x22, 0x11};  // s0 b7, s0 b3, s2 b5 and b1, s3 b4 and b0
  for (int x = 0; x < 160; ++x) setPixel(source.r, x, 0, bytes[(x / 8) % 4] >> (7 - x % 8) & 1);
  ImageFileInfo info = infoFor(source.r);
  const Bytes tiny = tinyOf(save(m, info, nullptr, true));
  EXPECT_EQ(getBe16(&tiny[0]), 40);  // 160 / 4, whole bytes
  EXPECT_EQ(getBe16(&tiny[2]), 0);
  Bytes row(6);
  const uint8_t* in = tiny.data() + 4;
  uint8_t* out = row.data();
  ASSERT_FALSE(unpackRow(in, out, int(tiny.size()) - 4, 6));
  EXPECT_EQ(row, (Bytes{0xCF, 0xCF, 0xCF, 0xCF, 0xCF, 0x00}));
}

TEST(IffPictureWrite, MissingRasterIsClientError) {
  IffMachine m(k2);
  ImageFileInfo info;
  const int handle = m.create("O.LBM");
  EXPECT_TRUE(writeImageFile(handle, info, nullptr, false));
  EXPECT_EQ(takeWriteResult(), iff::ClientError);
  dosClose(handle);
}
}  // namespace
