// Banked screens on a card with one window: rows that straddle two banks read as one run
// in the spare bank and go home when another bank is selected, leaving every bank as it
// was apart from the row's new bytes; the pointer catches up after a switch; the pointer's
// interrupt-time drawing gets its plane and bank selection back.
#include <gtest/gtest.h>

#include "display/adapter_state.h"
#include "display/bank_select.h"
#include "display/mode_set.h"
#include "display/screen_setup.h"
#include "display/screen_state.h"
#include "display/vga_io.h"
#include "raster/raster_address.h"
#include "raster/raster_draw.h"
#include "unit/display_test_support.h"

namespace displaytest {
namespace {

struct DisplayBanks : ::testing::Test {
  FakeVesa vesa;
  DisplayRig rig{&vesa};

  void setFormat(int format) {
    vesa.playBanks = true;
    ASSERT_EQ(modeSet(format), 1);
    screenSetup(format);
    for (size_t i = 0; i < vesa.banks.size(); ++i) vesa.banks[i] = uint8_t(i * 7 + (i >> 16) * 31);
    rig.m->memory().writeBlock(0xA0000, vesa.banks.data() + size_t(vesa.mapped) * kBank, kBank);
  }
  uint8_t windowByte(uint32_t off) { return peekByte(0xA000, uint16_t(off)); }
};

struct StraddleCase {
  int format;
  int row;
};

TEST_F(DisplayBanks, StraddlingRowsReadAsOneRunAndGoHome) {
  const StraddleCase cases[] = {{21, 81}, {21, 573}, {18, 102}, {18, 204}, {18, 307}, {19, 409}};
  for (const StraddleCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "format " << c.format << " row " << c.row);
    setFormat(c.format);
    Raster& screen = screenState.screen;
    const uint32_t rowBytes = screen.rowBytes;
    const uint32_t start = uint32_t(c.row) * rowBytes;
    const std::vector<uint8_t> before = videoMemory(*rig.m, vesa);

    const FarPtr at = rowAddress(screen, c.row, 0);
    ASSERT_EQ(adapterSelection.currentBank, (start >> 16) | 0x80);
    EXPECT_EQ(at.off, uint16_t(start));
    for (uint32_t i = 0; i < rowBytes; ++i)
      ASSERT_EQ(windowByte(at.off + i), before[start + i]) << "byte " << i;

    spanFill(screen, 0, int(rowBytes) - 1, c.row, colourPattern[0x5A]);
    EXPECT_EQ(getPixel(screen, 3, c.row - 1), before[start - rowBytes + 3]);  // leaves the row
    EXPECT_EQ(adapterSelection.displayLock, 0);

    std::vector<uint8_t> expected = before;
    std::fill(expected.begin() + start, expected.begin() + start + rowBytes, uint8_t(0x5A));
    const std::vector<uint8_t> after = videoMemory(*rig.m, vesa);
    // The spare bank's end is no pixel of the screen: it may keep the row's first part.
    const uint32_t screenEnd = rowBytes * uint32_t(screen.bounds.h);
    const uint32_t spareStart = uint32_t(bankParams.spareBank) * kBank;
    for (uint32_t i = 0; i < 16 * kBank; ++i) {
      if (i >= spareStart && i < spareStart + kBank && i >= screenEnd) continue;
      ASSERT_EQ(after[i], expected[i]) << "bank " << i / kBank << " offset " << i % kBank;
    }
  }
}

TEST_F(DisplayBanks, EightHundredByteRowKeeps736BytesBelowTheBoundary) {
  setFormat(21);
  Raster& screen = screenState.screen;
  spanFill(screen, 0, 799, 81, colourPattern[0x11]);
  bankSelect(0);
  EXPECT_EQ(windowByte(64800 + 735), 0x11);
  bankSelect(1);
  EXPECT_EQ(windowByte(63), 0x11);
  EXPECT_NE(windowByte(64), 0x11);
}

int redraws = 0;
bool pointerOff = false;

TEST_F(DisplayBanks, PointerThatMovedDuringASwitchIsRedrawnAfterIt) {
  setFormat(19);
  redraws = 0;
  pointerOff = false;
  displayPointerHooks.redraw = [] { ++redraws; };
  displayPointerHooks.suppressed = [] { return pointerOff; };
  adapterSelection.pointerMovedWhileLocked = 1;
  pointerOff = true;
  bankSelect(1);
  EXPECT_EQ(redraws, 0);
  EXPECT_EQ(adapterSelection.pointerMovedWhileLocked, 1);
  pointerOff = false;
  bankSelect(2);
  EXPECT_EQ(redraws, 1);
  EXPECT_EQ(adapterSelection.pointerMovedWhileLocked, 0);
  bankSelect(3);
  EXPECT_EQ(redraws, 1);
}

TEST_F(DisplayBanks, PointerDrawingGetsTheTaskBankBack) {
  setFormat(19);
  bankSelect(2);
  adapterStateSave();
  bankSelect(4);  // the pointer draws lower down
  adapterStateRestore();
  EXPECT_EQ(adapterSelection.currentBank, 2);
  EXPECT_EQ(vesa.mapped, 2);
}

struct DisplayPlanes : ::testing::Test {
  DisplayRig rig;
  uint8_t mapMask() { return indexedRead(kPortSeqIndex, SR_MAP_MASK); }
};

TEST_F(DisplayPlanes, PlaneSelectionIsRecordedAndPutBackAfterThePointer) {
  screenSetup(7);
  selectPlane(screenState.screen, 2);
  EXPECT_EQ(adapterSelection.planeSelection.mapMask, 4);
  EXPECT_EQ(adapterSelection.planeSelection.readMap, 2);
  EXPECT_EQ(mapMask(), 4);
  EXPECT_EQ(gcRead(GC_READ_MAP), 2);
  gcWrite(GC_MODE, 2);
  gcWrite(GC_BIT_MASK, 0x0F);
  adapterStateSave();
  EXPECT_EQ(mapMask(), 0x0F);
  EXPECT_EQ(gcRead(GC_MODE), 0);
  EXPECT_EQ(gcRead(GC_BIT_MASK), 0xFF);
  adapterStateRestore();
  EXPECT_EQ(mapMask(), 4);
  EXPECT_EQ(gcRead(GC_READ_MAP), 2);
  EXPECT_EQ(adapterSelection.planeSelection.mapMask, 4);
}

}  // namespace
}  // namespace displaytest
