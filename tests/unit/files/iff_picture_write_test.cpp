#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "files/byte_order.h"
#include "files/iff_chunks.h"
#include "files/byterun1.h"
#include "files/iff_thumbnail.h"
#include "files/image_file.h"
#include "raster/raster.h"
#include "raster/raster_draw.h"
#include "raster/scratch.h"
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

// Rows as readers that decode a PBM row to its width see them (ffmpeg does): ops are cut
// at the width, and the next row starts with the next op.
std::vector<Bytes> rowsDecodedToWidth(const Bytes& data, int width, int rows, size_t& at) {
  std::vector<Bytes> out;
  for (int y = 0; y < rows; ++y) {
    Bytes row;
    while (int(row.size()) < width && at < data.size()) {
      const int8_t control = int8_t(data[at++]);
      const size_t room = size_t(width) - row.size();
      if (control >= 0) {
        const size_t n = size_t(control) + 1;
        const size_t take = std::min({n, room, data.size() - at});
        row.insert(row.end(), data.begin() + long(at), data.begin() + long(at + take));
        at += n;
      } else if (control > -128 && at < data.size()) {
        const size_t n = size_t(1 - control);
        row.insert(row.end(), std::min(n, room), data[at++]);
      }
    }
    out.push_back(row);
  }
  return out;
}

Bytes chunkBody(const Bytes& file, const char* id) {
  const long at = findChunk(file, id);
  EXPECT_GE(at, 0) << id;
  if (at < 0) return {};
  return Bytes(file.begin() + at + 8, file.begin() + at + 8 + long(getBe32(&file[size_t(at) + 4])));
}

// Row y of a picture whose rows end in the ways that matter to the pad byte of odd widths.
int endingPixel(int x, int y, int w) {
  const int distinct = (x * 37 + y * 11) % 199;  // never three equal in a row
  switch (y % 6) {
    case 0:  // a short run
      return x >= w - 5 ? 230 : distinct;
    case 1:  // a run of exactly 128 that ends at the last pixel
      return x >= w - 128 ? 231 : distinct;
    case 2:  // a literal of exactly 128 that ends at the last pixel, after a run
      return x >= w - 128 ? distinct : 232;
    case 3:  // a literal
      return distinct;
    case 4:  // a run of more than 128
      return x >= w - 130 ? 233 : distinct;
    default:  // two equal pixels
      return x >= w - 2 ? 234 : distinct;
  }
}

// Odd-width PBM rows carry a pad byte; it repeats the last pixel and never starts an op of
// its own, so rows decoded to their width line up. Our own reader gets the same pixels.
TEST(IffPictureWrite, OddPbmRowsDecodeToTheirWidth) {
  for (const int width : {65, 67, 129, 131, 255, 257, 641}) {
    IffMachine m(k256);
    const int rows = 12;
    TestRaster source(width, rows);
    for (int y = 0; y < rows; ++y)
      for (int x = 0; x < width; ++x) setPixel(source.r, x, y, endingPixel(x, y, width));
    ImageFileInfo info = infoFor(source.r);
    const Bytes body = chunkBody(save(m, info, nullptr, false), "BODY");
    size_t at = 0;
    const std::vector<Bytes> decoded = rowsDecodedToWidth(body, width, rows, at);
    EXPECT_EQ(at, body.size()) << "width " << width;
    for (int y = 0; y < rows; ++y) {
      Bytes expect;
      for (int x = 0; x < width; ++x) expect.push_back(uint8_t(endingPixel(x, y, width)));
      EXPECT_EQ(decoded[size_t(y)], expect) << "width " << width << " row " << y;
    }
    const uint8_t* in = body.data();
    for (int y = 0; y < rows; ++y) {
      Bytes row(size_t(width) + 1);
      uint8_t* out = row.data();
      ASSERT_FALSE(unpackRow(in, out, int(body.data() + body.size() - in), width + 1));
      EXPECT_EQ(row[size_t(width)], row[size_t(width) - 1]) << "pad, width " << width << " row " << y;
    }
    TestRaster back(width, rows);
    const int handle = m.open("O.LBM");
    ImageFileInfo in2;
    in2.raster = &back.r;
    ASSERT_FALSE(readImageFile(handle, in2, nullptr, accept, nullptr));
    dosClose(handle);
    for (int y = 0; y < rows; ++y)
      for (int x = 0; x < width; ++x)
        ASSERT_EQ(getPixel(back.r, x, y), endingPixel(x, y, width)) << width << " " << x << "," << y;
  }
}

