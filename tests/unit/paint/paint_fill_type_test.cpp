// The fill types' colours: the gradients' frame and values through the current range (one
// pixel gives the start colour, equal bands without dithering or spatter, colours that
// only grow along the gradient with dithering), the dither tables' choice, the pattern
// numbers, and a filled rectangle painted through the span filler with a gradient.
#include <vector>

#include "display/gradient_settings.h"
#include "input/palette_panel.h"
#include "input/toolbox_actions.h"
#include "paint/fill_level.h"
#include "paint/fill_sample.h"
#include "paint/fill_type.h"
#include "paint/gradient.h"
#include "paint/shape_fill.h"
#include "unit/paint/paint_test_support.h"

namespace painttest {
namespace {

// Exercises the colour side of filling: gradient rows, dither thresholds, pattern choice, the
// sample box and level remapping. Settings reach the code under test through the globals
// fillSettings, gradientSettings, paletteState, picture and surface, so a test first sets these
// and then asks for colours or paints. Gradient tests describe their colours with range() and read
// a row back through row(), which frames the box before asking. The later tests go through
// fillRect or fillSampleDraw and compare pixels on the rig's screen.
constexpr int16_t kNoDither = 0x0004, kReverse = 0x0002;

struct PaintFillType : ::testing::Test {
  PaintFillType() : rig(kLayouts[3]) {  // 256 colours
    fillSettings = FillSettings{};
    gradientSettings = GradientSettings{};
  }
  // The settings are globals that outlive the fixture, so they are put back here for tests that do
  // not use this fixture.
  ~PaintFillType() override {
    fillSettings = FillSettings{};
    gradientSettings = GradientSettings{};
    paletteState.cycleRanges[0] = CycleRange{};
  }
  // Makes entry 0 the current range and overwrites it. The bounds are stored in a byte each, so
  // low and high must lie in 0..255.
  void range(int low, int high, int16_t flags) {
    paletteState.currentRange = 0;
    paletteState.cycleRanges[0] = CycleRange{0, 0, flags, uint8_t(low), uint8_t(high)};
  }
  // gradientColours gets only the span, so fillSetup must see the box first. Both ends count: x1 =
  // 8, x2 = 23 gives 16 values. They are widened to int so that failures print as numbers.
  std::vector<int> row(int kind, const Rect& box, int y, int x1, int x2) {
    fillSetup(box);
    std::vector<uint8_t> out(size_t(x2 - x1 + 1));
    EXPECT_TRUE(gradientColours(kind, x1, x2, x1, y, int(out.size()), out.data()));
    return {out.begin(), out.end()};
  }
  PaintRig rig;
};

TEST_F(PaintFillType, OnePixelGivesTheStartColour) {
  for (const int16_t flags : {int16_t(0), kNoDither}) {
    range(20, 35, flags);
    for (const int kind : {FILL_HORIZONTAL, FILL_VERTICAL, FILL_RIDGES})
      EXPECT_EQ(row(kind, Rect{7, 9, 1, 1}, 9, 7, 7), std::vector<int>{20}) << kind << " " << flags;
  }
}

// Eight colours, 2 to 9, share each length equally. Over 40 pixels each gets 5, so x = 12 gives 2
// + 12 / 5 = 4; over 24 rows each gets 3, so y = 10 gives 5.
TEST_F(PaintFillType, WithoutDitherOrSpatterEqualBands) {
  gradientSettings.spatter = 0;
  range(2, 9, kNoDither);
  const std::vector<int> across = row(FILL_HORIZONTAL, Rect{0, 0, 40, 3}, 1, 0, 39);
  for (int x = 0; x < 40; ++x) EXPECT_EQ(across[size_t(x)], 2 + x / 5) << x;
  // The span 8..23 is narrower than the box, and the bands follow the span: 16 pixels over eight
  // colours make 2 each, starting with colour 2 at pixel 8.
  const std::vector<int> ridge = row(FILL_RIDGES, Rect{0, 0, 40, 3}, 1, 8, 23);
  for (int x = 0; x < 16; ++x) EXPECT_EQ(ridge[size_t(x)], 2 + x / 2) << x;
  for (int y = 0; y < 24; ++y) EXPECT_EQ(row(FILL_VERTICAL, Rect{0, 0, 5, 24}, y, 0, 0)[0], 2 + y / 3) << y;
}

TEST_F(PaintFillType, BackwardsRangeRunsFromItsEnd) {
  gradientSettings.spatter = 0;
  range(2, 9, kNoDither | kReverse);
  const std::vector<int> across = row(FILL_HORIZONTAL, Rect{0, 0, 40, 3}, 1, 0, 39);
  // The same bands of 5 counted down: x = 0 gives 9 and x = 39 gives 9 - 7 = 2.
  for (int x = 0; x < 40; ++x) EXPECT_EQ(across[size_t(x)], 9 - x / 5) << x;
}

// Single pixels may step back under dithering, so only sums of 16 neighbours are compared, while
// the two end pixels must be exactly the range's ends. Twelve whole windows fit into 200 pixels;
// the last 8 pixels are left out of the sums.
TEST_F(PaintFillType, DitheredGradientGrowsAndCoversTheRange) {
  range(10, 17, 0);
  for (const bool video : {false, true}) {
    fillSettings.videoPatterns = video;
    const std::vector<int> across = row(FILL_HORIZONTAL, Rect{0, 0, 200, 1}, 0, 0, 199);
    EXPECT_EQ(across.front(), 10);
    EXPECT_EQ(across.back(), 17);
    // Averages over whole dither periods only grow.
    int previous = 0;
    for (int x = 0; x + 16 <= 200; x += 16) {
      int sum = 0;
      for (int i = x; i < x + 16; ++i) sum += across[size_t(i)];
      EXPECT_GE(sum, previous) << x;
      previous = sum;
    }
  }
}

TEST_F(PaintFillType, DitherTablesByThePreferences) {
  EXPECT_EQ(ditherThreshold(1, 0), 0x20);
  // Column 9 and row 8 give the threshold of column 1 and row 0, as a table repeating every 8
  // pixels both ways does.
  EXPECT_EQ(ditherThreshold(9, 8), 0x20);
  fillSettings.halftones = true;
  EXPECT_EQ(ditherThreshold(0, 1), 0x24);
  // halftones stays on from here, so the remaining thresholds are read with both preferences set.
  fillSettings.videoPatterns = true;
  EXPECT_EQ(ditherThreshold(2, 0), 0x3D);
  EXPECT_EQ(ditherThreshold(2, 1), 0x3D);  // row y AND 6
  picture.pictureHeight = 480;
  EXPECT_EQ(ditherThreshold(12, 0), 0x14);
}

TEST_F(PaintFillType, PatternNumbers) {
  // A colour pair is coded as 48 + 16 * first + second: 101 - 48 = 53 = 16 * 3 + 5, hence only
  // colours 3 and 5 in the row below.
  EXPECT_TRUE(choosePattern(48 + 16 * 3 + 5));
  EXPECT_EQ(fillSettings.type, kColourPatternWord);
  uint8_t out[16];
  surface.permanent = false;  // patterns show in previews too
  ASSERT_TRUE(fillTypeColours(0, 15, 0, 0, 16, out));
  for (const uint8_t c : out) EXPECT_TRUE(c == 3 || c == 5) << int(c);
  // The highest pair of 16 colours is 48 + 16 * 15 + 15 = 303. A number beyond it is still
  // accepted but ends as tile 0, in the foreground and background colours.
  EXPECT_TRUE(choosePattern(400));
  EXPECT_EQ(fillSettings.type, kTilePatternWord);
  EXPECT_EQ(fillSettings.pattern, 0);
  ASSERT_TRUE(fillTypeColours(0, 15, 0, 0, 16, out));
  for (const uint8_t c : out) EXPECT_TRUE(c == picture.foregroundColour || c == picture.backgroundColour);
  EXPECT_TRUE(choosePattern(7));
  EXPECT_EQ(fillSettings.type, FILL_SOLID);
  // False means the fill type supplies no colours of its own, so the buffer is not looked at.
  EXPECT_FALSE(fillTypeColours(0, 15, 0, 0, 16, out));
  // A refused number leaves the fill type chosen before it untouched.
  EXPECT_FALSE(choosePattern(6));  // no custom brush
  EXPECT_EQ(fillSettings.type, FILL_SOLID);
}

TEST_F(PaintFillType, AColourPickedInThePanelKeepsOnlyATableTile) {
  struct PickCase {
    int pattern;       // chosen first, or -1 for the kind below
    uint16_t kind;
    uint16_t after;    // the fill word after the pick
  };
  const PickCase cases[] = {
      {5, 0, kTilePatternWord},  {31, 0, kTilePatternWord}, {48 + 16 * 2 + 9, 0, FILL_SOLID},
      {-1, FILL_RIDGES, FILL_SOLID}, {-1, FILL_LEVEL, FILL_SOLID}, {-1, FILL_CIRCULAR, FILL_SOLID},
  };
  // Puts the fill code's handler into the palette panel's hooks; foregroundPicked() below is
  // called through them.
  fillTypeInstall();
  for (const PickCase& c : cases) {
    if (c.pattern >= 0) ASSERT_TRUE(choosePattern(c.pattern));
    else fillSettings.type = c.kind;
    palettePanelHooks.foregroundPicked();
    EXPECT_EQ(fillSettings.type, c.after) << c.pattern << " " << c.kind;
  }
  // The hook tables are global too, and the fixture's destructor does not clear them.
  palettePanelHooks = PalettePanelHooks{};
  toolboxHooks = ToolboxHooks{};
}

TEST_F(PaintFillType, TheSampleFillsAScreenBoxAndLeavesTheFigureState) {
  // The range starts at 2 and the screen is cleared to 0, so a pixel painted outside the box
  // stands out from an untouched one.
  gradientSettings.spatter = 0;
  range(2, 9, kNoDither);
  rig.screenFill(0);
  const Rect box{300, 40, 16, 3};  // screen coordinates, whatever the view
  // These kinds have no sample: the call reports false.
  for (const uint16_t kind : {uint16_t(FILL_SOLID), uint16_t(FILL_PERSPECTIVE), uint16_t(FILL_BRUSH_WRAP)}) {
    fillSettings.type = kind;
    EXPECT_FALSE(fillSampleDraw(box)) << kind;
  }
  fillSettings.type = FILL_STRAIGHT;  // shown as the horizontal gradient
  // A copy to compare with, since drawing the sample must not leave its own offset or visible area
  // in the shared surface.
  const WorkingSurface before = surface;
  ASSERT_TRUE(fillSampleDraw(box));
  EXPECT_EQ(fillSettings.type, FILL_STRAIGHT);
  EXPECT_EQ(surface.offsetX, before.offsetX);
  EXPECT_EQ(surface.visible, before.visible);
  EXPECT_FALSE(surface.permanent);
  EXPECT_EQ(surface.changed.w, 0);
  for (int y = box.y; y < box.y + box.h; ++y)
    for (int x = box.x; x < box.x + box.w; ++x) EXPECT_EQ(getPixel(rig.screen, x, y), 2 + (x - box.x) / 2) << x;
  EXPECT_EQ(getPixel(rig.screen, box.x - 1, box.y), 0);
  EXPECT_EQ(getPixel(rig.screen, box.x, box.y + box.h), 0);
}

// The same call is refused in a preview and answered once the surface is permanent, unlike the
// patterns, which give colours in both states.
TEST_F(PaintFillType, GradientsOnlyWhenPermanent) {
  range(2, 9, kNoDither);
  fillSettings.type = FILL_HORIZONTAL;
  uint8_t out[4];
  surface.permanent = false;
  EXPECT_FALSE(fillTypeColours(0, 3, 0, 0, 4, out));
  surface.permanent = true;
  EXPECT_TRUE(fillTypeColours(0, 3, 0, 0, 4, out));
  surface.permanent = false;
}

TEST_F(PaintFillType, FilledRectanglePaintsTheGradient) {
  gradientSettings.spatter = 0;
  range(2, 9, kNoDither);
  fillSettings.type = FILL_HORIZONTAL;
  // Without this the gradient would give no colours. The 16 pixels from x = 4 then get two per
  // colour: x = 9 shows 2 + 5 / 2 = 4.
  surface.permanent = true;
  fillRect(Rect{4, 6, 16, 5});
  surface.permanent = false;
  for (int y = 6; y < 11; ++y)
    for (int x = 4; x < 20; ++x) EXPECT_EQ(rig.onScreen(x, y), 2 + (x - 4) / 2) << x << "," << y;
  EXPECT_EQ(rig.onScreen(3, 6), 0);
}

TEST_F(PaintFillType, LevelAndContrastAtHundredChangeNoColour) {
  paletteDefaultEntries(picture.palette, 256);
  // Palette entries are compared, not indices, so levelColour may return another index that holds
  // the same colour.
  for (int c = 0; c < 256; ++c) EXPECT_EQ(picture.palette[levelColour(c, 100, 100)], picture.palette[c]) << c;
}

TEST_F(PaintFillType, LevelBrightensAndContrastZeroGivesGrey) {
  paletteDefaultEntries(picture.palette, 256);
  const auto sum = [](PaletteEntry e) { return redOf(e) + greenOf(e) + blueOf(e); };
  // The result has to be one of the palette's entries, so the sum of red, green and blue may fall
  // short by up to 24: a colour summing to 300 may become one of 276.
  for (int c = 0; c < 256; ++c) EXPECT_GE(sum(picture.palette[levelColour(c, 200, 100)]), sum(picture.palette[c]) - 24) << c;
  EXPECT_EQ(picture.palette[levelColour(0, 100, 100)], picture.palette[0]);
  // Without contrast the starting colour no longer matters: 1, 2, 9 and 15 must all land on the
  // entry that 4 gives.
  const PaletteEntry flat = picture.palette[levelColour(4, 100, 0)];
  for (const int c : {1, 2, 9, 15}) EXPECT_EQ(picture.palette[levelColour(c, 100, 0)], flat) << c;
}

TEST_F(PaintFillType, LevelFillRemapsWhatIsThere) {
  paletteDefaultEntries(picture.palette, 256);
  fillSettings.type = FILL_LEVEL;
  fillSettings.level = 0;
  fillSettings.contrast = 100;
  // setPixel takes raster coordinates, so the view's offset is added; fillRect and onScreen take
  // page coordinates.
  for (int x = 0; x < 8; ++x) setPixel(rig.screen, x + surface.offsetX, 3 + surface.offsetY, 15);
  surface.permanent = true;
  fillRect(Rect{0, 3, 8, 1});
  surface.permanent = false;
  EXPECT_EQ(rig.onScreen(4, 3), levelColour(15, 0, 100));
  // Makes sure that colour 15 really changes at level 0; otherwise the check above would also pass
  // if nothing had been painted.
  EXPECT_NE(rig.onScreen(4, 3), 15);
}

}  // namespace
}  // namespace painttest
