// The custom brush in the fills: brush wrap's columns along the arc sine and rows down the
// bounding box, the brush patterns tiled from the pick-up place (its colours for 6, its
// shape in the current colours for 14), the pattern kept and put back for the fill-type
// requester, colorize and translucent over the renderers, and the level cache forgetting
// at a palette change.
#include <vector>

#include "display/palette_commands.h"
#include "paint/brush_wrap.h"
#include "paint/colour_blend.h"
#include "paint/fill_level.h"
#include "paint/fill_pattern.h"
#include "paint/fill_type.h"
#include "paint/gradient.h"
#include "paint/shape_fill.h"
#include "unit/paint/paint_test_support.h"

namespace painttest {
namespace {

// 5 x 3, colours 1..15 with one transparent (0) pixel at (2, 1).
int brushColour(int x, int y) { return x == 2 && y == 1 ? 0 : 1 + (y * 5 + x) % 15; }
constexpr int kBrushW = 5, kBrushH = 3;
constexpr int kOriginX = 7, kOriginY = 4;

int wrapped(int v, int n) { return ((v % n) + n) % n; }

struct PaintBrushFill : ::testing::Test {
  PaintBrushFill() : rig(kLayouts[3]) {  // 256 colours
    fillSettings = FillSettings{};
    paletteDefaultEntries(picture.palette, 256);
    blendsForget();
  }
  ~PaintBrushFill() override {
    fillTypeStop();
    fillSettings = FillSettings{};
    surface.permanent = false;
  }
  void brush() {
    makeCustomBrush(kBrushW, kBrushH, brushColour, 0);
    brushes.custom.pickedAt = Point{kOriginX, kOriginY};
  }
  std::vector<int> colours(int x1, int x2, int y, int under) {
    std::vector<uint8_t> out(size_t(x2 - x1 + 1), uint8_t(under));
    EXPECT_TRUE(fillTypeColours(x1, x2, x1, y, int(out.size()), out.data()));
    return {out.begin(), out.end()};
  }
  PaintRig rig;
};

TEST(PaintBrushWrap, ColumnsFollowTheArcSine) {
  const struct {
    int s, e, bw;
    std::vector<int> columns;
  } kCases[] = {
      // A span as wide as the brush: ends on the brush's edges, the middle on bw / 2.
      {20, 28, 9, {0, -1, -1, -1, 4, -1, -1, -1, 8}},
      {0, 10, 11, {0, -1, -1, -1, -1, 5, -1, -1, -1, -1, 10}},
      // Wider than the brush: the columns crowd at the ends.
      {3, 15, 10, {0, 1, 2, 3, 3, 4, 5, 5, 6, 6, 7, 8, 9}},
      {0, 0, 7, {0}},  // one pixel
  };
  for (const auto& c : kCases) {
    for (int x = c.s; x <= c.e; ++x) {
      const int want = c.columns[size_t(x - c.s)];
      if (want < 0) continue;
      EXPECT_EQ(brushWrapColumn(c.s, c.e, x, c.bw), want) << c.s << ".." << c.e << " x " << x;
    }
  }
}

TEST(PaintBrushWrap, RowsSpreadDownTheBox) {
  const Rect box{0, 10, 20, 6};
  const int rows[] = {0, 0, 1, 1, 2, 2};
  for (int y = 10; y < 16; ++y) EXPECT_EQ(brushWrapRow(y, box, 3), rows[y - 10]) << y;
  EXPECT_EQ(brushWrapRow(9, box, 3), 0);
  EXPECT_EQ(brushWrapRow(30, box, 3), 2);
}

TEST_F(PaintBrushFill, BrushWrapPaintsTheBrushAroundARectangle) {
  brush();
  const int bg = 9;
  rig.screenFill(bg);
  fillSettings.type = FILL_BRUSH_WRAP;
  const Rect box{10, 5, 13, 6};
  surface.permanent = true;
  fillSetup(box);
  fillRect(box);
  for (int y = box.y; y < box.y + box.h; ++y) {
    const int row = brushWrapRow(y, box, kBrushH);
    for (int x = box.x; x < box.x + box.w; ++x) {
      const int c = brushColour(brushWrapColumn(box.x, box.x + box.w - 1, x, kBrushW), row);
      EXPECT_EQ(rig.onScreen(x, y), c == 0 ? bg : c) << x << "," << y;
    }
  }
  EXPECT_EQ(rig.onScreen(9, 5), bg);
  EXPECT_EQ(rig.onScreen(23, 5), bg);
}

TEST_F(PaintBrushFill, BrushWrapWithTheBuiltInBrushPaintsNothing) {
  brush();
  brushes.current = &brushes.builtin;
  fillSettings.type = FILL_BRUSH_WRAP;
  surface.permanent = true;
  fillSetup(Rect{0, 0, 8, 2});
  EXPECT_EQ(colours(0, 7, 0, 6), std::vector<int>(8, 6));
}

TEST_F(PaintBrushFill, BrushPatternTilesFromThePickUpPlace) {
  brush();
  ASSERT_TRUE(choosePattern(6));
  EXPECT_EQ(fillSettings.type, kColourPatternWord);
  EXPECT_EQ(fillPattern.tile.bounds.w, 25);  // five brushes side by side reach 24
  // The pattern stays when the brush goes.
  rasterFree(&brushes.custom.image);
  for (const int y : {0, 4, 5, 6, 7, 30}) {
    const std::vector<int> row = colours(-3, 40, y, 0);
    for (int x = -3; x <= 40; ++x)
      EXPECT_EQ(row[size_t(x + 3)], brushColour(wrapped(x - kOriginX, kBrushW), wrapped(y - kOriginY, kBrushH)))
          << x << "," << y;
  }
}

TEST_F(PaintBrushFill, BrushShapePatternInTheCurrentColours) {
  brush();
  ASSERT_TRUE(choosePattern(14));
  EXPECT_EQ(fillSettings.type, kTilePatternWord);
  picture.foregroundColour = 12;
  picture.backgroundColour = 3;
  const std::vector<int> row = colours(0, 19, kOriginY + 1, 0);
  for (int x = 0; x < 20; ++x) EXPECT_EQ(row[size_t(x)], wrapped(x - kOriginX, kBrushW) == 2 ? 3 : 12) << x;
}

TEST_F(PaintBrushFill, BrushPatternsNeedACustomBrush) {
  for (const int n : {6, 14}) {
    EXPECT_FALSE(choosePattern(n));
    EXPECT_EQ(fillSettings.type, FILL_SOLID);
    EXPECT_FALSE(brushPatternExists());
  }
  brush();
  ASSERT_TRUE(choosePattern(6));
  EXPECT_TRUE(choosePattern(3));  // another pattern gives the tile back
  EXPECT_FALSE(brushPatternExists());
}

TEST_F(PaintBrushFill, TheRequestersKeepPutsThePatternBack) {
  brush();
  ASSERT_TRUE(choosePattern(6));
  const uint16_t kept = fillPattern.tile.planeBase[0];
  // Cancelled after another brush pattern was chosen: the first tile is current again.
  PatternKeep keep = patternKeep();
  ASSERT_TRUE(choosePattern(14));
  EXPECT_NE(fillPattern.tile.planeBase[0], kept);
  patternPutBack(keep);
  EXPECT_EQ(fillPattern.tile.planeBase[0], kept);
  EXPECT_FALSE(fillPattern.shape);
  EXPECT_EQ(fillSettings.pattern, 6);
  EXPECT_EQ(colours(kOriginX, kOriginX + 1, kOriginY, 0), (std::vector<int>{brushColour(0, 0), brushColour(1, 0)}));
  // Confirmed after a plain pattern: the kept tile is given back.
  keep = patternKeep();
  ASSERT_TRUE(choosePattern(3));
  patternLetGo(keep);
  EXPECT_FALSE(brushPatternExists());
  // Cancelled when there was no tile at the opening: the one made since is freed.
  keep = patternKeep();
  ASSERT_TRUE(choosePattern(6));
  patternPutBack(keep);
  EXPECT_FALSE(brushPatternExists());
  EXPECT_EQ(fillSettings.pattern, 3);
}

TEST_F(PaintBrushFill, TranslucentAndColorizeOverTheRenderers) {
  brush();
  ASSERT_TRUE(choosePattern(6));
  paintModes.translucent = true;
  paintModes.translucency = 32;
  surface.permanent = true;  // the effects work on permanent drawing
  const int under = 15;
  const std::vector<int> row = colours(kOriginX, kOriginX + 4, kOriginY, under);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(row[size_t(i)], blendColour(brushColour(i, 0), under, 32, 6)) << i;
  paintModes.translucent = false;
  paintModes.colorize = true;
  fillSettings.type = FILL_LEVEL;
  fillSettings.level = 150;
  const std::vector<int> level = colours(0, 0, 0, 7);
  EXPECT_EQ(level[0], blendColour(levelColour(7, 150, 100), 7, 1, 0));
  paintModes.colorize = false;
}

TEST(PaintLevelCache, ForgetsAtAPaletteChange) {
  PaintToolRig t(kLayouts[3]);
  paletteDefaultEntries(picture.palette, 256);
  fillSettings = FillSettings{};
  uint8_t c = 5;
  levelColours(&c, 1);
  EXPECT_EQ(c, 5);
  // Colour 5 takes colour 40's value: level 100 now answers the first entry of that value.
  picture.palette[5] = picture.palette[40];
  ASSERT_TRUE(paletteHooks.coloursChanged);
  paletteHooks.coloursChanged();
  c = 5;
  levelColours(&c, 1);
  EXPECT_EQ(picture.palette[c], picture.palette[40]);
  EXPECT_EQ(c, levelColour(5, 100, 100));
}

}  // namespace
}  // namespace painttest
