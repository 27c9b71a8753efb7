// The effects: the nearest colour with its cache, translucency from its percentage, the
// blend and colorize arithmetic, spans painted through them, anti-aliased rows resolved
// from their sub-rows, and the sweeper writing every pixel of a stroke once.
#include "paint/brush_select.h"
#include "paint/colour_blend.h"
#include "paint/line_routines.h"
#include "paint/nearest_colour.h"
#include "paint/span_fill.h"
#include "unit/paint/paint_test_support.h"

namespace painttest {
namespace {

constexpr PaletteEntry rgb(int r, int g, int b) { return PaletteEntry(r << 16 | g << 8 | b); }

// 256 colours: entries 0-15 set by each test, then a grey ramp of 64 levels, a red and a
// blue ramp, and the rest far away in green.
struct PaintEffects : ::testing::Test {
  PaintEffects() : rig(kLayouts[3]) {
    for (int i = 0; i < 256; ++i) picture.palette[i] = rgb(0, 255, i);
    for (int i = 0; i < 64; ++i) picture.palette[16 + i] = rgb(i * 4, i * 4, i * 4);
    for (int i = 0; i < 64; ++i) picture.palette[80 + i] = rgb(i * 4, 0, 0);
    for (int i = 0; i < 64; ++i) picture.palette[144 + i] = rgb(0, 0, i * 4);
    blendsForget();
  }
  ~PaintEffects() override {
    endPermanent();
    paintModes = PaintModeState{};
  }
  // A grey of the ramp.
  static int grey(int level) { return 16 + level / 4; }
  PaintRig rig;
};

TEST_F(PaintEffects, EqualDistancesChooseTheLowerIndex) {
  for (int i = 16; i < 256; ++i) picture.palette[i] = rgb(0, 255, i);  // no ramps
  picture.palette[3] = rgb(10, 10, 10);
  picture.palette[5] = rgb(30, 30, 30);
  EXPECT_EQ(nearestColour(20, 20, 20), 3);
  EXPECT_EQ(nearestColour(21, 20, 20), 5);
  EXPECT_EQ(nearestColour(0, 255, 7), 7);
}

TEST_F(PaintEffects, TheCacheIsCountedAndForgetsAtPaletteChanges) {
  EXPECT_FALSE(nearestCacheHeld());
  nearestCacheReserve();
  nearestCacheReserve();
  EXPECT_TRUE(nearestCacheHeld());
  EXPECT_EQ(nearestColour(128, 128, 128), grey(128));
  // The cache answers what it found, until the palette changes.
  picture.palette[9] = rgb(128, 128, 128);
  EXPECT_EQ(nearestColour(128, 128, 128), grey(128));
  blendsForget();
  EXPECT_EQ(nearestColour(128, 128, 128), 9);
  nearestCacheRelease();
  EXPECT_TRUE(nearestCacheHeld());
  nearestCacheRelease();
  EXPECT_FALSE(nearestCacheHeld());
  nearestCacheRelease();  // one release too many changes nothing
  EXPECT_FALSE(nearestCacheHeld());
}

TEST_F(PaintEffects, SmoothAndTheSwitchesHoldTheCache) {
  selectBrush(0x1002);
  setPaintMode(MODE_SMOOTH);
  EXPECT_TRUE(nearestCacheHeld());
  setPaintMode(MODE_SHADE);
  EXPECT_FALSE(nearestCacheHeld());
  paintModes.antiAlias = true;
  effectsCacheUpdate();
  EXPECT_TRUE(nearestCacheHeld());
  paintModes.antiAlias = false;
  paintModes.translucent = true;
  effectsCacheUpdate();
  EXPECT_FALSE(nearestCacheHeld());  // the built-in brush's spans use the per-colour table
  paintModesStop();
  EXPECT_FALSE(nearestCacheHeld());
}

TEST_F(PaintEffects, TranslucencyFromItsPercentage) {
  const struct {
    int percent, weight, shown;
  } cases[] = {{0, 64, 0}, {100, 0, 100}, {63, 24, 63}, {50, 32, 50}, {150, 64, 0}, {-10, 64, 0}, {1, 63, 2}};
  for (const auto& c : cases) {
    EXPECT_EQ(translucencyFromPercent(c.percent), c.weight) << c.percent;
    EXPECT_EQ(translucencyPercent(c.weight), c.shown) << c.percent;
  }
  EXPECT_EQ(PaintModeState{}.translucency, 24);
}

TEST_F(PaintEffects, BlendsWeighTheChannelsAndColorizeKeepsTheBrightness) {
  picture.palette[1] = rgb(200, 100, 0);
  picture.palette[2] = rgb(0, 100, 200);
  picture.palette[3] = rgb(100, 100, 100);
  picture.palette[4] = rgb(101, 100, 100);
  EXPECT_EQ(blendColour(1, 2, 32, 6), 3);
  EXPECT_EQ(blendColour(1, 2, 0, 6), 2);
  EXPECT_EQ(blendColour(1, 2, 64, 6), 1);
  EXPECT_EQ(blendColour(1, 2, 8, 4), 3);
  // Colorize: red at the brightness 200 of colour 2 is (200, 0, 0), the ramp's 80 + 50.
  picture.palette[5] = rgb(255, 0, 0);
  paintModes.colorize = true;
  EXPECT_EQ(blendColour(5, 2, 1, 0), 80 + 50);
}

TEST_F(PaintEffects, ColorizeOfBlackIsTheGreyOfTheBrightestChannel) {
  picture.palette[0] = rgb(0, 0, 0);
  picture.palette[1] = rgb(200, 40, 0);
  picture.palette[2] = rgb(0, 0, 96);
  picture.palette[3] = rgb(12, 252, 100);
  paintModes.colorize = true;
  picture.foregroundColour = 0;
  beginPermanent();
  for (int x = 0; x < 8; ++x) setPixel(rig.screen, x + surface.offsetX, 5 + surface.offsetY, 1 + x % 3);
  fillSpan(0, 7, 5);
  const int expect[] = {grey(200), grey(96), grey(252)};
  for (int x = 0; x < 8; ++x) EXPECT_EQ(rig.onScreen(x, 5), expect[x % 3]) << x;
}

TEST_F(PaintEffects, TranslucentSpansFromOpaqueToUnchanged) {
  picture.palette[1] = rgb(252, 0, 0);
  picture.palette[2] = rgb(0, 0, 252);
  picture.palette[4] = rgb(126, 0, 126);  // half of each
  picture.foregroundColour = 1;
  paintModes.translucent = true;
  beginPermanent();
  const struct {
    int percent, expect;
  } cases[] = {{0, 1}, {100, 2}, {150, 1}, {-20, 1}, {50, 4}};
  for (const auto& c : cases) {
    rig.screenFill(2);
    paintModes.translucency = uint8_t(translucencyFromPercent(c.percent));
    fillSpan(3, 20, 7);
    EXPECT_EQ(rig.onScreen(10, 7), c.expect) << c.percent;
    EXPECT_EQ(rig.onScreen(2, 7), 2) << c.percent;
  }
}

TEST(PaintEffectsFewColours, TwoAndFourColoursHaveNoEffects) {
  for (const Layout& layout : {kLayouts[0], kLayouts[1]}) {
    PaintRig rig(layout);
    paintModes.antiAlias = paintModes.colorize = paintModes.translucent = true;
    beginPermanent();
    EXPECT_EQ(effectsInForce(), 0) << layout.name;
    picture.foregroundColour = 1;
    fillSpan(3, 9, 6);
    for (int x = 2; x <= 10; ++x) EXPECT_EQ(rig.onScreen(x, 6), x >= 3 && x <= 9 ? 1 : 0) << x;
    endPermanent();
    paintModes = PaintModeState{};
  }
}

TEST_F(PaintEffects, AntiAliasedRowsBlendTheirEdgesByCoverage) {
  picture.palette[0] = rgb(0, 0, 0);
  picture.palette[1] = rgb(252, 252, 252);
  picture.foregroundColour = 1;
  paintModes.antiAlias = true;
  beginPermanent();
  rig.screenFill(0);
  // Pixel row 5, sub-rows 20-23: all four cover quarter pixels 10..29 (pixels 2.5 to 7.25),
  // and sub-rows 20 and 21 also 30..33.
  for (int k = 0; k < 4; ++k) fillSpan(10, k < 2 ? 33 : 29, 20 + k);
  fillEnd();
  // Pixel 2: 2 of 4 columns in 4 sub-rows; 3-6 full; 7: 2 rows x 4 + 2 rows x 2; 8: 2 x 2.
  const int expect[] = {0, 0, grey(124), 1, 1, 1, 1, grey(188), grey(64), 0};
  for (int x = 0; x < 10; ++x) EXPECT_EQ(rig.onScreen(x, 5), expect[x]) << x;
  EXPECT_EQ(rig.onScreen(4, 4), 0);
  EXPECT_EQ(rig.onScreen(4, 6), 0);
}

TEST_F(PaintEffects, TheSweeperBlendsEveryPixelOfAStrokeOnce) {
  picture.palette[1] = rgb(252, 0, 0);
  picture.palette[2] = rgb(0, 0, 252);
  picture.foregroundColour = 1;
  paintModes.translucent = true;
  paintModes.translucency = 32;
  for (const bool aa : {false, true}) {
    paintModes.antiAlias = aa;
    requestBrush(0x1004);
    rebuildBrush(true);
    beginPermanent();
    rig.screenFill(2);
    rectClear(&surface.changed);
    chooseLineRoutine();
    ASSERT_EQ(lineRoutine, LINE_SWEEPER);
    drawSegment(10, 20, 40, 24);
    // Everything painted is inside the changed rectangle, which commit and undo move.
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 64; ++x) {
        const bool painted = rig.onScreen(x, y) != 2;
        ASSERT_TRUE(!painted || rectContainsPoint(surface.changed, x, y)) << aa << " " << x << "," << y;
      }
    // Fully covered pixels show one blend of red over blue, not a blend of blends.
    const int once = blendColour(1, 2, 32, 6);
    for (const int x : {12, 20, 25, 30, 38}) EXPECT_EQ(rig.onScreen(x, 20 + (x - 10) * 4 / 30), once) << aa << " " << x;
    endPermanent();
  }
}

TEST_F(PaintEffects, TurningRoundUnderAntiAliasPaintsWholePixelRows) {
  picture.palette[1] = rgb(252, 252, 252);
  picture.foregroundColour = 1;
  paintModes.antiAlias = true;
  requestBrush(0x2004);
  beginPermanent();
  rig.screenFill(0);
  // Down and up again, with turns that do not fall on pixel rows.
  const int path[][2] = {{40, 40}, {42, 49}, {44, 58}, {46, 51}, {48, 45}, {50, 47}, {52, 62}};
  const int scale = sweepBegin();
  ASSERT_EQ(scale, 4);
  for (const auto& p : path) sweepPoint(p[0] * 1, p[1] * 1);
  sweepEnd(true);
  // Square of four pixels, moved less than a pixel a point: inside it every pixel row got
  // its four sub-rows together, so nothing inside is a blend.
  for (int y = 12; y <= 13; ++y)
    for (int x = 10; x <= 11; ++x) EXPECT_EQ(rig.onScreen(x, y), 1) << x << "," << y;
  endPermanent();
}

}  // namespace
}  // namespace painttest
