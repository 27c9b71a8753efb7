// The VESA path: how a mode's windows are used for banks, the mode numbers asked for, and
// the window positions every bank selection programs.
#include <gtest/gtest.h>

#include "display/bank_select.h"
#include "display/mode_set.h"
#include "display/screen_geometry.h"
#include "display/screen_setup.h"
#include "display/screen_state.h"
#include "display/svga_cards.h"
#include "display/vesa_windows.h"
#include "unit/display_test_support.h"

namespace displaytest {
namespace {

// The exists bit is part of all three, so an attribute byte of 0 in the table stands for a window
// the card does not have.
constexpr uint8_t RW = WIN_EXISTS | WIN_READABLE | WIN_WRITABLE;
constexpr uint8_t RO = WIN_EXISTS | WIN_READABLE;
constexpr uint8_t WO = WIN_EXISTS | WIN_WRITABLE;
using A = VesaArrangement;

// One mode's window description and what should be made of it. For a mode that is not usable the
// last three fields are only fillers and are not compared.
struct WindowsCase {
  const char* name;
  VesaModeInfo info;
  bool usable;
  uint16_t factor;
  A arrangement;
  uint8_t readWindow;
};

// The factor is the number of window positions in a 64 KB bank, 64 / granularity: 4 gives 16, 16
// gives 4. A granularity of 48, 0 or 128 has no whole factor and is refused. Separate read and
// write windows are accepted only if each covers 64 KB at A000 and each does just one of the two
// jobs.
const WindowsCase kWindows[] = {
    {"OneWindow64", {0, RW, 0, 64, 64, 0xA000, 0}, true, 1, A::OneWindow, 0},
    {"OneWindowGranularity4", {0, RW, 0, 4, 64, 0xA000, 0}, true, 16, A::OneWindow, 0},
    {"Granularity48", {0, RW, 0, 48, 64, 0xA000, 0}, false, 0, A::OneWindow, 0},
    {"Granularity0", {0, RW, 0, 0, 64, 0xA000, 0}, false, 0, A::OneWindow, 0},
    {"Granularity128", {0, RW, 0, 128, 64, 0xA000, 0}, false, 0, A::OneWindow, 0},
    {"NoWindowA", {0, 0, RW, 64, 64, 0xA000, 0xA000}, false, 0, A::OneWindow, 0},
    {"TwoHalves", {0, RW, RW, 4, 32, 0xA000, 0xA800}, true, 16, A::TwoHalves, 0},
    {"TwoHalvesGranularity32", {0, RW, RW, 32, 32, 0xA000, 0xA800}, true, 2, A::TwoHalves, 0},
    // Positions of 64 KB could not put window B on the bank's second half.
    {"TwoHalvesGranularity64", {0, RW, RW, 64, 32, 0xA000, 0xA800}, false, 0, A::TwoHalves, 0},
    {"TwoHalvesWithoutB", {0, RW, 0, 4, 32, 0xA000, 0xA800}, false, 0, A::TwoHalves, 0},
    {"TwoHalvesBReadOnly", {0, RW, RO, 4, 32, 0xA000, 0xA800}, false, 0, A::TwoHalves, 0},
    {"TwoHalvesBAtB000", {0, RW, RW, 4, 32, 0xA000, 0xB000}, false, 0, A::TwoHalves, 0},
    {"OneWindowAtB000", {0, RW, 0, 64, 64, 0xB000, 0}, false, 0, A::TwoHalves, 0},
    {"AReadsBWrites", {0, RO, WO, 64, 64, 0xA000, 0xA000}, true, 1, A::ReadAndWrite, 0},
    {"BReadsAWrites", {0, WO, RO, 16, 64, 0xA000, 0xA000}, true, 4, A::ReadAndWrite, 1},
    {"BothReadOnly", {0, RO, RO, 64, 64, 0xA000, 0xA000}, false, 0, A::ReadAndWrite, 0},
    {"SplitButBReadsToo", {0, RO, RW, 64, 64, 0xA000, 0xA000}, false, 0, A::ReadAndWrite, 0},
    {"SplitBElsewhere", {0, RO, WO, 64, 64, 0xA000, 0xB000}, false, 0, A::ReadAndWrite, 0},
    {"Split32KB", {0, RO, WO, 64, 32, 0xA000, 0xA000}, false, 0, A::ReadAndWrite, 0},
};

class DisplayVesaWindows : public ::testing::TestWithParam<WindowsCase> {};

TEST_P(DisplayVesaWindows, ArrangementFromModeInformation) {
  const WindowsCase& c = GetParam();
  VesaWindows w;
  ASSERT_EQ(vesaWindowsFor(c.info, w), c.usable);
  if (!c.usable) return;
  EXPECT_EQ(w.factor, c.factor);
  EXPECT_EQ(w.arrangement, c.arrangement);
  EXPECT_EQ(w.readWindow, c.readWindow);
}

// The case names become part of the test names, where GoogleTest takes only letters, digits and
// underscores and wants each one unique.
INSTANTIATE_TEST_SUITE_P(Display, DisplayVesaWindows, ::testing::ValuesIn(kWindows),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(DisplayVesaRecord, FieldsAreLittleEndianFromTheStart) {
  // Windows A and B get different attributes and segments, so a parser that mixed them up would be
  // noticed. The bytes 0x40, 0x00 read as 64 and 0x00, 0xA8 as 0xA800.
  const uint8_t record[12] = {0x9B, 0x00, 0x07, 0x03, 0x04, 0x00,
                              0x40, 0x00, 0x00, 0xA0, 0x00, 0xA8};
  const VesaModeInfo m = vesaParseModeInfo(record);
  EXPECT_EQ(m.modeAttributes, 0x9B);
  EXPECT_EQ(m.winAAttributes, 0x07);
  EXPECT_EQ(m.winBAttributes, 0x03);
  EXPECT_EQ(m.winGranularity, 4);
  EXPECT_EQ(m.winSize, 64);
  EXPECT_EQ(m.winASegment, 0xA000);
  EXPECT_EQ(m.winBSegment, 0xA800);
}

// The order of the members matters: the rig's interrupt handler keeps a reference to vesa, so vesa
// must be built before the rig and destroyed after it.
struct DisplayVesa : ::testing::Test {
  FakeVesa vesa;
  DisplayRig rig{&vesa};

  // The mode set and the screen of a format, with the log cleared for what follows.
  void setFormat(int format) {
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(modeSet(format), 1);
    screenSetup(format);
    vesa.windows.clear();
  }
};

TEST_F(DisplayVesa, ModeNumbersOfTheExtraVgaFormats) {
  const int formats[] = {17, 18, 19, 20, 21, 22, 23, 24};
  // Two pairs of formats share a mode number: 17 and 23 use 0x102, 20 and 24 use 0x104.
  const uint16_t modes[] = {0x102, 0x100, 0x101, 0x104, 0x103, 0x105, 0x102, 0x104};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(modeSet(formats[i]), 1) << formats[i];
  EXPECT_EQ(vesa.modesSet, std::vector<uint16_t>(modes, modes + 8));
  EXPECT_EQ(memoryCheck(FMT_SVGA_1024x768), 1);
}

TEST_F(DisplayVesa, FailuresOfTheVesaBios) {
  vesa.answerSetMode = false;
  EXPECT_EQ(modeSet(FMT_SVGA_640x480), 0);
  vesa.answerSetMode = true;
  // A window that moves in steps of 48 KB cannot be put on every 64 KB boundary, so modeSet has to
  // fail although the BIOS accepts the mode.
  vesa.info.winGranularity = 48;
  EXPECT_EQ(modeSet(FMT_SVGA_640x480), 0);
  vesa.info.winGranularity = 64;
  svgaCard = 8;  // a card of its own: no driver for it yet
  EXPECT_EQ(modeSet(FMT_SVGA_640x480), 0);
  // The fake logs a mode number before it answers, so the refused request counts too; the three
  // failed calls made two requests in all.
  EXPECT_EQ(vesa.modesSet.size(), 2u);
}

TEST_F(DisplayVesa, GranularityOf4KbPutsBank3AtPosition48) {
  vesa.info.winGranularity = 4;
  setFormat(FMT_SVGA_640x480);
  bankSelect(3);
  // The factor is 64 / 4 = 16, and bank 3 begins at position 3 * 16 = 48.
  EXPECT_EQ(vesa.windows, (std::vector<WindowSet>{{0, 48}}));
  bankSelect(3);  // already mapped
  EXPECT_EQ(vesa.windows.size(), 1u);
  EXPECT_EQ(adapterSelection.currentBank, 3);
  EXPECT_EQ(adapterSelection.displayLock, 0);
}

TEST_F(DisplayVesa, TwoHalfWindowsShowBothHalvesOfTheBank) {
  vesa.info = VesaModeInfo{0x1B, RW, RW, 4, 32, 0xA000, 0xA800};
  setFormat(FMT_SVGA_1024x768);
  bankSelect(2);
  // With a factor of 16, bank 2 begins at position 32. Window B shows the second half, 32 KB or 8
  // positions further on, so it goes to 40.
  EXPECT_EQ(vesa.windows, (std::vector<WindowSet>{{0, 32}, {1, 40}}));
}

TEST_F(DisplayVesa, SeparateWindowsMapTogetherOrOneAtATime) {
  vesa.info = VesaModeInfo{0x1B, WO, RO, 64, 64, 0xA000, 0xA000};  // B reads
  setFormat(FMT_SVGA_1024x768);
  bankSelect(5);
  bankSelectRead(2);
  bankSelectWrite(4);
  // Window 0 is A, which writes, and window 1 is B, which reads. Selecting bank 5 moves both;
  // after that the read selection moves only B and the write selection only A.
  EXPECT_EQ(vesa.windows, (std::vector<WindowSet>{{0, 5}, {1, 5}, {1, 2}, {0, 4}}));
  // The next bankSelect maps both windows again, even for the bank it had before.
  bankSelect(5);
  // Four settings so far and two more make six. The usual shortcut for a bank that is already
  // mapped must not apply here, since the windows were moved apart in between.
  EXPECT_EQ(vesa.windows.size(), 6u);
}

TEST_F(DisplayVesa, OtherScreensHaveNoBanks) {
  setFormat(FMT_SVGA_800x600x16);  // 60000 bytes a plane: one bank
  // The selectors are called directly, past the empty hook, and still must not program a window on
  // a screen without banks.
  bankSelect(1);
  bankSelectRead(1);
  EXPECT_TRUE(vesa.windows.empty());
  EXPECT_EQ(rasterAdapterHooks.bankSelect, nullptr);
}

}  // namespace
}  // namespace displaytest
