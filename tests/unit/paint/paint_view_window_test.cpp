// The page view over a picture kept in the page file: the views scroll in picture
// coordinates, the working surface and the tools work in the window's, and the window
// moves to hold what the normal view shows, in every pixel layout.
#include "input/commands_codes.h"
#include "input/input_state.h"
#include "page/page_file.h"
#include "page/page_window.h"
#include "paint/magnifier.h"
#include "paint/page_view.h"
#include "paint/page_view_commands.h"
#include "paint/view_window.h"
#include "unit/dos_test_support.h"
#include "unit/paint/paint_test_support.h"

namespace painttest {
namespace {

std::pair<int, int> xy(Point p) { return {p.x, p.y}; }

// Where the window goes, for a 1000 x 800 picture and a 200 x 100 window at (400, 300).
struct OriginCase {
  const char* what;
  Rect shown;
  int word;
  int x, y;
};

const OriginCase kOriginCases[] = {
    {"inside stays", {420, 320, 150, 60}, 2, 400, 300},
    {"down: top to the window's top", {420, 380, 150, 60}, 2, 400, 380},
    {"up: bottom to the window's bottom", {420, 250, 150, 60}, 2, 400, 210},
    {"right: left edge to the window's", {480, 320, 150, 60}, 2, 480, 300},
    {"left: right edge to the window's", {380, 320, 150, 60}, 2, 330, 300},
    {"left, rounded up to a word", {384, 320, 150, 60}, 16, 336, 300},
    {"left, never past the shown part's left edge", {392, 320, 199, 60}, 16, 384, 300},
    {"right, rounded down to a word", {488, 320, 150, 60}, 16, 480, 300},
    {"to the top-left corner", {0, 0, 150, 60}, 16, 0, 0},
    {"not past the picture's end", {900, 760, 100, 40}, 16, 800, 700},
    {"taller than the window: its top", {420, 500, 150, 160}, 2, 400, 500},
};

TEST(ViewWindow, OriginHoldsTheShownPart) {
  for (const OriginCase& c : kOriginCases) {
    SCOPED_TRACE(c.what);
    const Point p = viewWindowOrigin(Rect{400, 300, 200, 100}, 1000, 800, c.shown, c.word);
    EXPECT_EQ(xy(p), std::make_pair(c.x, c.y));
  }
}

struct ViewWindowTest : ::testing::TestWithParam<Layout> {
  // The window holds what the normal view shows, and the surface is at its place in it.
  void expectViewInWindow() {
    const PageViewLayout& v = pageView;
    const Rect& w = picture.pageWindow;
    EXPECT_GE(v.sx, w.x);
    EXPECT_GE(v.sy, w.y);
    EXPECT_LE(std::min(v.sx + v.normalWidth, viewPageWidth()), w.x + w.w);
    EXPECT_LE(std::min(v.sy + v.area.h, viewPageHeight()), w.y + w.h);
    EXPECT_EQ(surface.scrollX, v.sx - w.x);
    EXPECT_EQ(surface.scrollY, v.sy - w.y);
  }
  // A dot of colour c painted at the picture point under view position (vx, vy), and
  // committed as a tool's stroke is.
  void paintAt(int vx, int vy, int c) { paintPage(pageFromView(VIEW_NORMAL, vx, vy), c); }
  void paintPage(Point p, int c) {
    beginPermanent();
    setPixel(rig.screen, p.x + surface.offsetX, p.y + surface.offsetY, c);
    damageNotify(Rect{p.x, p.y, 1, 1});
    endPermanent();
    commit(false);
  }
  dos_test::TempDir dir;
  ViewsRig views{GetParam(), diskShape(dir.path().c_str())};
  PaintRig& rig = views.rig;
};

TEST_P(ViewWindowTest, ThePictureLivesInThePageFile) {
  ASSERT_TRUE(picture.pageOnDisk);
  EXPECT_LT(picture.pageWindow.w, 2000);
  EXPECT_EQ(viewPageWidth(), 2000);
  EXPECT_EQ(viewPageHeight(), 1000);
}

TEST_P(ViewWindowTest, ScrollingFarMovesTheWindowAndKeepsPictureCoordinates) {
  scrollViewsTo(VIEW_NORMAL, 1504, 700, 0, 0);
  EXPECT_EQ(xy(Point{pageView.sx, pageView.sy}), std::make_pair(1504, 700));
  expectViewInWindow();
  const Rect& w = picture.pageWindow;
  EXPECT_EQ(xy(pictureFromView(VIEW_NORMAL, 10, 5)), std::make_pair(1514, 705));
  EXPECT_EQ(xy(pageFromView(VIEW_NORMAL, 10, 5)), std::make_pair(1514 - w.x, 705 - w.y));
  // To the far corner: the view ends at the picture's last pixel.
  scrollViewsTo(VIEW_NORMAL, 5000, 5000, 0, 0);
  expectViewInWindow();
  const Rect& vis = surface.visible;
  EXPECT_EQ(xy(pictureFromView(VIEW_NORMAL, vis.w - 1, vis.h - 1)), std::make_pair(1999, 999));
  scrollViewsTo(VIEW_NORMAL, 0, 0, 0, 0);
  expectViewInWindow();
  EXPECT_EQ(xy(Point{picture.pageWindow.x, picture.pageWindow.y}), std::make_pair(0, 0));
}

TEST_P(ViewWindowTest, KeysScrollStepByStepWithTheWindowFollowing) {
  inputState.x = 100;
  inputState.y = 50;
  for (int i = 0; i < 300; ++i) {
    commandScrollView(CMD_KEY_SCROLL_RIGHT);
    commandScrollView(CMD_KEY_SCROLL_DOWN);
    expectViewInWindow();
  }
  EXPECT_GT(pageView.sx, picture.screenRect.w);
  for (int i = 0; i < 300; ++i) {
    commandScrollView(CMD_KEY_SCROLL_LEFT);
    commandScrollView(CMD_KEY_SCROLL_UP);
    expectViewInWindow();
  }
  EXPECT_EQ(xy(Point{pageView.sx, pageView.sy}), std::make_pair(0, 0));
}

TEST_P(ViewWindowTest, AStrokeFarAwayLandsAtItsPicturePlace) {
  scrollViewsTo(VIEW_NORMAL, 1600, 800, 0, 0);
  const Point at = pictureFromView(VIEW_NORMAL, 30, 20);
  paintAt(30, 20, 1);
  scrollViewsTo(VIEW_NORMAL, 0, 0, 0, 0);
  EXPECT_EQ(pageGetPixel(at.x, at.y), 1);
  EXPECT_EQ(pageGetPixel(at.x - 1, at.y), 0);
  // Back there, the screen shows it from the page file.
  scrollViewsTo(VIEW_NORMAL, 1600, 800, 0, 0);
  rig.screenFill(0);
  redrawViews();
  const Point p = pageFromView(VIEW_NORMAL, 30, 20);
  EXPECT_EQ(rig.onScreen(p.x, p.y), 1);
}

TEST_P(ViewWindowTest, TheViewTakesItsWindowBackAfterOtherWorkMovedIt) {
  scrollViewsTo(VIEW_NORMAL, 1600, 800, 0, 0);
  const Point at = pictureFromView(VIEW_NORMAL, 30, 20);
  // A save walks the picture and leaves the window at the top.
  pageSaveMode();
  pageNormalMode();
  ASSERT_EQ(picture.pageWindow.y, 0);
  pageViewHooks.redraw(pageView.area);
  expectViewInWindow();
  paintAt(30, 20, 1);
  EXPECT_EQ(pageGetPixel(at.x, at.y), 1);
}

TEST_P(ViewWindowTest, TheMagnifiedViewShowsWhatTheWindowHolds) {
  scrollViewsTo(VIEW_NORMAL, 1600, 800, 0, 0);
  setMagFactor(4, 1700, 850);
  const PageViewLayout& v = pageView;
  ASSERT_TRUE(v.magnifierActive);
  expectViewInWindow();
  EXPECT_GE(v.mx, v.sx);
  EXPECT_LE(v.mx + magnifiedAreaWidth(), v.sx + v.normalWidth);
  // A page point from the magnified view is one in the window.
  const Point p = pageFromView(VIEW_MAGNIFIED, 9, 9);
  EXPECT_EQ(xy(pictureFromWindow(p)), std::make_pair(v.mx + 2, v.my + 2));
  const int c = rig.onScreen(p.x, p.y) == 1 ? 2 : 1;
  paintPage(p, c);
  const Rect& m = v.magnified;
  EXPECT_EQ(getPixel(rig.screen, m.x + 9, m.y + 9), c);
  EXPECT_EQ(pageGetPixel(v.mx + 2, v.my + 2), c);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ViewWindowTest, ::testing::ValuesIn(kLayouts), layoutName);

}  // namespace
}  // namespace painttest
