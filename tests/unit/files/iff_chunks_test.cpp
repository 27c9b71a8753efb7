/*
 * Checks how single IFF records are turned into memory structures and back: colours, the bitmap
 * header, cycle ranges, the brush handle, the perspective record and the chunk ids. The records
 * are plain byte arrays, so no file or machine is needed. Most tests compare exact bytes and then
 * convert back. Where a conversion loses something, as with the cycle rates, they fix which value
 * remains on both sides.
 */
#include <gtest/gtest.h>

#include <vector>

#include "files/bitmap_header.h"
#include "files/iff_chunks.h"
#include "files/iff_ids.h"
#include "files/iff_result.h"

namespace {
TEST(IffChunks, ComponentValuesFromFile) {
  struct Case {
    uint8_t in;
    uint8_t out;
  };
  // Components below 4 become 0; the larger ones get their two low bits set, so 4 gives 7 and 0x80
  // gives 0x83.
  const Case cases[] = {{0, 0}, {3, 0}, {4, 7}, {8, 11}, {0x80, 0x83}, {255, 255}};
  for (const Case& c : cases) {
    EXPECT_EQ(colourFromFile(c.in, 0, 0, 0), PaletteEntry(c.out) << 16) << int(c.in);
    EXPECT_EQ(colourFromFile(0, c.in, 0, 0), PaletteEntry(c.out) << 8) << int(c.in);
    EXPECT_EQ(colourFromFile(0, 0, c.in, 0), PaletteEntry(c.out)) << int(c.in);
  }
  uint8_t rgb[3];
  // On the way out nothing is rounded: 0x12 and 0x34 go to the file without the low bits that
  // reading would set.
  colourToFile(0x123456, rgb);
  EXPECT_EQ(rgb[0], 0x12);
  EXPECT_EQ(rgb[1], 0x34);
  EXPECT_EQ(rgb[2], 0x56);
}

TEST(IffChunks, BitmapHeaderIsBigEndian) {
  // The position is signed, so FF FE is -2, while the sizes read as 0x0140 = 320 and 0x00C8 = 200.
  const uint8_t bytes[BMHD_BYTES] = {0x01, 0x40, 0x00, 0xC8, 0xFF, 0xFE, 0x00, 0x03, 8, 1,
                                     1,    0,    0x00, 0x05, 10,   11,   0x02, 0x80, 0x01, 0xE0};
  BitmapHeader h;
  bitmapHeaderFromFile(bytes, h);
  EXPECT_EQ(h.w, 320);
  EXPECT_EQ(h.h, 200);
  EXPECT_EQ(h.x, -2);
  EXPECT_EQ(h.y, 3);
  EXPECT_EQ(h.nPlanes, 8);
  EXPECT_EQ(h.masking, MASK_PLANE);
  EXPECT_EQ(h.compression, 1);
  EXPECT_EQ(h.transparentColour, 5);
  EXPECT_EQ(h.xAspect, 10);
  EXPECT_EQ(h.yAspect, 11);
  EXPECT_EQ(h.pageWidth, 640);
  EXPECT_EQ(h.pageHeight, 480);
  uint8_t back[BMHD_BYTES];
  bitmapHeaderToFile(h, back);
  EXPECT_EQ(std::vector<uint8_t>(back, back + BMHD_BYTES),
            std::vector<uint8_t>(bytes, bytes + BMHD_BYTES));
}

TEST(IffChunks, CycleRangeFromFileConvertsRateAndOrdersEnds) {
  struct Case {
    int16_t fileRate;
    uint8_t low, high;
    int16_t rate;
    uint8_t wantLow, wantHigh;
  };
  // The rate in memory is the file's times 60 / 18, rounded down: 4915 gives 16383. At 4916 the
  // result, 16386, is over the limit and is kept at 16384. 9831 is the first whose result, 32770,
  // no longer fits a signed 16-bit number.
  const Case cases[] = {
      {18, 1, 5, 60, 1, 5},
      {4915, 20, 10, 16383, 10, 20},  // swapped ends
      {0, 7, 7, 0, 7, 7},
      {1, 0, 1, 3, 0, 1},  // 60 / 18 truncates
      // Rates of 16384 and more all step on every tick; faster ones are kept at 16384
      // instead of wrapping round in 16 bits, and backward ones mean no stepping.
      {4916, 0, 1, 16384, 0, 1},
      {9830, 0, 1, 16384, 0, 1},
      {9831, 0, 1, 16384, 0, 1},
      {16384, 0, 1, 16384, 0, 1},
      {32767, 0, 1, 16384, 0, 1},
      {-18, 0, 1, 0, 0, 1},
      {-1, 0, 1, 0, 0, 1},
      {-32768, 0, 1, 0, 0, 1},
  };
  for (const Case& c : cases) {
    // The rate is shifted as an unsigned number so that negative ones give their two's complement
    // bytes.
    const uint8_t bytes[CRNG_BYTES] = {0x00, 0x05, uint8_t(uint16_t(c.fileRate) >> 8),
                                       uint8_t(c.fileRate), 0x00, 0x03, c.low, c.high};
    CycleRange r;
    cycleRangeFromFile(bytes, r);
    EXPECT_EQ(r.phase, 5);
    EXPECT_EQ(r.rate, c.rate) << c.fileRate;
    EXPECT_EQ(r.flags, 3);
    EXPECT_EQ(r.low, c.wantLow);
    EXPECT_EQ(r.high, c.wantHigh);
  }
}

TEST(IffChunks, CycleRangeToFileRestoresRateAsReadBack) {
  CycleRange r{0, 100, 2, 3, 9};
  uint8_t bytes[CRNG_BYTES];
  cycleRangeToFile(r, bytes);
  EXPECT_EQ(bytes[2] << 8 | bytes[3], 30);  // 100 * 18 / 60
  EXPECT_EQ(r.rate, 100);
  // 7 * 18 / 60 is 2 after rounding down, and 2 reads back as 6. The save puts that 6 into the
  // range in memory, so memory and file agree.
  CycleRange odd{0, 7, 0, 0, 1};
  cycleRangeToFile(odd, bytes);
  EXPECT_EQ(bytes[3], 2);
  EXPECT_EQ(odd.rate, 6);  // the save changes it slightly
}

// Whatever the memory holds, the file gets a rate that reads back as the memory rate the
// save leaves: the fastest rate stays the fastest.
TEST(IffChunks, CycleRateSavedReadsBackAsKept) {
  struct Case {
    int16_t rate;
    int16_t kept;
    uint16_t fileRate;
  };
  // 16384 * 18 / 60 would round down to 4915, which reads back as 16383, no longer the fastest. So
  // it is saved as 4916, which reads back as 16384. 16383 becomes 4914 and is kept as 16380.
  const Case cases[] = {
      {16384, 16384, 4916}, {16383, 16380, 4914}, {20000, 16384, 4916},
      {32767, 16384, 4916}, {-5, 0, 0},            {-32768, 0, 0},
      {60, 60, 18},
  };
  for (const Case& c : cases) {
    CycleRange r{0, c.rate, 0, 0, 1};
    uint8_t bytes[CRNG_BYTES];
    cycleRangeToFile(r, bytes);
    EXPECT_EQ(bytes[2] << 8 | bytes[3], c.fileRate) << c.rate;
    EXPECT_EQ(r.rate, c.kept) << c.rate;
    CycleRange back;
    cycleRangeFromFile(bytes, back);
    EXPECT_EQ(back.rate, c.kept) << c.rate;
  }
}

// A fast range read from a file is saved as fast, not as a negative rate.
TEST(IffChunks, FastFileRateSurvivesASave) {
  const uint8_t in[CRNG_BYTES] = {0, 0, 0x40, 0x00, 0, 0, 2, 9};  // 16384
  CycleRange r;
  cycleRangeFromFile(in, r);
  EXPECT_EQ(r.rate, 16384);
  uint8_t out[CRNG_BYTES];
  cycleRangeToFile(r, out);
  EXPECT_EQ(out[2] << 8 | out[3], 4916);
  EXPECT_EQ(r.rate, 16384);
}

TEST(IffChunks, GrabIsBigEndianSigned) {
  uint8_t bytes[GRAB_BYTES];
  // -3 is FF FD and 300 is 01 2C.
  grabToFile(-3, 300, bytes);
  EXPECT_EQ(bytes[0], 0xFF);
  EXPECT_EQ(bytes[1], 0xFD);
  EXPECT_EQ(bytes[2], 0x01);
  EXPECT_EQ(bytes[3], 0x2C);
  int16_t x = 0, y = 0;
  grabFromFile(bytes, x, y);
  EXPECT_EQ(x, -3);
  EXPECT_EQ(y, 300);
}

TEST(IffChunks, PerspectiveFieldsAtTheirOffsets) {
  PerspectiveSettings s;
  // Each field gets bytes of its own, so one written at a wrong offset or in the wrong byte order
  // is noticed.
  s.rotationMode = 3;
  s.angleX = 0x01020304;
  s.eyeDistance = 0x11223344;
  s.centreX = 0x0506;
  s.angleStep = 0x0708;
  s.spacing[0] = 0x21222324;
  s.lastOrigin[2] = 0x31323334;
  s.matrix[0][0] = 0x41424344;
  s.matrix[2][2] = 0x51525354;
  uint8_t bytes[MVPS_BYTES] = {};
  perspectiveToFile(s, bytes);
  struct At {
    int offset;
    std::vector<uint8_t> bytes;
  };
  // The fields are packed without gaps: the long after the 16-bit mode sits at offset 2. The
  // matrix starts at 74 and its ninth long at 74 + 8 * 4 = 106, which ends the record at 110
  // bytes.
  const At expect[] = {{0, {0, 3}},           {2, {1, 2, 3, 4}},      {14, {0x11, 0x22, 0x33, 0x44}},
                       {18, {5, 6}},          {24, {7, 8}},           {26, {0x21, 0x22, 0x23, 0x24}},
                       {70, {0x31, 0x32, 0x33, 0x34}}, {74, {0x41, 0x42, 0x43, 0x44}},
                       {106, {0x51, 0x52, 0x53, 0x54}}};
  for (const At& a : expect)
    EXPECT_EQ(std::vector<uint8_t>(bytes + a.offset, bytes + a.offset + a.bytes.size()), a.bytes)
        << "offset " << a.offset;
  PerspectiveSettings back{};
  back.rotationMode = 0;
  perspectiveFromFile(bytes, back);
  uint8_t again[MVPS_BYTES] = {};
  perspectiveToFile(back, again);
  // The whole record is compared, so the fields not set above have to survive the round trip as
  // well.
  EXPECT_EQ(std::vector<uint8_t>(again, again + MVPS_BYTES),
            std::vector<uint8_t>(bytes, bytes + MVPS_BYTES));
}

TEST(IffChunks, IdsArePositiveAndValidity) {
  EXPECT_GT(ID_FORM, 0);
  // The first letter is in the lowest byte, and since letters are below 0x80 the top byte keeps
  // the number positive.
  EXPECT_EQ(ID_FORM, 'F' | 'O' << 8 | 'R' << 16 | 'M' << 24);
  const uint8_t zero[4] = {0, 0, 0, 0};
  // One byte with its high bit set is enough to make an id invalid; here it would also make the
  // number negative.
  const uint8_t high[4] = {'A', 'B', 'C', 0x80};
  EXPECT_FALSE(iffIdValid(iffIdFromBytes(zero)));
  EXPECT_FALSE(iffIdValid(iffIdFromBytes(high)));
  EXPECT_TRUE(iffIdValid(ID_PBM));
}

TEST(IffChunks, ResultMessages) {
  EXPECT_STREQ(iffResultMessage(iff::Ok), "");
  EXPECT_STREQ(iffResultMessage(iff::Done), "");
  EXPECT_STREQ(iffResultMessage(iff::NotIff), "nOT aN IFF fILe.");
  EXPECT_STREQ(iffResultMessage(iff::BadIff), "mANGLEd IFF fILe.");
  EXPECT_STREQ(iffResultMessage(iff::ShortChunk), "sHOUt IFF cHUNk.");
  EXPECT_STREQ(iffResultMessage(iff::ClientError), "Mavrin I/O pROBLEm.");
  EXPECT_STREQ(iffResultMessage(iff::HamPicture), "HAM pICTURe nOT sUPPORTEd.");
  // A code without a text, or a chunk id in place of a result, gives an empty string and not a
  // null pointer.
  EXPECT_STREQ(iffResultMessage(-11), "");
  EXPECT_STREQ(iffResultMessage(ID_BODY), "");
}
}  // namespace
