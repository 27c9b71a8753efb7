// The palette requester in the requester rig (640 x 480, 16 colours on the DAC): its
// gadgets by number, the sliders, keys and picking, the operations, and what OK, Cancel
// and the page switch leave in the palette, the ranges and the hardware.
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "display/colour_cycling.h"
#include "display/cycle_ranges.h"
#include "display/gradient_settings.h"
#include "display/interface_draw.h"
#include "display/palette_commands.h"
#include "display/palette_slots.h"
#include "page/page_document.h"
#include "requesters/dialogs/colour_model.h"
#include "requesters/dialogs/palette_pages.h"
#include "requesters/dialogs/palette_requester.h"
#include "unit/requester_test_support.h"

namespace reqtest {
namespace {

using Palette = std::array<PaletteEntry, PALETTE_SIZE>;
using Ranges = std::array<CycleRange, CYCLE_RANGE_COUNT>;

// The fixture points the palette code at the picture's palette and puts the defaults in it, so the
// tests can count on colour 1 being 0x0000AA and range 0 being 1..3. The requester's own state is
// cleared too, because it outlives a closing.
struct PaletteRequester : RequesterRig {
  PaletteRequester() {
    pageDocumentReset();
    paletteAttach(picture.palette);
    paletteHardwareInit(PALETTE_VGA);
    paletteSlotsCreate(picture.palette);
    paletteInstallDefault(picture.palette);
    paletteEdit = PaletteEdit{};
    gradientSettings = GradientSettings{};
  }
  ~PaletteRequester() override {
    screenState.format = FMT_VGA_640x480;
    paletteSlotsDelete();
    paletteState = PaletteState{};
    gradientSettings = GradientSettings{};
  }

  // False when the script ran out with the requester still open.
  bool run(bool gradient) {
    try {
      paletteRequester(gradient);
      return true;
    } catch (const OutOfSteps&) {
      // The exception skips the requester's own closing, so the interrupts and any requesters
      // still open are put right here before the next test.
      interruptsRestore(true);
      while (requesterDepth() > 0) requesterClose();
      return false;
    }
  }

  // The DAC takes the index at 0x3C7 and then hands out red, green and blue in turn at 0x3C9, so
  // the three reads must follow the write directly. Components are 6 bits wide: 0xAA reads as 0xAA
  // >> 2 = 0x2A.
  PaletteEntry dac(int index) {
    m->portOut(0x3C7, uint8_t(index));
    PaletteEntry c = 0;
    for (int k = 0; k < 3; ++k) c = c << 8 | m->portIn(0x3C9);
    return c;
  }
  std::vector<PaletteEntry> dacs() {
    std::vector<PaletteEntry> all;
    for (int i = 0; i < 16; ++i) all.push_back(dac(i));
    return all;
  }
  static Palette palette() {
    Palette p;
    std::memcpy(p.data(), picture.palette, sizeof(PaletteEntry) * PALETTE_SIZE);
    return p;
  }
  static Ranges ranges() {
    Ranges r;
    std::memcpy(r.data(), paletteState.cycleRanges, sizeof(CycleRange) * CYCLE_RANGE_COUNT);
    return r;
  }

