// Painting over a fixed background, in the pixel layouts that can fix one without expanded
// memory: the foreground mask follows commit and undo, Shade changes only what was painted,
// a fill from an unpainted pixel covers the unpainted area whatever its colours, Smear drags
// the mask along, a clear brings the snapshot back, tile symmetry goes off when fixing,
// and the spare page's switches come and go with the page exchange.
#include <cstring>
#include <string>
#include <vector>

#include "display/cycle_ranges.h"
#include "display/palette.h"
#include "paint/brush_select.h"
#include "paint/fixed_background.h"
#include "paint/fill_type.h"
#include "paint/flood_fill.h"
#include "paint/ghost.h"
#include "paint/gradient.h"
#include "paint/span_fill.h"
#include "paint/stamp.h"
#include "paint/stencil.h"
#include "paint/stencil_commands.h"
#include "paint/symmetry.h"
#include "platform/dos.h"
#include "raster/raster_masks.h"
#include "unit/paint/paint_test_support.h"

namespace painttest {
namespace {

struct PaintBackground : ::testing::TestWithParam<Layout> {
  PaintBackground() : rig(GetParam()) {
    ink = pixelLayout.colourCount - 1;
    // A snapshot with a vertical bar of the last colour at x 30..33.
    for (int y = 0; y < picture.page.bounds.h; ++y)
      for (int x = 30; x < 34; ++x) setPixel(picture.page, x, y, ink);
    redrawView();
    selectBrush(0x1002);
    picture.foregroundColour = 1;
    alerts.clear();
    alertFormsInstall(kRecording);
  }
  ~PaintBackground() override {
    alertFormsReset();
    stencilRelease();
    backgroundRelease();
    stencilState = StencilState{};
    symmetry = SymmetrySettings{};
    paletteState = PaletteState{};
  }
  bool painted(int x, int y) { return getPixel(backgroundState.foregroundMask, x + surface.offsetX, y + surface.offsetY) != 0; }
  void choose(int mode) {
    paintModes.remembered = uint8_t(mode);
    applyRememberedMode();
  }
  int ink = 1;
  PaintRig rig;
};

TEST_P(PaintBackground, TheMaskRecordsPaintingAndFollowsUndo) {
  fixBackground();
  ASSERT_TRUE(backgroundState.backgroundFixed) << (alerts.empty() ? "" : alerts[0]);
  rig.stroke(5, 10, 20, 10);
  EXPECT_TRUE(painted(10, 10));
  EXPECT_FALSE(painted(10, 20));
  commit(false);
  EXPECT_NE(getPixel(backgroundState.committedForegroundMask, 10, 10), 0);
  rig.stroke(5, 20, 20, 20);
  undo();
  EXPECT_FALSE(painted(10, 20));
  EXPECT_TRUE(painted(10, 10));
}

TEST_P(PaintBackground, ShadeChangesOnlyPaintedPixels) {
  if (pixelLayout.colourCount < 4) GTEST_SKIP() << "needs a range of three colours";
  fixBackground();
  CycleRange ranges[CYCLE_RANGE_COUNT] = {};
  ranges[0] = CycleRange{0, 0, 0, 0, 2};
  cycleRangesSet(ranges);
  paletteState.currentRange = 0;
  rig.stroke(5, 10, 20, 10);
  commit(false);
  choose(MODE_SHADE);
  rig.stroke(5, 10, 20, 10);
  rig.stroke(5, 20, 20, 20);
  choose(MODE_PAINT);
  EXPECT_EQ(rig.onScreen(10, 10), 2);
  EXPECT_EQ(rig.onScreen(10, 20), 0);
}

TEST_P(PaintBackground, SmearDragsTheMaskAlong) {
  fixBackground();
  rig.stroke(5, 10, 25, 10);
  commit(false);
  choose(MODE_SMEAR);
  beginPermanent();
  beginStroke();
  stampAt(15, 10);
  stampAt(15, 20);
  endPermanent();
  choose(MODE_PAINT);
  EXPECT_EQ(rig.onScreen(15, 20), 1);
  EXPECT_TRUE(painted(15, 20));
  EXPECT_FALSE(painted(15, 30));
}

// A brush too large for Smear over the background: the stroke says so once, the ghost never
// (it is drawn again whenever an alert closes, so an alert of its own would never end).
TEST_P(PaintBackground, ABrushTooLargeForSmearAlertsForTheStrokeOnly) {
  fixBackground();
  makeCustomBrush(200, 80, [](int x, int) { return 1 + x % 2; }, 0);  // over a quarter of the scratch segment
  choose(MODE_SMEAR);
  beginPermanent();  // as the perspective tool draws its ghost, a stroke begun
  beginStroke();
  showGhost(currentBrush());
  hideGhost(currentBrush());
  endPermanent();
  showGhost(currentBrush());
  hideGhost(currentBrush());
  EXPECT_TRUE(alerts.empty()) << alerts[0];
  beginPermanent();
  beginStroke();
  stampAt(30, 20);
  stampAt(32, 20);
  endPermanent();
  choose(MODE_PAINT);
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0], "Brush is too large for / smear mode.");
}

