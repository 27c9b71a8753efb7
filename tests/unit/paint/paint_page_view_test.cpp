// The page view: layout with the magnifier, clamping both scrolls, page positions from view
// positions, and painting through the magnified view, in every pixel layout.
#include "paint/magnifier.h"
#include "paint/ghost.h"
#include "input/commands_codes.h"
#include "paint/page_view.h"
#include "paint/page_view_commands.h"
#include "paint/view_crosshair.h"
#include "unit/paint/paint_test_support.h"

namespace painttest {
namespace {

// The screen at least the page's size, so that in 256 colours the page is not a page file
// window.
RigShape wideShape() { return viewShape(360, 160); }

std::pair<int, int> xy(Point p) { return {p.x, p.y}; }

struct PageViewTest : ::testing::TestWithParam<Layout> {
  // The magnified area lies inside what the normal view shows (of the page: at the page's
  // end the aligned scrolls may let it reach a little beyond).
  void expectInsideNormal() {
    const PageViewLayout& v = pageView;
    const Rect& vis = surface.visible;
    EXPECT_GE(v.mx, vis.x);
    EXPECT_GE(v.my, vis.y);
    EXPECT_LE(std::min(v.mx + magnifiedAreaWidth(), viewPageWidth()), vis.x + vis.w);
    EXPECT_LE(std::min(v.my + magnifiedAreaHeight(), viewPageHeight()), vis.y + vis.h);
  }
  // A mouse call of the magnified view's region (positions relative to it).
  void magnifiedMouse(int code, int button, int x, int y) {
    ScreenRegion& r = magnifiedViewRegion();
    r.mouseHandler(r, code, button, int16_t(x), int16_t(y));
  }
  ViewsRig views{GetParam(), wideShape()};
  PaintRig& rig = views.rig;
};

TEST_P(PageViewTest, NormalViewCornersAreThePageCornersAfterScrollingToTheEnd) {
  scrollViewsTo(VIEW_NORMAL, 5000, 5000, 0, 0);
  // The scroll stays aligned, so the view may end a little beyond the page.
  const Rect& v = surface.visible;
  EXPECT_EQ(v.x + v.w, viewPageWidth());
  EXPECT_EQ(v.y + v.h, viewPageHeight());
  EXPECT_EQ(xy(pageFromView(VIEW_NORMAL, v.w - 1, v.h - 1)),
            std::make_pair(viewPageWidth() - 1, viewPageHeight() - 1));
  scrollViewsTo(VIEW_NORMAL, -40, -40, 0, 0);
  EXPECT_EQ(xy(pageFromView(VIEW_NORMAL, 0, 0)), std::make_pair(int(0), int(0)));
}

TEST_P(PageViewTest, MagnifiedViewAtEveryFactor) {
  for (int f = kMagFactorMin; f <= kMagFactorMax; ++f) {
    SCOPED_TRACE(f);
    setMagFactor(f, viewPageWidth() - 1, viewPageHeight() - 1);
    const PageViewLayout& v = pageView;
    ASSERT_TRUE(v.magnifierActive);
    EXPECT_EQ(v.magnified.w % f, 0);
    const int u = viewUnit();
    EXPECT_GE(v.normalWidth, (287 / (f + 1) + u - 1) / u * u + 1);
    EXPECT_EQ(v.splitter.x + v.splitter.w, v.magnified.x);
    expectInsideNormal();
    EXPECT_EQ(xy(pageFromView(VIEW_MAGNIFIED, 0, 0)), std::make_pair(int(v.mx), int(v.my)));
    const Point last = pageFromView(VIEW_MAGNIFIED, v.magnified.w - 1, v.magnified.h - 1);
    EXPECT_EQ(last.x, v.mx + magnifiedAreaWidth() - 1);
    EXPECT_EQ(last.y, v.my + magnifiedAreaHeight() - 1);
    setMagFactor(f, 0, 0);
    EXPECT_EQ(xy(pageFromView(VIEW_MAGNIFIED, 0, 0)), std::make_pair(int(0), int(0)));
    EXPECT_EQ(xy(pageFromView(VIEW_NORMAL, 0, 0)), std::make_pair(int(0), int(0)));
  }
}

TEST_P(PageViewTest, EachViewDragsTheOtherAlong) {
  setMagFactor(4, 100, 100);
  const int sx = surface.scrollX;
  scrollViewsTo(VIEW_MAGNIFIED, sx, surface.scrollY, pageView.mx + 200, pageView.my);
  EXPECT_GT(surface.scrollX, sx);
  expectInsideNormal();
  const int mx = pageView.mx;
  scrollViewsTo(VIEW_NORMAL, surface.scrollX + 150, surface.scrollY, pageView.mx, pageView.my);
  EXPECT_GT(pageView.mx, mx);
  expectInsideNormal();
}

TEST_P(PageViewTest, OffRestoresTheNormalScroll) {
  scrollViewsTo(VIEW_NORMAL, 64, 40, 0, 0);
  setMagFactor(6, 300, 120);
  magnifierOff();
  EXPECT_FALSE(pageView.magnifierActive);
  EXPECT_EQ(surface.scrollX, 64);
  EXPECT_EQ(surface.scrollY, 40);
  EXPECT_EQ(surface.view.w, 288);
}

TEST_P(PageViewTest, FactorKeysStopAtTheirLimitsAndOneDoesNothingWhileOff) {
  const std::vector<int> before = rig.screenPixels();
  commandMagnifierKey(CMD_KEY_MAGNIFIER_OFF);
  EXPECT_FALSE(pageView.magnifierActive);
  EXPECT_EQ(rig.screenPixels(), before);
  struct Case {
    int factor;
    uint16_t key;
    int after;
  } const cases[] = {
      {2, CMD_KEY_MAGNIFY_LESS, 2}, {24, CMD_KEY_MAGNIFY_MORE, 24},
      {4, CMD_KEY_MAGNIFY_MORE, 5}, {4, CMD_KEY_MAGNIFY_LESS, 3},
  };
  for (const Case& c : cases) {
    setMagFactor(c.factor, 100, 60);
    commandMagnifierKey(c.key);
    EXPECT_EQ(pageView.magFactor, c.after) << c.factor;
    expectInsideNormal();
  }
  commandMagnifierKey(CMD_KEY_MAGNIFIER);
  EXPECT_FALSE(pageView.magnifierActive);
  EXPECT_EQ(surface.view.w, 288);
}

// A drag in the magnified view paints through the working surface: the page gets the
// stroke once at the commit, and the magnified view shows it enlarged.
TEST_P(PageViewTest, AStrokeInTheMagnifiedViewLandsInThePageOnce) {
  setMagFactor(4, 200, 80);
  const PageViewLayout& v = pageView;
  const Point p = pageFromView(VIEW_MAGNIFIED, 40, 40);
  ASSERT_EQ(rig.onPage(p.x, p.y), 0);
  magnifiedMouse(MOUSE_ENTER, BUTTON_NONE, 40, 40);
  magnifiedMouse(MOUSE_DOWN, BUTTON_LEFT, 40, 40);
  magnifiedMouse(MOUSE_MOVE, BUTTON_LEFT, 44, 40);
  magnifiedMouse(MOUSE_UP, BUTTON_LEFT, 44, 40);
  EXPECT_EQ(rig.onScreen(p.x, p.y), 1);
  const int sx = v.magnified.x + (p.x - v.mx) * 4, sy = v.magnified.y + (p.y - v.my) * 4;
  for (int k = 0; k < 16; ++k) EXPECT_EQ(getPixel(rig.screen, sx + k % 4, sy + k / 4), 1) << k;
  commit(false);
  EXPECT_EQ(rig.onPage(p.x, p.y), 1);
  EXPECT_EQ(rig.onPage(p.x + 1, p.y), 1);
}

// The marker: the crosshair pointer shape's inverting pixels in the normal view, two bars
// f pixels thick through the point in the magnified view (their crossing inverted twice);
// drawn again, the screen is as before.
TEST_P(PageViewTest, CrosshairMarksThePointInBothViewsAndGoesWhenDrawnAgain) {
  setMagFactor(4, 100, 60);
  const PageViewLayout& v = pageView;
  const Point c{int16_t(v.mx + 5), int16_t(v.my + 3)};
  const std::vector<int> before = rig.screenPixels();
  viewCrosshair(c.x, c.y);
  const std::vector<int> after = rig.screenPixels();
  const Rect& m = v.magnified;
  const int w = rig.screen.bounds.w;
  int inNormal = 0, inMagnified = 0;
  for (size_t i = 0; i < after.size(); ++i) {
    if (after[i] == before[i]) continue;
    const int x = int(i) % w, y = int(i) / w;
    const bool magnified = x >= m.x && x < m.x + m.w && y >= m.y && y < m.y + m.h;
    ++(magnified ? inMagnified : inNormal);
  }
  // The shape's inverting pixels that fall inside the normal view (the normal or the large
  // set, whichever the screen left by earlier tests takes).
  const PointerShape& shape = pointerShapeOf(POINTER_CROSS);
  const Rect& view = surface.view;
  int shapeBits = 0;
  for (int row = 0; row < shape.height; ++row) {
    for (int col = 0; col < shape.width; ++col) {
      const int x = c.x + surface.offsetX - shape.hotX + col, y = c.y + surface.offsetY - shape.hotY + row;
      const bool inside = x >= view.x && x < view.x + view.w && y >= view.y && y < view.y + view.h;
      if (inside && (shape.xorMask[row] & (0x8000 >> col))) ++shapeBits;
    }
  }
  EXPECT_GT(shapeBits, 0);
  EXPECT_EQ(inNormal, shapeBits);
  EXPECT_EQ(inMagnified, 4 * m.h + 4 * m.w - 2 * 16);
  const int column = m.x + 5 * 4, row = m.y + 3 * 4;
  EXPECT_NE(getPixel(rig.screen, column, m.y), before[size_t(m.y * w + column)]);
  EXPECT_NE(getPixel(rig.screen, m.x, row + 3), before[size_t((row + 3) * w + m.x)]);
  viewCrosshair(c.x, c.y);
  EXPECT_EQ(rig.screenPixels(), before);
}

// The brush's ghost comes and goes in both views.
TEST_P(PageViewTest, TheGhostLeavesTheMagnifiedViewAsItWas) {
  setMagFactor(4, 100, 60);
  requestBrush(kDefaultBrush);
  const std::vector<int> before = rig.screenPixels();
  moveGhost(pageView.mx + 6, pageView.my + 6);
  EXPECT_NE(rig.screenPixels(), before);
  hideGhost(currentBrush());
  EXPECT_EQ(rig.screenPixels(), before);
}

INSTANTIATE_TEST_SUITE_P(Layouts, PageViewTest, ::testing::ValuesIn(kLayouts), layoutName);

}  // namespace
}  // namespace painttest