  // Script steps on the open requester.
  void clickCell(int colour) {
    // Scripts are written before the requester opens, so the place of a cell is worked out when
    // the step runs, not when it is queued.
    click([colour] {
      const Rect c = gridCell(paletteGrid(), colour);
      return inside(c.x + c.w / 2, c.y + c.h / 2);
    });
  }
  // The right (up) or left (down) arrow of a slider.
  void clickArrow(int number, bool up) {
    click([number, up] {
      // The gadget is looked up while the step runs because the pages share numbers: 16 is a
      // slider on the palette page and a toggle on the gradient page.
      const SliderFields& s = gadgetByNumber(number)->slider;
      const Rect& a = up ? s.arrowUp : s.arrowDown;
      return inside(a.x + a.w / 2, a.y + a.h / 2);
    });
  }
  void clickGadget(int number) {
    click([number] { return centreOf(number); });
  }
  void enter() { key(0x0D, kScanEnter); }
  void esc() { key(0x1B, kScanEsc); }
};

std::string textOf(const Gadget& g) {
  switch (g.kind) {
    case GK_BUTTON: return std::string("[") + g.button.text + "]";
    case GK_RADIO:
    case GK_CHECK: return std::string("(") + g.toggle.text + ")";
    case GK_LABEL: return g.label.text;
    case GK_SLIDER:
      return "slider " + std::to_string(g.w) + "x" + std::to_string(g.h) + " step " +
             std::to_string(g.slider.step) + " 0.." + std::to_string(g.slider.maximum);
    case GK_RULE: return "rule";
    case GK_SPACE: return "space " + std::to_string(g.w) + "x" + std::to_string(g.h);
    default: return "?";
  }
}

// Every numbered gadget from 1, "|" between.
std::string gadgets() {
  std::string out;
  // The list ends at the first number without a gadget, so a gap in the numbering would show as a
  // shortened list.
  for (int n = 1; const Gadget* g = gadgetByNumber(n); ++n) out += (n > 1 ? "|" : "") + textOf(*g);
  return out;
}

TEST_F(PaletteRequester, PagesHoldTheirGadgetsInNumberOrder) {
  std::string colours, ranges;
  then([&] { colours = gadgets(); });
  key('g');
  then([&] { ranges = gadgets(); });
  esc();
  ASSERT_TRUE(run(false));
  // 16 colours: 4 x 4 cells of 16 x 16, 20 apart, and 4 pixels round them.
  EXPECT_EQ(colours,
            "[OK]|[cANCEl]|[uNDo]|[\x1AgRADIENt]|[]|[sWAp]|[cOPy]|[sPREAd]|space 84x72|rule|"
            " 67|  0|  0|"
            "slider 101x11 step 4 0..255|slider 101x11 step 4 0..255|slider 101x11 step 4 0..255|"
            "B|G|R|(HSV  )|(RGB)");
  EXPECT_EQ(ranges,
            "[OK]|[cANCEl]|[uNDo]|[\x1ApALETTe]|[]|[sWAP-G]|[cOPY-G]|[bUILd]|space 84x72|rule|"
            "slider 70x11 step 1 0..64|  0|cYCLINg sPEEd:|rule|"
            "slider 70x11 step 1 0..64|( )|gRAD. sPATTEr:|rule|"
            "slider 53x11 step 1 0..15|  1|space 76x10|(\x19)|(\x18)");
}

TEST_F(PaletteRequester, TitleBarShowsTheCurrentColourOnThePalettePageOnly) {
  RequesterColours colours, afterWhite, gradient;
  then([&] { colours = requesterColours; });
  clickCell(15);
  then([&] { afterWhite = requesterColours; });
  key('g');
  then([&] { gradient = requesterColours; });
  esc();
  ASSERT_TRUE(run(false));
  EXPECT_EQ(colours.titleBar, 1);
  EXPECT_EQ(colours.titleText, 15) << "white differs more from blue than black does";
  EXPECT_EQ(afterWhite.titleBar, 15);
  EXPECT_EQ(afterWhite.titleText, 0);
  EXPECT_EQ(gradient.titleBar, 0);
  EXPECT_EQ(requesterColours.titleBar, 0);
  // After closing, the title colours no longer follow the palette, so a later requester does not
  // start with the last colour picked.
  EXPECT_EQ(requesterColours.titleText, -1);
}

TEST_F(PaletteRequester, SliderStepsTheColourInTheHardwareAndOkInstallsIt) {
  PaletteEntry during = 0;
  std::string percent;
  // Gadget 16 is the red slider and 13 its percentage. One click adds the step of 4 to red 0, and
  // 4 of 255 is 1.6 per cent, shown as 2.
  clickArrow(16, true);
  then([&] {
    during = dac(1);
    percent = gadgetByNumber(13)->label.text;
  });
  enter();
  ASSERT_TRUE(run(false));
  EXPECT_EQ(during, 0x01002Au) << "red 4 shows as the 6-bit 1";
  EXPECT_EQ(percent, "  2");
  // Snapping fills the low two bits here: 4 becomes 7 and 0xAA becomes 0xAB, while green 0 stays
  // 0.
  EXPECT_EQ(picture.palette[1], 0x0700ABu) << "the colour as the hardware shows it";
  EXPECT_EQ(dac(1), 0x01002Au);
}

TEST_F(PaletteRequester, CancelAfterEditsLeavesEverythingAsItWas) {
  const Palette before = palette();
  const Ranges rangesBefore = ranges();
  const std::vector<PaletteEntry> dacBefore = dacs();
  std::vector<PaletteEntry> dacDuring;
  clickArrow(15, true);
  clickArrow(15, true);
  key('s');
  clickCell(9);
  key('r');
  clickCell(14);
  then([&] { dacDuring = dacs(); });
  esc();
  ASSERT_TRUE(run(false));
  // Without this the comparisons below would pass even if the edits had never reached the
  // hardware.
  EXPECT_NE(dacDuring, dacBefore);
  EXPECT_EQ(palette(), before);
  EXPECT_EQ(std::memcmp(ranges().data(), rangesBefore.data(), sizeof(Ranges)), 0);
  EXPECT_EQ(dacs(), dacBefore);
}

TEST_F(PaletteRequester, GradientPageOkSetsTheRangeSeenAtOnceByCycleAndGradients) {
  // The current colour and the picked one become the ends: 4 is made current, key 2 selects the
  // range at index 1, and b with a click on 9 builds 4..9.
  clickCell(4);
  key('2');
  key('b');
  clickCell(9);
  clickArrow(11, true);
  clickArrow(11, true);
  clickGadget(22);
  clickGadget(16);
  clickArrow(15, false);
  enter();
  ASSERT_TRUE(run(true));
  const CycleRange& r = paletteState.cycleRanges[1];
  EXPECT_EQ(r.low, 4);
  EXPECT_EQ(r.high, 9);
  // The slider's value is stored times 256: two clicks up from 0 give 2 << 8 = 512.
  EXPECT_EQ(r.rate, 2 << 8);
  EXPECT_EQ(r.flags, CRF_REVERSE | CRF_NO_DITHER);
  EXPECT_EQ(paletteState.currentRange, 1);
  EXPECT_EQ(gradientSettings.spatter, 7 * kSpatterUnit);
  const CycleSelection s = cycleSelectRange();
  EXPECT_EQ(s.low, 4);
  EXPECT_EQ(s.high, 9);
  EXPECT_EQ(s.direction, -1);
  EXPECT_TRUE(s.noDither);
}

TEST_F(PaletteRequester, CancelOnTheGradientPageKeepsTheSettingsInUse) {
  key('3');
  clickArrow(11, true);
  clickArrow(15, true);
  esc();
  ASSERT_TRUE(run(true));
  EXPECT_EQ(paletteState.currentRange, 0);
  EXPECT_EQ(paletteState.cycleRanges[2].rate, 0);
  EXPECT_EQ(gradientSettings.spatter, 8 * kSpatterUnit);
}

// The page left counts as OK: its edits stay when the other page is cancelled.
TEST_F(PaletteRequester, PageSwitchInstallsThePageLeft) {
  PaletteEntry installed = 0;
  std::vector<PaletteEntry> dacAtSwitch;
  key('s');
  clickCell(2);
  key('g');
  then([&] {
    installed = picture.palette[2];
    dacAtSwitch = dacs();
  });
  clickArrow(11, true);
  esc();
  ASSERT_TRUE(run(false));
  // The exchanged colours are installed unsnapped: blue is still 0xAA, where a slider edit of the
  // same colour gives 0xAB.
  EXPECT_EQ(installed, 0x0000AAu);
  EXPECT_EQ(picture.palette[1], 0x00AA00u);
  EXPECT_EQ(dacs(), dacAtSwitch);
  EXPECT_EQ(paletteState.cycleRanges[0].rate, 0);
}

TEST_F(PaletteRequester, UndoExchangesWithTheStateBeforeTheLastOperation) {
  PaletteEntry afterUndo = 0, afterRedo = 0;
  key('c');
  clickCell(5);
  key('u');
  then([&] { afterUndo = paletteEdit.work.palette[5]; });
  key('u');
  then([&] { afterRedo = paletteEdit.work.palette[5]; });
  enter();
  ASSERT_TRUE(run(false));
  EXPECT_EQ(afterUndo, 0xAA00AAu);
  EXPECT_EQ(afterRedo, 0x0000AAu);
  EXPECT_EQ(picture.palette[5], 0x0000AAu);
}

// A press anywhere but the grid cancels the operation and is then taken as it was: here
// it lands on OK.
TEST_F(PaletteRequester, PickingAnywhereElseCancelsAndPassesThePressOn) {
  const Palette before = palette();
  key('c');
  clickGadget(kPageOk);
  // The script has no Enter or Esc, so a closed requester means that the click on OK both ended
  // the pick and pressed the button.
  ASSERT_TRUE(run(false));
  EXPECT_EQ(palette(), before);
  EXPECT_EQ(requesterDepth(), 0);
}

TEST_F(PaletteRequester, BracketsStepTheCurrentColourRoundTheGrid) {
  std::vector<int> seen;
  auto look = [&] { then([&] { seen.push_back(paletteEdit.current); }); };
  // The requester takes its current colour from the foreground colour, so this must be set before
  // run; from 0 the left bracket goes round to 15.
  picture.foregroundColour = 0;
  key('[');
  look();
  key(']');
  look();
  key(']');
  look();
  esc();
  ASSERT_TRUE(run(false));
  EXPECT_EQ(seen, (std::vector<int>{15, 0, 1}));
}

TEST_F(PaletteRequester, GridPressFollowsThePointerAndOutsideTakesTheScreensColour) {
  std::vector<int> seen;
  moveTo([] {
    const Rect c = gridCell(paletteGrid(), 2);
    return inside(c.x + 3, c.y + 3);
  });
  down();
  moveTo([] {
    const Rect c = gridCell(paletteGrid(), 13);
    return inside(c.x + 3, c.y + 3);
  });
  // The button is still down here, so the 13 shows that the choice moves with the drag and does
  // not wait for the release.
  then([&] { seen.push_back(paletteEdit.current); });
  up();
  then([&] {
    seen.push_back(paletteEdit.current);
    // The fill covers 4..11 both ways, and the later click at 6, 6 is in screen coordinates,
    // outside the requester, so it picks up colour 6 from the pixel.
    drawFill(Rect{4, 4, 8, 8}, 6);
  });
  click([] { return Point{6, 6}; });
  then([&] { seen.push_back(paletteEdit.current); });
  esc();
  ASSERT_TRUE(run(false));
  EXPECT_EQ(seen, (std::vector<int>{13, 13, 6}));
}

TEST_F(PaletteRequester, HsvModelRelabelsTheSlidersAndIsRemembered) {
  std::string names;
  std::array<int, 3> values{};
  PaletteEntry afterStep = 0;
  clickGadget(20);
  then([&] {
    // The numbers run against the reading order: labels 19, 18, 17 go with sliders 16, 15, 14,
    // which are H, S and V in this model.
    for (int n : {19, 18, 17}) names += gadgetByNumber(n)->label.text;
    for (int k = 0; k < 3; ++k) values[size_t(k)] = gadgetByNumber(16 - k)->slider.value;
  });
  clickArrow(14, false);
  then([&] { afterStep = paletteEdit.work.palette[1]; });
  enter();
  ASSERT_TRUE(run(false));
  EXPECT_EQ(names, "HSV");
  const Hsv blue = rgbToHsv(0x0000AA);
  EXPECT_EQ(values, (std::array<int, 3>{hueShown(blue.h), blue.s, blue.v}));
  // The hue slider holds just the shown hue, which is coarser than the real one, so a step of V
  // rebuilds the colour from the rounded hue. V itself goes down by the slider's step of 4.
  EXPECT_EQ(afterStep, hsvToRgb(Hsv{int16_t(hueOfShown(hueShown(blue.h))), blue.s, int16_t(blue.v - 4)}));
  EXPECT_TRUE(paletteEdit.hsv);
  // The second opening has to be in the same test: the fixture's constructor clears the
  // requester's state, so the choice of model could not carry over to another one.
  int shownHsv = -1;
  then([&] { shownHsv = gadgetByNumber(20)->toggle.state; });
  esc();
  ASSERT_TRUE(run(false));
  EXPECT_EQ(shownHsv, 1);
}

TEST_F(PaletteRequester, ArrowKeysMoveTheRangeEndsWithinTheirLimits) {
  std::vector<std::pair<int, int>> seen;
  auto look = [&] {
    then([&] { seen.emplace_back(paletteEdit.work.ranges[0].low, paletteEdit.work.ranges[0].high); });
  };
  // Left and Right move the low end, Down raises the high end and Up lowers it. From 1..3 the
  // second Left stops at 0, Right stops at the high end 3, Down at the last colour 15, and Up at
  // the low end 3.
  for (int k = 0; k < 2; ++k) key(0, kScanLeft);
  look();
  for (int k = 0; k < 5; ++k) key(0, kScanRight);
  look();
  for (int k = 0; k < 20; ++k) key(0, kScanDown);
  look();
  for (int k = 0; k < 20; ++k) key(0, kScanUp);
  look();
  esc();
  ASSERT_TRUE(run(true));
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, 3}, {3, 3}, {3, 15}, {3, 3}}));
}

