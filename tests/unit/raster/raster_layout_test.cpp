// The pixel tables and the bytes pixels land in, conversions, raw far-memory operations,
// and screen-style rasters addressed through a row table.
#include <cstring>
#include <vector>

#include "platform/dos.h"
#include "raster/memory_primitives.h"
#include "raster/raster_copy.h"
#include "raster/raster_remap.h"
#include "unit/raster/raster_test_support.h"

namespace rastertest {
namespace {

// Pins down exact bytes and table entries, where other checks would only compare pixels with
// pixels. pixelLayoutInit, or a MachineRig built for a layout, fills the shared pixelLayout and
// colourPattern tables, and the raster calls and remapTableFromWords follow them, so the layout
// must be chosen first. farPointer then exposes the raw memory behind a raster or block. The
// conversions between planes and packed pixels are given their sizes as arguments and run on plain
// arrays.
TEST(RasterLayout, TablesOfEveryPixelWidth) {
  struct Case {
    int bits;
    // Words are stored low byte first, so the leftmost pixel is at the top of the low byte. With 1
    // bit, pixel 0 is 0x0080 and pixel 1 is 0x0040; with 8 bits, pixel 1 is the whole high byte. A
    // fill word repeats the colour: 01 in each bit pair gives 0x5555.
    uint16_t mask1, shift1, pattern;  // pixel 1 of a word, colour 1's fill word (5 for 4 bits)
    int colour;
  } cases[] = {{1, 0x0040, 6, 0xFFFF, 1}, {2, 0x0030, 4, 0x5555, 1}, {4, 0x000F, 0, 0x5555, 5}, {8, 0xFF00, 8, 0x1B1B, 0x1B}};
  for (const Case& c : cases) {
    pixelLayoutInit(c.bits, 1);
    EXPECT_EQ(pixelLayout.pixelsPerWord, 16 / c.bits);
    EXPECT_EQ(pixelLayout.pixelMask[1], c.mask1) << c.bits;
    EXPECT_EQ(pixelLayout.pixelShift[1], c.shift1) << c.bits;
    EXPECT_EQ(colourPattern[c.colour][0], c.pattern) << c.bits;
    EXPECT_EQ(pixelLayout.colourCount, 1 << c.bits);
    EXPECT_EQ(pixelLayout.chunky256, c.bits == 8);
  }
  pixelLayoutInit(1, 4);
  EXPECT_EQ(pixelLayout.colourCount, 16);
  // Colour 5 is binary 0101, so planes 0 and 2 are filled with ones and plane 1 with zeros.
  EXPECT_EQ(colourPattern[5][0], 0xFFFF);
  EXPECT_EQ(colourPattern[5][1], 0);
  EXPECT_EQ(colourPattern[5][2], 0xFFFF);
  EXPECT_EQ(pixelLayout.pixelMask[8], 0x8000);
  // 17 pixels need 3 bytes at one bit each, rounded up to the even 4. Masks stay at one bit a
  // pixel, so their rows are 4 bytes under the 8-bit layout too, where picture rows take 18.
  EXPECT_EQ(rowBytes(17), 4);
  EXPECT_EQ(maskRowBytes(17), 4);
  pixelLayoutInit(8, 1);
  EXPECT_EQ(rowBytes(17), 18);
  EXPECT_EQ(maskRowBytes(17), 4);
}

// setPixel puts a pixel's bits where the video memory order wants them.
TEST(RasterLayout, PixelsLandInMemoryOrder) {
  struct Case {
    int layout;  // index into kLayouts
    int x, c;
    // Pixel 9 at one bit is the second bit of byte 1, 0x40. In the planar case colour 6 is binary
    // 0110, so pixel 3 sets 0x10 in plane 1 and nothing in plane 0.
    std::vector<uint8_t> plane0, plane1;
  } cases[] = {
      {0, 9, 1, {0x00, 0x40}, {}},
      {1, 5, 2, {0x00, 0x20}, {}},
      {2, 2, 0xA, {0x00, 0xA0}, {}},
      {3, 1, 0x7E, {0x00, 0x7E}, {}},
      {4, 3, 6, {0x00, 0x00}, {0x10, 0x00}},
  };
  for (const Case& c : cases) {
    MachineRig rig(kLayouts[c.layout], 0);
    Raster r;
    ASSERT_EQ(rasterAlloc(r, pixelLayout.planeCount, 16, 2), 0);
    rasterZero(r);
    setPixel(r, c.x, 1, c.c);
    // The offset of one row length skips row 0, as the pixel was set in row 1.
    const uint8_t* p0 = farPointer(r.planeBase[0], r.rowBytes);
    EXPECT_EQ(std::vector<uint8_t>(p0, p0 + c.plane0.size()), c.plane0) << kLayouts[c.layout].name;
    if (!c.plane1.empty()) {
      const uint8_t* p1 = farPointer(r.planeBase[1], r.rowBytes);
      EXPECT_EQ(std::vector<uint8_t>(p1, p1 + 2), c.plane1);
    }
    EXPECT_EQ(getPixel(r, c.x, 1), c.c);
    rasterFree(&r);
  }
}

TEST(RasterLayout, StippleWords) {
  // With 4 bits a pixel 0x0F is a clear pixel and then a set one; with 8 bits FF 00 is a set one
  // and then a clear one.
  const uint8_t expected[][2] = {{0x55, 0x55}, {0xFF, 0x00}, {0x0F, 0x0F}, {0xFF, 0x00}, {0x55, 0x55}};
  for (int i = 0; i < 5; ++i) {
    MachineRig rig(kLayouts[i], 0);
    Raster r;
    ASSERT_EQ(rasterAlloc(r, pixelLayout.planeCount, 16, 2), 0);
    rasterStipple(r, true);
    const uint8_t* p = farPointer(r.planeBase[pixelLayout.planeCount - 1], r.rowBytes);
    EXPECT_EQ(p[0], expected[i][0]) << kLayouts[i].name;
    EXPECT_EQ(p[1], expected[i][1]) << kLayouts[i].name;
    rasterFree(&r);
  }
}

TEST(RasterLayout, OneBitSpansWhateverTheLayout) {
  MachineRig rig(kLayouts[3], 0);
  Raster r;
  ASSERT_EQ(rasterAlloc(r, 1, 64, 1), 0);
  rasterZero(r);
  // Pixels 3 to 17 at one bit each: the last 5 bits of byte 0, all of byte 1 and the first 2 bits
  // of byte 2. The 8-bit layout in force must not matter.
  spanFill1(r, 3, 17, 0, 0xFFFF);
  const uint8_t* p = farPointer(r.planeBase[0], 0);
  EXPECT_EQ(p[0], 0x1F);
  EXPECT_EQ(p[1], 0xFF);
  EXPECT_EQ(p[2], 0xC0);
  EXPECT_EQ(p[3], 0x00);
  rasterFree(&r);
}

TEST(RasterConvert, PlanesAndChunkyRoundTrip) {
  const uint8_t planes[] = {0xF0, 0x0F, 0xCC, 0x33, 0xAA, 0x55, 0xFF, 0x00};  // 4 planes of 2 bytes
  uint8_t chunky8[16], chunky4[8], back[8];
  planesToChunky(planes, 2, 4, chunky8, 16, 8, 0);
  EXPECT_EQ(chunky8[0], 0xF);  // pixel 0: every plane set
  // Pixel 1 is the second bit of F0, CC, AA and FF, which is 1, 1, 0, 1 from plane 0 up, so plane
  // 2's value 4 is missing.
  EXPECT_EQ(chunky8[1], 0x1 | 0x2 | 0x8);
  EXPECT_EQ(chunky8[15], 0x1 | 0x2 | 0x4);
  planesToChunky(planes, 2, 4, chunky4, 16, 4, 0);
  // Two pixels share a byte, the left one in the high half: F and then B.
  EXPECT_EQ(chunky4[0], 0xFB);
  chunkyToPlanes(chunky4, back, 2, 4, 4);
  EXPECT_EQ(std::vector<uint8_t>(back, back + 8), std::vector<uint8_t>(planes, planes + 8));
  chunkyToPlanes(chunky8, back, 2, 8, 4);
  EXPECT_EQ(std::vector<uint8_t>(back, back + 8), std::vector<uint8_t>(planes, planes + 8));
  uint8_t shifted[4];
  // Starts inside a byte and crosses into the next: the bits are six 0s and two 1s, so only the
  // last byte is 0x11.
  planesToChunky(planes, 2, 1, shifted, 8, 4, 6);  // pixels 6..13 of plane 0
  EXPECT_EQ(shifted[0], 0x00);
  EXPECT_EQ(shifted[3], 0x11);
}

TEST(RasterConvert, LowBitsAndBitPairs) {
  const uint8_t pixels[] = {1, 2, 3, 0, 5, 4, 7, 9, 1};
  uint8_t mask[2] = {0xAA, 0xAA};
  chunkyLowBitToMask(pixels, mask, 9, 8);
  EXPECT_EQ(mask[0], 0xAB);
  // The ninth pixel sets the top bit, and the rest of the byte is cleared, not left at the old
  // 0xAA.
  EXPECT_EQ(mask[1], 0x80);
  uint8_t clear[2] = {0, 0};
  chunkyLowBitClearToMask(pixels, clear, 9, 8);
  EXPECT_EQ(clear[0], 0x54);
  const uint8_t bits[] = {0xA5};
  uint8_t pairs[2];
  expandBitsToPairs(bits, pairs, 1);
  // Each bit is doubled: 1010 becomes 11001100 and 0101 becomes 00110011.
  EXPECT_EQ(pairs[0], 0xCC);
  EXPECT_EQ(pairs[1], 0x33);
}

TEST(RasterConvert, RemapTableTranslatesWholeBytes) {
  uint16_t words[256];
  for (int c = 0; c < 256; ++c) words[c] = uint16_t(3 - (c & 3));
  uint8_t table[256];
  pixelLayoutInit(2, 1);
  remapTableFromWords(words, table);
  EXPECT_EQ(table[0x1B], 0xE4);  // pixels 0 1 2 3 -> 3 2 1 0
  pixelLayoutInit(1, 4);
  remapTableFromWords(words, table);
  // The map sends 0 to 3 and 1 to 2. Only the low bit fits a one-bit pixel, so 0 becomes 1 and 1
  // becomes 0, and the byte is inverted.
  EXPECT_EQ(table[0xF0], 0x0F);
}

TEST(RasterFarMemory, RawOperations) {
  MachineRig rig(kLayouts[3], 0);
  const uint16_t seg = memAlloc(64, MEM_GENERAL);
  ASSERT_NE(seg, 0);
  uint8_t* p = farPointer(seg, 0);
  for (int i = 0; i < 16; ++i) p[i] = uint8_t(i);
  // The destination comes first. It starts 2 bytes into the source, so a plain ascending copy
  // would repeat 0, 1 instead of moving 0 to 7.
  farCopy(FarPtr{seg, 2}, FarPtr{seg, 0}, 8);  // overlapping forward
  EXPECT_EQ(std::vector<uint8_t>(p, p + 10), (std::vector<uint8_t>{0, 1, 0, 1, 2, 3, 4, 5, 6, 7}));
  farCopy(FarPtr{seg, 0}, FarPtr{seg, 1}, 4);
  EXPECT_EQ(p[0], 1);
  farFillBytes(FarPtr{seg, 16}, 0xAB, 3);
  farFillWords(FarPtr{seg, 20}, 0x1234, 2);
  EXPECT_EQ(p[18], 0xAB);
  EXPECT_EQ(p[20], 0x34);
  EXPECT_EQ(p[23], 0x12);
  farInvertBytes(FarPtr{seg, 16}, 1);
  EXPECT_EQ(p[16], 0x54);
  farExchange(FarPtr{seg, 16}, FarPtr{seg, 20}, 2);
  EXPECT_EQ(p[16], 0x34);
  EXPECT_EQ(p[20], 0x54);
  p[32] = 0x01;
  p[33] = 0x80;  // 0x8001
  p[34] = 0x00;
  p[35] = 0x00;
  farCopyShiftLeft(FarPtr{seg, 40}, FarPtr{seg, 32}, 2, 1);
  // The bit shifted out at the top of the first word enters the second word at the bottom: 0x8001
  // becomes 0x0002 and carries 1.
  EXPECT_EQ(peekWord(seg, 40), 0x0002);
  EXPECT_EQ(peekWord(seg, 42), 0x0001);
  farCopyShiftRight(FarPtr{seg, 40}, FarPtr{seg, 32}, 2, 4);
  // To the right the carry also goes to the following word: 0x8001 becomes 0x0800, and its low
  // digit 1 becomes the top digit of 0x1000.
  EXPECT_EQ(peekWord(seg, 40), 0x0800);
  EXPECT_EQ(peekWord(seg, 42), 0x1000);
  EXPECT_EQ(swapBytes16(0x1234), 0x3412);
  EXPECT_EQ(swapOrder32(0x12345678u), 0x78563412u);
  dosFree(seg);
}

}  // namespace
}  // namespace rastertest
