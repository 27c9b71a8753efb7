// The EGA/VGA planes through the graphics controller: write modes 0-3 with set/reset,
// rotate, logical functions and bit mask; latch copies; colour compare reads; the map
// mask; and the host-pointer fast path of one selected plane.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "machine/machine.h"
#include "unit/video_test_support.h"

namespace {

using machine::Machine;
using video_test::gcWrite;
using video_test::int10;
using video_test::seqWrite;

// Checks how a CPU byte becomes four plane bytes, and back, by programming the sequencer and
// graphics controller and then looking at one offset plane by plane. The tests seed the planes,
// set the registers under test, access the window, and read the planes back through the same
// controller. All of that register state is shared between the helpers, so the seeding must come
// before the registers under test are set. The last tests check when the window may be handed out
// as a direct host pointer instead.
constexpr uint32_t kA000 = 0xA0000;
using PlaneBytes = std::array<uint8_t, 4>;

// Sets two separate registers, since writes follow the sequencer's map mask and reads the
// controller's read map. Plane 2 is mask 04h but read map 2.
void selectPlane(Machine& m, int p) {
  seqWrite(m, 0x02, uint8_t(1 << p));
  gcWrite(m, 0x04, uint8_t(p));
}

// Returns to write mode 0 and read mode 0 with no set/reset, a full bit mask and four planes
// enabled. The read map (register 4) stays as it was, so a caller that reads must choose its
// plane.
void resetController(Machine& m) {
  for (const uint8_t index : {0x00, 0x01, 0x02, 0x03, 0x05}) gcWrite(m, index, 0);
  gcWrite(m, 0x07, 0x0F);
  gcWrite(m, 0x08, 0xFF);
  seqWrite(m, 0x02, 0x0F);
}

// Needs the plain write state on entry, as after a mode set or resetController, because the bytes
// pass through the controller. It ends with a reset, which wipes any register a test set earlier.
void pokePlanes(Machine& m, uint32_t offset, const PlaneBytes& bytes) {
  for (int p = 0; p < 4; ++p) {
    selectPlane(m, p);
    m.memory().write8(kA000 + offset, bytes[size_t(p)]);
  }
  resetController(m);
}

// Changes only the read map, leaving it at plane 3, and needs read mode 0. Each read also reloads
// the latches, so it cannot stand between a latch read and the write that uses it.
PlaneBytes peekPlanes(Machine& m, uint32_t offset) {
  PlaneBytes bytes{};
  for (int p = 0; p < 4; ++p) {
    gcWrite(m, 0x04, uint8_t(p));
    bytes[size_t(p)] = m.memory().read8(kA000 + offset);
  }
  return bytes;
}

struct WriteCase {
  const char* name;
  uint8_t mode;       // GC 5
  uint8_t rotate;     // GC 3: count and function
  // Bits 0-2 are the rotate count, bits 3-4 the function: 08h is AND, 10h OR, 18h XOR.
  uint8_t setReset;   // GC 0
  uint8_t enable;     // GC 1
  uint8_t bitMask;    // GC 8
  uint8_t value;      // the CPU byte
  // Both arrays are in plane order, plane 0 first.
  PlaneBytes before;
  PlaneBytes after;
};

class VideoPlanarWrite : public ::testing::TestWithParam<WriteCase> {};

// The byte is read first, as the program does, so the latches hold the old planes.
TEST_P(VideoPlanarWrite, LatchesThenWrites) {
  const WriteCase& c = GetParam();
  Machine m;
  int10(m, 0x12);
  // Seeded before the case's registers go in, because the reset at its end would undo them.
  pokePlanes(m, 40, c.before);
  gcWrite(m, 0x00, c.setReset);
  gcWrite(m, 0x01, c.enable);
  gcWrite(m, 0x03, c.rotate);
  gcWrite(m, 0x08, c.bitMask);
  gcWrite(m, 0x05, c.mode);
  m.memory().read8(kA000 + 40);
  m.memory().write8(kA000 + 40, c.value);
  resetController(m);
  EXPECT_EQ(peekPlanes(m, 40), c.after);
}

// In the mode 3 case the byte 0Fh rotated by 4 is F0h, and with the bit mask 3Ch it leaves 30h as
// the effective mask. Set/reset 06h puts ones there in planes 1 and 2 and zeros in planes 0 and 3,
// so plane 3 goes from FFh to CFh. In the set/reset case only planes 0 and 1 are enabled: they
// become FFh and 00h, while planes 2 and 3 take the CPU's AAh.
INSTANTIATE_TEST_SUITE_P(
    Video, VideoPlanarWrite,
    ::testing::Values(
        WriteCase{"Mode0Replace", 0, 0x00, 0x00, 0x00, 0xFF, 0x3C, {1, 2, 3, 4}, {0x3C, 0x3C, 0x3C, 0x3C}},
        WriteCase{"Mode0SetResetOnEnabledPlanes", 0, 0x00, 0x05, 0x03, 0xFF, 0xAA, {0, 0, 0, 0},
                  {0xFF, 0x00, 0xAA, 0xAA}},
        WriteCase{"Mode0BitMaskKeepsLatchedBits", 0, 0x00, 0x00, 0x00, 0x0F, 0xFF, {0x11, 0x22, 0x44, 0x88},
                  {0x1F, 0x2F, 0x4F, 0x8F}},
        WriteCase{"Mode0RotatesRight", 0, 0x04, 0x00, 0x00, 0xFF, 0x12, {0, 0, 0, 0}, {0x21, 0x21, 0x21, 0x21}},
        WriteCase{"Mode0And", 0, 0x08, 0x00, 0x00, 0xFF, 0x3C, {0xFF, 0x0F, 0xF0, 0x00}, {0x3C, 0x0C, 0x30, 0x00}},
        WriteCase{"Mode0Or", 0, 0x10, 0x00, 0x00, 0xFF, 0x3C, {0xFF, 0x0F, 0xF0, 0x00}, {0xFF, 0x3F, 0xFC, 0x3C}},
        WriteCase{"Mode0Xor", 0, 0x18, 0x00, 0x00, 0xFF, 0x3C, {0xFF, 0x0F, 0xF0, 0x00}, {0xC3, 0x33, 0xCC, 0x3C}},
        WriteCase{"Mode0XorWithSetReset", 0, 0x18, 0x0F, 0x0F, 0x80, 0x00, {0x80, 0x00, 0x81, 0x01},
                  {0x00, 0x80, 0x01, 0x81}},
        WriteCase{"Mode2ColourThroughBitMask", 2, 0x00, 0x00, 0x00, 0x81, 0x05, {0x00, 0xFF, 0x00, 0xFF},
                  {0x81, 0x7E, 0x81, 0x7E}},
        WriteCase{"Mode2IgnoresRotate", 2, 0x03, 0x00, 0x00, 0xFF, 0x0A, {0, 0, 0, 0}, {0x00, 0xFF, 0x00, 0xFF}},
        WriteCase{"Mode3SetResetThroughRotatedByteAndMask", 3, 0x04, 0x06, 0x00, 0x3C, 0x0F, {0, 0, 0, 0xFF},
                  {0x00, 0x30, 0x30, 0xCF}}),
    [](const ::testing::TestParamInfo<WriteCase>& p) { return std::string(p.param.name); });

TEST(VideoPlanar, WriteMode1CopiesTheLatchesToEnabledPlanes) {
  Machine m;
  int10(m, 0x12);
  pokePlanes(m, 0, {0x12, 0x34, 0x56, 0x78});
  // A background unlike the source, so that a plane left out of the copy can be told apart.
  pokePlanes(m, 100, {0xEE, 0xEE, 0xEE, 0xEE});
  gcWrite(m, 0x05, 0x01);
  gcWrite(m, 0x08, 0x00);  // the bit mask does not apply to latch copies
  // Enables planes 0, 1 and 3; plane 2 must keep its EEh.
  seqWrite(m, 0x02, 0x0B);
  m.memory().read8(kA000);
  // The CPU byte is ignored in this mode: the data are the latches filled by the read of offset 0
  // just before.
  m.memory().write8(kA000 + 100, 0x00);
  resetController(m);
  EXPECT_EQ(peekPlanes(m, 100), (PlaneBytes{0x12, 0x34, 0xEE, 0x78}));
}

// A result bit is set where the pixel equals the compare colour in the planes whose care bit is 1.
// Compare 06h with care 06h matches colours 7 and 6, the first and fifth pixels, giving 88h; with
// care 0 nothing is compared and each pixel matches.
struct CompareCase {
  uint8_t compare;
  uint8_t care;
  uint8_t result;
};

class VideoColourCompare : public ::testing::TestWithParam<CompareCase> {};

TEST_P(VideoColourCompare, ReadMode1SetsMatchingPixels) {
  Machine m;
  int10(m, 0x12);
  pokePlanes(m, 7, {0xF0, 0xCC, 0xAA, 0x00});
  gcWrite(m, 0x02, GetParam().compare);
  gcWrite(m, 0x07, GetParam().care);
  // Bit 3 selects read mode 1. It comes after the seeding, whose closing reset would clear it.
  gcWrite(m, 0x05, 0x08);
  EXPECT_EQ(m.memory().read8(kA000 + 7), GetParam().result);
}

// Pixel colours from left to right: 7, 3, 5, 1, 6, 2, 4, 0 with planes as above.
INSTANTIATE_TEST_SUITE_P(Video, VideoColourCompare,
                         ::testing::Values(CompareCase{0x03, 0x0F, 0x40}, CompareCase{0x07, 0x0F, 0x80},
                                           CompareCase{0x01, 0x0F, 0x10}, CompareCase{0x01, 0x01, 0xF0},
                                           CompareCase{0x06, 0x06, 0x88}, CompareCase{0x00, 0x00, 0xFF},
                                           CompareCase{0x08, 0x08, 0x00}));

TEST(VideoPlanar, MapMaskWritesSeveralPlanesAtOnce) {
  Machine m;
  int10(m, 0x12);
  seqWrite(m, 0x02, 0x05);
  m.memory().write8(kA000 + 16, 0xA5);
  // Planes 1 and 3 still hold the zeros of the mode set.
  EXPECT_EQ(peekPlanes(m, 16), (PlaneBytes{0xA5, 0x00, 0xA5, 0x00}));
}

TEST(VideoPlanar, OneSelectedPlaneIsAPlainPointer) {
  Machine m;
  int10(m, 0x12);
  // One host byte cannot stand for a write that has to reach four planes, so no pointer is given.
  EXPECT_EQ(m.memory().pointer(kA000), nullptr);  // all four planes enabled
  for (int p = 0; p < 4; ++p) {
    selectPlane(m, p);
    uint8_t* row = m.memory().pointer(kA000 + 80);
    ASSERT_NE(row, nullptr) << p;
    // Stored directly in host memory, past the controller; the peeks at the end show that the
    // pointer led to the right plane.
    row[0] = uint8_t(0x10 + p);
    row[79] = uint8_t(0x20 + p);
    // The pointer runs on through the whole 64 KB window.
    EXPECT_EQ(m.memory().pointer(kA000 + 0xFFFF), row - 80 + 0xFFFF);
  }
  resetController(m);
  EXPECT_EQ(peekPlanes(m, 80), (PlaneBytes{0x10, 0x11, 0x12, 0x13}));
  EXPECT_EQ(peekPlanes(m, 159), (PlaneBytes{0x20, 0x21, 0x22, 0x23}));
}

TEST(VideoPlanar, StatesAPointerCannotExpressGoThroughTheController) {
  Machine m;
  int10(m, 0x12);
  selectPlane(m, 1);
  ASSERT_NE(m.memory().pointer(kA000), nullptr);
  gcWrite(m, 0x04, 2);  // reads another plane than the one written
  EXPECT_EQ(m.memory().pointer(kA000), nullptr);
  gcWrite(m, 0x04, 1);
  // Bit 7 would now have to come from the latch, which a plain store cannot do. The read map was
  // put back first, so that this is the one obstacle.
  gcWrite(m, 0x08, 0x7F);
  EXPECT_EQ(m.memory().pointer(kA000), nullptr);
  gcWrite(m, 0x08, 0xFF);
  // Plane 1 would receive the set/reset value instead of the CPU's byte.
  gcWrite(m, 0x01, 0x02);  // set/reset on the written plane
  EXPECT_EQ(m.memory().pointer(kA000), nullptr);
  // Plane 0 is not in the map mask, so its set/reset never takes part in a write.
  gcWrite(m, 0x01, 0x01);  // on another plane only: still plain
  EXPECT_NE(m.memory().pointer(kA000), nullptr);
}

TEST(VideoPlanar, ModeSetClearsAllPlanes) {
  Machine m;
  int10(m, 0x12);
  // The last byte of the window lies far beyond the picture of mode 10h, 80 x 350 = 28000 bytes,
  // so clearing just the visible part would not be enough.
  pokePlanes(m, 0xFFFF, {1, 2, 3, 4});
  int10(m, 0x10);
  EXPECT_EQ(peekPlanes(m, 0xFFFF), (PlaneBytes{0, 0, 0, 0}));
}

}  // namespace
