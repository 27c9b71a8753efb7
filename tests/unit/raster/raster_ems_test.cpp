// The expanded-memory slot table: which window of a driver is used, groups of slots, the
// handle exchange and the page copy that the spare page relies on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ems.h"
#include "raster/ems_placement.h"
#include "raster/raster_address.h"
#include "raster_test_support.h"

namespace {

using rastertest::MachineRig;

// Covers expanded memory in two stages. The table-driven part hands emsChooseWindow a driver's
// version, page frame and page list, and checks which window it settles on. The fixture part works
// on a live machine, where rasters share the window slots and their pixels are read back after
// handles are exchanged or pages copied. Those checks depend on which block is mapped at the time,
// so mapRow is called first to bring a chosen row into the window.
struct WindowCase {
  const char* name;
  uint8_t version;
  uint16_t frame;
  std::vector<uint16_t> list;  // (segment, physical page) pairs
  // When usable is false the remaining fields are not compared.
  bool usable, fourPagesOnly;
  uint16_t firstPhysical, firstSegment;
};

class EmsWindowChoice : public ::testing::TestWithParam<WindowCase> {};

TEST_P(EmsWindowChoice, TheWindowOfTheDriver) {
  const WindowCase& c = GetParam();
  // The list is flat, two words for each page, so the page count is half its size.
  const EmsWindow w = emsChooseWindow(c.version, c.frame, c.list.data(), int(c.list.size() / 2));
  EXPECT_EQ(w.usable, c.usable);
  if (!c.usable) return;
  EXPECT_EQ(w.fourPagesOnly, c.fourPagesOnly);
  EXPECT_EQ(w.firstPhysicalPage, c.firstPhysical);
  EXPECT_EQ(w.segments[0], c.firstSegment);
}

std::vector<uint16_t> pages(uint16_t segment, uint16_t physical, int count) {
  std::vector<uint16_t> list;
  for (int k = 0; k < count; ++k) {
    // A 16 KB page is 0x400 paragraphs: pages(0xD000, 0, 4) gives D000, D400, D800 and DC00 with
    // physical pages 0 to 3.
    list.push_back(uint16_t(segment + k * 0x400));
    list.push_back(uint16_t(physical + k));
  }
  return list;
}

std::vector<uint16_t> joined(std::vector<uint16_t> a, const std::vector<uint16_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Versions have the major number in the high digit, so 0x32 is 3.2. The last case lists 4 + 61 =
// 65 pages and is refused although its first four alone would make a window.
const WindowCase kWindowCases[] = {
    {"TooOld", 0x31, 0xD000, {}, false, false, 0, 0},
    {"Version32UsesTheFrame", 0x32, 0xE000, {}, true, false, 0, 0xE000},
    {"Version32WithoutAFrame", 0x32, 0, {}, false, false, 0, 0},
    {"Version40TheFrame", 0x40, 0xD000, pages(0xD000, 0, 4), true, false, 0, 0xD000},
    // Pages below A000 come first in the list; the window is the four at or above it.
    {"Version40AfterConventionalPages", 0x40, 0xD000, joined(pages(0x4000, 4, 24), pages(0xC000, 0, 4)), true,
     false, 0, 0xC000},
    {"Version40FourPagesOnly", 0x40, 0, {0x6000, 0, 0x7000, 1, 0x8000, 2, 0x9000, 3}, true, true, 0, 0x6000},
    {"Version40NoWindow", 0x40, 0, pages(0x5000, 0, 5), false, false, 0, 0},
    {"Version40TooManyPages", 0x40, 0xD000, joined(pages(0xD000, 0, 4), pages(0x1000, 4, 61)), false, false, 0, 0},
};
std::string windowCaseName(const ::testing::TestParamInfo<WindowCase>& info) { return info.param.name; }
INSTANTIATE_TEST_SUITE_P(Ems, EmsWindowChoice, ::testing::ValuesIn(kWindowCases), windowCaseName);

class EmsSlotTable : public ::testing::Test {
 protected:
  EmsSlotTable() : rig(rastertest::kLayouts[3]) { rasterPlacement.emsPlacement = true; }
  // This body runs before the members are destroyed, so the rasters are freed while rig still
  // exists.
  ~EmsSlotTable() override {
    rasterFree(&a);
    rasterFree(&b);
  }
  MachineRig rig;
  Raster a, b;
};

TEST_F(EmsSlotTable, TheMachineDriverGivesItsFrame) {
  EXPECT_TRUE(expandedMemory.emsActive);
  EXPECT_FALSE(expandedMemory.emsFourPagesOnly);
  EXPECT_EQ(expandedMemory.slots[0].segment, 0xD000);
  EXPECT_EQ(expandedMemory.slots[3].segment, 0xDC00);
  emsRelease();
  EXPECT_FALSE(expandedMemory.emsActive);
  EXPECT_EQ(rasterPlacement.emsAllocate, nullptr);
}

TEST_F(EmsSlotTable, ExchangedHandlesSwapThePixelsAndCopiedPagesDuplicateThem) {
  // Two blocks: logical pages 0-3 under one handle, mapped into slots 0 and 1.
  ASSERT_EQ(rasterAllocate(a, 1, 320, 200, true, true, false), 0);
  ASSERT_EQ(expandedMemory.slots[0].pages, 4);
  rasterFill(a, 1);
  // A block holds 32768 / 320 = 102 rows, so row 150 brings the second block into the window. The
  // exchange must then change the pages that are already showing.
  mapRow(a, 150);
  int16_t other = int16_t(emsAllocate(4));
  ASSERT_GE(other, 0);
  // The variable receives the handle the raster had, which is why the same call again undoes the
  // exchange.
  emsExchangeHandle(a, other);
  EXPECT_NE(getPixel(a, 0, 150), 1) << "the other handle's pages show";
  rasterFill(a, 2);
  emsExchangeHandle(a, other);
  EXPECT_EQ(getPixel(a, 0, 150), 1);
  EXPECT_EQ(getPixel(a, 319, 0), 1);

  // Copies the pages of a, all 1s, over the other handle's 2s; the next exchange makes the copy
  // visible.
  emsCopyPages(a, other);
  emsExchangeHandle(a, other);
  EXPECT_EQ(getPixel(a, 0, 0), 1) << "the copy replaced the 2s";
  EXPECT_EQ(getPixel(a, 319, 199), 1);
  // Gives a its own handle back, so that the test frees the extra one and the fixture the
  // original.
  emsExchangeHandle(a, other);
  emsFree(other);
}

TEST_F(EmsSlotTable, ACopyThroughTheWindowLeavesOtherGroupsMapped) {
  // a in slots 0-1 (the copy's two windows), b in slot 2.
  ASSERT_EQ(rasterAllocate(a, 1, 320, 200, true, true, false), 0);
  ASSERT_EQ(rasterAllocate(b, 1, 100, 100, true, true, false), 0);
  ASSERT_EQ(expandedMemory.slots[2].count, 1);
  rasterFill(a, 7);
  rasterFill(b, 9);
  // Leaves the second block of a showing, so a copy that restored slots 0 and 1 to the wrong pages
  // would be noticed.
  mapRow(a, 150);
  const int16_t other = int16_t(emsAllocate(4));
  emsCopyPages(b, other);
  EXPECT_EQ(getPixel(a, 10, 150), 7) << "slots 0 and 1 show a's block again";
  EXPECT_EQ(getPixel(b, 99, 99), 9);
  emsFree(other);
}

}  // namespace