TEST_F(PaletteRequester, SwapAndCopyOfRangesThroughTheGrid) {
  PaletteEntry swapped8 = 0, swapped1 = 0, copied13 = 0;
  // On the gradient page s and c work on the range's whole block: 1..3 trades with 8..10, and 1..3
  // then goes to 13..15. So 15 gets what 3 took from 10.
  key('s');
  clickCell(8);
  then([&] {
    swapped8 = paletteEdit.work.palette[8];
    swapped1 = paletteEdit.work.palette[1];
  });
  key('c');
  clickCell(13);
  then([&] { copied13 = paletteEdit.work.palette[13]; });
  enter();
  ASSERT_TRUE(run(true));
  EXPECT_EQ(swapped8, 0x0000AAu);
  EXPECT_EQ(swapped1, 0x555555u);
  EXPECT_EQ(copied13, 0x555555u);
  EXPECT_EQ(picture.palette[15], 0x55FF55u) << "colours 13-15 took what 1-3 held after the swap";
}

TEST_F(PaletteRequester, LastPlaceIsKeptForTheNextOpening) {
  Rect moved{}, reopened{};
  steps.push_back([this] {
    const Requester& r = *currentRequester();
    move(r.rect.x + 30, r.rect.y + 3);
    press(inputtest::kLeft);
  });
  moveTo([] { return inside(-60, -40); });
  up();
  then([&] { moved = currentRequester()->rect; });
  esc();
  ASSERT_TRUE(run(false));
  then([&] { reopened = currentRequester()->rect; });
  esc();
  // Reopened on the other page, which shows that both pages share one remembered place.
  ASSERT_TRUE(run(true));
  EXPECT_NE(moved.x, 0);
  EXPECT_EQ(reopened.x, moved.x);
  EXPECT_EQ(reopened.y, moved.y);
}

// In the CGA formats a and b the colour operations are blanked and only colour 0 takes
// the sliders.
TEST_F(PaletteRequester, CgaFormatsChangeOnlyColourZero) {
  screenState.format = FMT_CGA_4;
  std::string blanked;
  int chosenAfterC = -1;
  then([&] {
    for (int n : {8, 7, 6}) blanked += std::string("[") + gadgetByNumber(n)->button.text + "]";
  });
  // Colour 1 is current, so this click must leave the palette alone; the same click once colour 0
  // is chosen raises red from 0 to 4, installed as 7.
  clickArrow(16, true);
  key('c');
  clickCell(0);
  then([&] { chosenAfterC = paletteEdit.current; });
  clickArrow(16, true);
  enter();
  ASSERT_TRUE(run(false));
  EXPECT_EQ(blanked, "[][][]");
  EXPECT_EQ(chosenAfterC, 0) << "c opened no pick: the click chose colour 0";
  EXPECT_EQ(picture.palette[1], 0x0000AAu);
  EXPECT_EQ(picture.palette[0], 0x070000u);
}

}  // namespace
}  // namespace reqtest