TEST_P(PaintBackground, AFillFromTheSnapshotCoversItsUnpaintedArea) {
  fixBackground();
  // A painted frame around (10..20, 10..20); the fill from outside it crosses the bar.
  for (int y : {8, 22}) rig.stroke(8, y, 22, y);
  for (int x : {8, 22}) rig.stroke(x, 8, x, 22);
  commit(false);
  picture.foregroundColour = 2 % pixelLayout.colourCount;
  beginPermanent();
  floodFill(40, 30, true);
  endPermanent();
  EXPECT_EQ(rig.onScreen(31, 30), picture.foregroundColour) << "the bar is part of the unpainted area";
  EXPECT_EQ(rig.onScreen(50, 5), picture.foregroundColour);
  EXPECT_EQ(rig.onScreen(15, 15), 0) << "inside the painted frame";
}

// A fill sample drawn through the span filler in a box of its own, as beside the picture:
// under the guard neither the stencil nor the foreground mask touches it.
TEST_P(PaintBackground, ASampleUnderTheGuardIgnoresStencilAndMask) {
  const Rect box{28, 20, 8, 3};
  auto sample = [&] {
    const WorkingSurface saved = surface;
    surface.visible = box;
    beginPermanent();
    fillSetup(box);
    for (int y = box.y; y < box.y + box.h; ++y) fillSpan(box.x, box.x + box.w - 1, y);
    fillEnd();
    surface = saved;
    std::vector<int> pixels;
    for (int y = box.y; y < box.y + box.h; ++y)
      for (int x = box.x; x < box.x + box.w; ++x) pixels.push_back(rig.onScreen(x, y));
    redrawView();
    return pixels;
  };
  for (const uint16_t kind : {uint16_t(FILL_SOLID), uint16_t(FILL_LEVEL)}) {
    fillSettings.type = kind;
    const std::vector<int> plain = sample();
    fixBackground();
    std::memset(stencilState.protectedColours, 0, sizeof stencilState.protectedColours);
    colourSetAdd(stencilState.protectedColours, ink);
    makeStencilFromColours();
    ASSERT_TRUE(stencilActive());
    {
      const ProtectionsOff off;
      EXPECT_EQ(sample(), plain) << "kind " << kind;
    }
    EXPECT_TRUE(stencilActive());
    EXPECT_TRUE(backgroundActive());
    for (int x = box.x; x < box.x + box.w; ++x) EXPECT_FALSE(painted(x, box.y)) << "kind " << kind << " at " << x;
    stencilRelease();
    backgroundRelease();
  }
  fillSettings = FillSettings{};
}

TEST_P(PaintBackground, AClearBringsTheSnapshotBack) {
  fixBackground();
  const std::vector<int> fixed = rig.screenPixels();
  rig.stroke(5, 10, 60, 10);
  commit(false);
  clearPicture();
  EXPECT_EQ(rig.screenPixels(), fixed);
  commit(false);
  EXPECT_EQ(rig.onPage(10, 10), 0);
  EXPECT_EQ(rig.onPage(31, 10), ink);
  EXPECT_EQ(getPixel(backgroundState.committedForegroundMask, 10, 10), 0);
}