// The thumbnail of a PBM has odd widths too (260 pixels give 65).
TEST(IffPictureWrite, OddPbmThumbnailRowsDecodeToTheirWidth) {
  IffMachine m(k256);
  TestRaster source(260, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 260; ++x) setPixel(source.r, x, y, x >= 220 ? 240 + y : (x * 3 + y) % 200);
  ImageFileInfo info = infoFor(source.r);
  const Bytes tiny = tinyOf(save(m, info, nullptr, true));
  ASSERT_EQ(getBe16(&tiny[0]), 65);
  size_t at = 4;
  const std::vector<Bytes> decoded = rowsDecodedToWidth(tiny, 65, 2, at);
  EXPECT_EQ(at, tiny.size());
  for (int j = 0; j < 2; ++j) {
    Bytes expect;
    for (int i = 0; i < 65; ++i) expect.push_back(uint8_t(getPixel(source.r, 4 * i, 4 * j)));
    EXPECT_EQ(decoded[size_t(j)], expect) << "row " << j;
  }
}

// Rows of any width the rasters hold are written and read back: PBM rows wider than the
// output and read buffers, and ILBM plane rows as wide as a raster gets.
TEST(IffPictureWrite, WideRowsRoundTrip) {
  struct Case {
    Layout layout;
    bool olderLayout;
    int width;
  };
  const Case cases[] = {
      {k256, false, 4064}, {k256, false, 4065}, {k256, false, 5081},
      {k256, false, 8000}, {k256, false, 32767}, {k256, true, 32767},
      {k2, false, 32767},  {k16, false, 32767},  {k16Packed, false, 32767},
  };
  for (const Case& c : cases) {
    IffMachine m(c.layout);
    scratchAllocate(1024, 768, false, false);  // room for nine plane rows of 4096 bytes
    const int rows = 3;
    Raster source, back;
    ASSERT_EQ(rasterAllocChained(source, pixelLayout.planeCount, c.width, rows), 0);
    ASSERT_EQ(rasterAllocChained(back, pixelLayout.planeCount, c.width, rows), 0);
    auto colour = [&](int x, int y) {
      const int v = y == 1 ? (x / 300) * 5 : (x * 7 + y) % 251;  // long runs, or no runs
      return v & (pixelLayout.colourCount - 1);
    };
    for (int y = 0; y < rows; ++y)
      for (int x = 0; x < c.width; ++x) setPixel(source, x, y, colour(x, y));
    imageFileOptions.olderLayout = c.olderLayout;
    ImageFileInfo out = infoFor(source);
    const int handle = m.create("O.LBM");
    const bool failed = writeImageFile(handle, out, nullptr, true);
    dosClose(handle);
    imageFileOptions.olderLayout = false;
    const std::string what = std::string(c.layout.name) + (c.olderLayout ? " ILBM" : "") +
                             " width " + std::to_string(c.width);
    EXPECT_FALSE(failed) << what;
    EXPECT_EQ(takeWriteResult(), iff::Ok) << what;
    const int in = m.open("O.LBM");
    ImageFileInfo info;
    info.raster = &back;
    EXPECT_FALSE(readImageFile(in, info, nullptr, accept, nullptr)) << what;
    EXPECT_EQ(takeReadResult(), iff::Done) << what;
    dosClose(in);
    int wrong = 0;
    for (int y = 0; y < rows; ++y)
      for (int x = 0; x < c.width; ++x) wrong += getPixel(back, x, y) != colour(x, y);
    EXPECT_EQ(wrong, 0) << what;
    rasterFree(&source);
    rasterFree(&back);
  }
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
