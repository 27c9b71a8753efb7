/*
 * Tests expanded memory through the platform's ems functions and through raw INT 67h calls, whose
 * AH gives the exact status. Pages are allocated to a handle, mapped into slots of the page frame,
 * and then read and written there as ordinary far memory. The last two tests cover a machine
 * without a manager, including one where something else answers the interrupt.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "device_test_support.h"
#include "machine/machine.h"
#include "platform/ems.h"
#include "platform/machine_link.h"

namespace {

// The frame spans 64 KB in four slots of 16 KB, which start 0x400 paragraphs apart: D000, D400,
// D800 and DC00.
constexpr uint16_t kFrame = 0xD000;

machine::MachineConfig withEms(unsigned kb) {
  machine::MachineConfig c;
  c.emsKb = kb;
  return c;
}

class Ems : public ::testing::Test {
 protected:
  Ems() : m(withEms(256)) { platformAttach(&m); }  // 16 pages

  // Goes past the platform wrappers, which reduce a failure to a value such as -1, so a test can
  // see the status in AH.
  machine::Regs ems(uint16_t ax, uint16_t bx = 0, uint16_t dx = 0) {
    return testing_host::intCall(0x67, ax, bx, 0, dx);
  }

  void counts(uint16_t* freePages, uint16_t* total) { emsPageCounts(freePages, total); }

  machine::Machine m;
};

TEST_F(Ems, DetectFindsVersion40AndTheFrame) {
  EXPECT_EQ(emsDetect(), 0x40);
  EXPECT_EQ(emsPageFrame(), kFrame);
  uint16_t freePages = 0, total = 0;
  counts(&freePages, &total);
  EXPECT_EQ(freePages, 16);
  EXPECT_EQ(total, 16);
  // The segment half of the INT 67h vector leads to the driver's header, where the device name
  // sits at offset 10.
  const uint16_t seg = peekWord(0, 0x67 * 4 + 2);
  char name[9] = {};
  for (int i = 0; i < 8; ++i) name[i] = char(peekByte(seg, uint16_t(10 + i)));
  EXPECT_STREQ(name, "EMMXXXX0");
}

TEST_F(Ems, AllocateTakesPagesAndFreeGivesThemBack) {
  const int a = emsAllocate(5);
  const int b = emsAllocate(3);
  ASSERT_GT(a, 0);
  ASSERT_GT(b, 0);
  EXPECT_NE(a, b);
  uint16_t freePages = 0, total = 0;
  counts(&freePages, &total);
  EXPECT_EQ(freePages, 8);
  EXPECT_EQ(ems(0x4C00, 0, uint16_t(a)).bx, 5);
  // Function 4Bh counts open handles, including the one the system holds, so two allocations give
  // 3.
  EXPECT_EQ(ems(0x4B00).bx, 3) << "the system handle and two of ours";
  emsFree(a);
  counts(&freePages, &total);
  EXPECT_EQ(freePages, 13);
  EXPECT_EQ(ems(0x4B00).bx, 2);
  EXPECT_EQ(ems(0x4C00, 0, uint16_t(a)).ah(), 0x83) << "a freed handle is no handle";
}

TEST_F(Ems, AllocationErrorsLeaveCountsAlone) {
  ASSERT_GT(emsAllocate(10), 0);
  struct Case {
    uint16_t pages;
    uint8_t error;
  } cases[] = {{7, 0x88}, {17, 0x87}, {0, 0x89}, {0xFFFF, 0x87}};
  // With 6 of 16 pages left, 7 is more than are free (88h), 17 more than exist (87h), and 0 is
  // refused in its own right (89h).
  for (const Case& c : cases) {
    EXPECT_EQ(ems(0x4300, c.pages).ah(), c.error) << c.pages;
    EXPECT_EQ(emsAllocate(c.pages), -1);
    uint16_t freePages = 0, total = 0;
    counts(&freePages, &total);
    EXPECT_EQ(freePages, 6);
    EXPECT_EQ(total, 16);
  }
  EXPECT_GT(emsAllocate(6), 0) << "exactly what is left still fits";
}

TEST_F(Ems, HandlesRunOut) {
  // 4800 KB make 300 pages, so handles run out before pages do: 254 allocations plus the system's
  // handle.
  machine::Machine big(withEms(16 * 300));
  platformAttach(&big);
  for (int i = 1; i < 255; ++i) ASSERT_EQ(emsAllocate(1), i);
  EXPECT_EQ(ems(0x4300, 1).ah(), 0x85);
}

TEST_F(Ems, MappingShowsLogicalPagesThroughTheFrameWithoutCopying) {
  const int h = emsAllocate(3);
  ASSERT_GT(h, 0);
  for (uint16_t logical = 0; logical < 3; ++logical) {
    emsMap(0, logical, h);
    uint8_t* p = farPointer(kFrame, 0);
    ASSERT_NE(p, nullptr);
    std::memset(p, 0x10 + logical, 16384);
  }
  // The same logical page seen in two slots is one piece of memory.
  emsMap(1, 2, h);
  emsMap(3, 2, h);
  // Writes the last byte of logical page 2 through slot 1; reading it through slot 3 shows that
  // both slots share the memory.
  pokeByte(0xD400, 0x3FFF, 0xAB);
  EXPECT_EQ(peekByte(0xDC00, 0x3FFF), 0xAB);
  for (uint16_t logical = 0; logical < 3; ++logical) {
    emsMap(2, logical, h);
    EXPECT_EQ(peekByte(0xD800, 0), 0x10 + logical);
    EXPECT_EQ(peekByte(0xD800, 0x2001), 0x10 + logical);
  }
  // The loop ended with logical page 2 in this slot, so the byte written through slot 1 must show
  // up here.
  EXPECT_EQ(peekByte(0xD800, 0x3FFF), 0xAB);
  // A row pointer reaches across all four 4 KB pieces of the slot.
  EXPECT_EQ(farPointer(0xD800, 0) + 0x3FFF, farPointer(0xD800, 0x3FFF));
}

TEST_F(Ems, MapErrorsAndUnmap) {
  const int h = emsAllocate(2);
  struct Case {
    uint16_t ax, bx, dx;
    uint8_t error;
  } cases[] = {
      {0x4400, 2, uint16_t(h), 0x8A},   // logical page beyond the handle
      {0x4404, 0, uint16_t(h), 0x8B},   // physical page beyond the frame
      {0x4400, 0, 77, 0x83},            // no such handle
      {0x4400, 0, 0x1000, 0x83},
  };
  // The low byte of AX is the physical slot, 0 to 3, BX the logical page and DX the handle; h has
  // logical pages 0 and 1.
  for (const Case& c : cases) EXPECT_EQ(ems(c.ax, c.bx, c.dx).ah(), c.error) << c.ax << " " << c.bx;
  emsMap(0, 1, h);
  pokeByte(kFrame, 0, 0x5A);
  // Logical page FFFFh unmaps the slot. The page keeps its contents, as mapping it again shows.
  EXPECT_EQ(ems(0x4400, 0xFFFF, uint16_t(h)).ah(), 0);
  EXPECT_EQ(farPointer(kFrame, 0), nullptr) << "an unmapped slot holds no memory";
  emsMap(0, 1, h);
  EXPECT_EQ(peekByte(kFrame, 0), 0x5A);
}

TEST_F(Ems, FreeingAHandleTakesItsPagesOutOfTheFrame) {
  const int h = emsAllocate(1);
  emsMap(0, 0, h);
  pokeByte(kFrame, 0, 0x77);
  emsFree(h);
  // Freeing must also empty the slot, or the frame would still reach pages that no longer belong
  // to a handle.
  EXPECT_EQ(farPointer(kFrame, 0), nullptr);
  EXPECT_EQ(ems(0x4500, 0, uint16_t(h)).ah(), 0x83) << "twice is a bad handle";
}

TEST_F(Ems, UnknownFunctionsAreRefused) {
  EXPECT_EQ(ems(0x7000).ah(), 0x84);
  // Function 58h exists but subfunction 2 does not, which gives 8Fh rather than the 84h of an
  // unknown function.
  EXPECT_EQ(ems(0x5802).ah(), 0x8F);
}

TEST_F(Ems, MappableListNamesTheFourFrameSlots) {
  // The list passes through a DOS block, which must be given back.
  const auto largestFree = [] { return testing_host::intCall(0x21, 0x4800, 0xFFFF).bx; };
  const uint16_t before = largestFree();
  ASSERT_EQ(emsMappableCount(), 4);
  uint8_t list[16] = {};
  emsMappableList(list);
  const uint16_t expected[] = {0xD000, 0, 0xD400, 1, 0xD800, 2, 0xDC00, 3};
  // An entry is two little-endian words, the slot's segment and its physical page number, so four
  // entries fill the 16 bytes.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(list[i * 2] | list[i * 2 + 1] << 8, expected[i]) << i;
  EXPECT_EQ(largestFree(), before);
}

TEST(EmsAbsent, NoManagerMeansVersionZeroAndNoAnswers) {
  machine::Machine m(withEms(0));
  platformAttach(&m);
  EXPECT_EQ(emsDetect(), 0);
  EXPECT_EQ(emsPageFrame(), 0) << "the IRET leaves AH = 41h";
  EXPECT_EQ(emsAllocate(1), -1);
  EXPECT_EQ(emsMappableCount(), 0);
  // Starting values that no real answer would give here, so the checks show that the outputs were
  // left alone.
  uint16_t freePages = 99, total = 99;
  emsPageCounts(&freePages, &total);
  EXPECT_EQ(freePages, 99);
  EXPECT_EQ(total, 99);
}

TEST(EmsAbsent, DeviceNameAloneIsNotEnough) {
  // Something answers INT 67h but is no manager: the name check fails first.
  machine::Machine m(withEms(0));
  platformAttach(&m);
  int calls = 0;
  // Answers every call with AX = 0, which would pass for success if detection relied on the
  // interrupt alone.
  const FarPtr fake = makeFarRoutine([&](Regs& r) {
    ++calls;
    r.ax = 0;
  });
  pokeWord(0, 0x67 * 4, fake.off);
  pokeWord(0, 0x67 * 4 + 2, fake.seg);
  EXPECT_EQ(emsDetect(), 0);
  EXPECT_EQ(calls, 0);
}

}  // namespace