TEST_P(PaintBackground, FixingTurnsTileSymmetryOff) {
  symmetry.symmetryOn = symmetry.symmetryTile = symmetry.tileActive = true;
  fixBackground();
  EXPECT_TRUE(backgroundState.backgroundFixed);
  EXPECT_FALSE(symmetry.symmetryOn);
  ASSERT_FALSE(alerts.empty());
  EXPECT_EQ(alerts[0], "Cannot use tile symmetry / while background is fixed.");
}

TEST_P(PaintBackground, TheSwitchesTravelWithThePage) {
  fixBackground();
  lockForeground();
  uint8_t shown[4] = {}, other[4] = {};
  stencilSwitchesGet(shown);
  stencilSwitchesSet(other);
  EXPECT_FALSE(stencilState.stencilOn);
  EXPECT_FALSE(backgroundState.backgroundFixed);
  stencilSwitchesSet(shown);
  EXPECT_TRUE(stencilState.stencilOn);
  EXPECT_TRUE(backgroundState.backgroundFixed);
}

// The 8-bit layout fixes a background only in expanded memory, which the rig has not.
const Layout kWithoutEms[] = {{1, 1, "Mono"}, {2, 1, "Bits2"}, {4, 1, "Bits4"}, {1, 4, "Planar"}};
INSTANTIATE_TEST_SUITE_P(Layouts, PaintBackground, ::testing::ValuesIn(kWithoutEms), layoutName);

// In a 4-bit layout: 320 x 200 is fixed in conventional memory, 320 x 400 needs expanded
// memory (64,000 bytes: two pages for its first 32 KB block and two for the rest, doubled
// as the page is not there: 8 pages of 16 KB), and a page over 320 x 400 is refused with
// the limit named.
struct SizeCase {
  int16_t w, h;
  bool fixed;
  const char* alert;
};
const SizeCase kSizes[] = {
    {320, 200, true, nullptr},
    {320, 400, false, "Insufficient memory to Fix Background. / Additional 128 KB of / expanded memory required."},
    {640, 400, false, "In this screen format, cannot / fix background with page size / greater than  320 x  400."},
};

TEST(PaintBackgroundRefused, ByPageSizeInFourBits) {
  for (const SizeCase& c : kSizes) {
    PaintRig rig(Layout{4, 1, "Bits4"}, RigShape{c.w, c.h, 80, 48, Rect{0, 4, 72, 44}});
    ASSERT_FALSE(picture.pageOnDisk) << c.w << " x " << c.h;
    alerts.clear();
    alertFormsInstall(kRecording);
    fixBackground();
    alertFormsReset();
    EXPECT_EQ(backgroundState.backgroundFixed, c.fixed) << c.w << " x " << c.h;
    EXPECT_EQ(alerts, c.alert ? std::vector<std::string>{c.alert} : std::vector<std::string>{}) << c.w << " x " << c.h;
    backgroundRelease();
  }
}

TEST(PaintBackgroundRefused, NoMemoryKeepsNothing) {
  PaintRig rig(Layout{1, 4, "Planar"});
  alerts.clear();
  alertFormsInstall(kRecording);
  uint16_t got = 0;
  const uint16_t hog = dosAllocUpto(uint16_t(dosLargestFreeParagraphs() - 16), &got);
  fixBackground();
  dosFree(hog);
  alertFormsReset();
  EXPECT_FALSE(backgroundState.backgroundFixed);
  EXPECT_FALSE(backgroundState.foregroundMaskActive);
  EXPECT_FALSE(rasterHasMemory(backgroundState.backgroundRaster));
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_NE(alerts[0].find("for background screen."), std::string::npos) << alerts[0];
}

TEST(PaintBackgroundBits8, NeedsExpandedMemoryAndExcludesTheStencil) {
  PaintRig rig(Layout{8, 1, "Bits8"});
  alerts.clear();
  alertFormsInstall(kRecording);
  fixBackground();
  EXPECT_FALSE(backgroundState.backgroundFixed);
  lockForeground();
  alertFormsReset();
  ASSERT_EQ(alerts.size(), 2u);
  // The page's 64 x 40 bytes take one expanded-memory page, twice as the page is not there.
  EXPECT_EQ(alerts[0], "Insufficient memory to Fix Background. / Additional  32 KB of / expanded memory required.");
  EXPECT_EQ(alerts[1], "Cannot combine Stencil and Background / iN tHIs sCREEn fORMAt.");
}

}  // namespace
}  // namespace painttest
