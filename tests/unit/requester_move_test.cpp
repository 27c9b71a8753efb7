// Movable requesters: dragged by the title bar, kept inside the page view, and the screen
// under them repaired by rectangles or as a whole, as the main loop's hooks say.
#include <vector>

#include "input/screen_regions.h"
#include "raster/raster_draw.h"
#include "unit/requester_test_support.h"

namespace reqtest {
namespace {

// The page view hook hands out this object's address, so it has to outlive every requester that is
// opened.
ScreenRegion pageView;
int wholeRedraws = 0;
std::vector<Rect> repairedRects;
// What the hook answers when asked how to repair: 0 redraws the whole screen after a move, 1 moves
// the image and repairs only the uncovered rectangles.
int byRects = 0;

// Sets the counters and hooks afresh for each test and builds a movable requester without opening
// it, so that a test can still change byRects, the page view or the movable flag.
struct RequesterMove : RequesterRig {
  Requester req{};
  RequesterMove() {
    wholeRedraws = 0;
    repairedRects.clear();
    byRects = 0;
    pageView = ScreenRegion{};
    pageView.rect = Rect{0, 12, 640, 468};
    eventLoopHooks.pageView = [] { return static_cast<const ScreenRegion*>(&pageView); };
    requesterScreenHooks = RequesterScreenHooks{
        [](const Rect* rects, int count) { repairedRects.insert(repairedRects.end(), rects, rects + count); },
        [] { ++wholeRedraws; }, [] { return byRects; }};
    static constexpr uint8_t kDefinition[] = {GK_LABEL, GK_BUTTON, 1, kDefinitionEnd};
    static const char* const kTexts[] = {"a requester that moves", "OK"};
    requesterBuild(req, kDefinition, kTexts, nullptr);
    req.movable = 1;
    req.title = "mOVe mE";
  }
  // Closes whatever a test left open before freeing, since an open requester still uses its
  // gadgets.
  ~RequesterMove() override {
    while (requesterDepth() > 0) requesterClose();
    requesterFree(req);
  }
  // Drags the title bar by (dx, dy) in a few steps.
  void dragBy(int dx, int dy) {
    // Nothing moves yet: the steps are only queued, and wait() plays them. The points are worked
    // out then, so start must be set before that and left alone until wait() returns.
    moveTo([] { return inside(4, 4); });
    down();
    for (int k = 1; k <= 4; ++k) {
      moveTo([this, k, dx, dy] {
        // For a dx of 50 the steps are 12, 25, 37 and 50. The division truncates, but the last
        // step is exact, and the 4 matches the point where the bar was grabbed.
        return Point{int16_t(start.x + 4 + dx * k / 4), int16_t(start.y + 4 + dy * k / 4)};
      });
    }
    up();
  }
  Point start;
};

TEST_F(RequesterMove, DraggingTheTitleBarMovesItAndRedrawsTheScreenWhenRectanglesWillNotDo) {
  ASSERT_TRUE(requesterOpen(req));
  start = Point{req.rect.x, req.rect.y};
  dragBy(50, 30);
  EXPECT_EQ(wait(), kRanOut);
  EXPECT_EQ(req.rect.x, start.x + 50);
  EXPECT_EQ(req.rect.y, start.y + 30);
  // One redraw for the whole drag, although the pointer moved in four steps.
  EXPECT_EQ(wholeRedraws, 1);
  EXPECT_TRUE(repairedRects.empty());
  pointerHide();
  EXPECT_EQ(getPixel(screenState.screen, req.rect.x, req.rect.y + 20), 0) << "drawn again there";
  pointerShow();
}

TEST_F(RequesterMove, DraggedOffThePageViewItComesBackInside) {
  ASSERT_TRUE(requesterOpen(req));
  start = Point{req.rect.x, req.rect.y};
  // The requester is 176 + 5 + 8 = 189 wide and opens at x = 225. Moving 600 would put it at 825,
  // so it stops at 640 - 189 = 451.
  dragBy(600, -400);
  EXPECT_EQ(wait(), kRanOut);
  EXPECT_EQ(req.rect.x + req.rect.w, 640);
  EXPECT_EQ(req.rect.y, 12);
  repairedRects.clear();
  start = Point{req.rect.x, req.rect.y};
  dragBy(-700, 600);
  EXPECT_EQ(wait(), kRanOut);
  EXPECT_EQ(req.rect.x, 0);
  EXPECT_EQ(req.rect.y + req.rect.h, 480);
}

TEST_F(RequesterMove, WithRectangleRepairsTheImageMovesAndOnlyWhatItUncoveredIsRedrawn) {
  byRects = 1;
  ASSERT_TRUE(requesterOpen(req));
  // A copy, because the drag changes the requester's own rectangle.
  const Rect from = req.rect;
  start = Point{from.x, from.y};
  dragBy(20, 10);
  EXPECT_EQ(wait(), kRanOut);
  EXPECT_EQ(wholeRedraws, 0);
  int area = 0;
  for (const Rect& r : repairedRects) {
    Rect common;
    EXPECT_TRUE(rectIntersect(&common, r, &from));
    EXPECT_FALSE(rectIntersect(&common, r, &req.rect)) << "none of it under the new place";
    area += r.w * r.h;
  }
  // What is uncovered is the old area less its overlap with the new one, which is 20 narrower and
  // 10 lower: a strip on the left and one at the top.
  EXPECT_EQ(area, from.w * from.h - (from.w - 20) * (from.h - 10));
  pointerHide();
  EXPECT_EQ(getPixel(screenState.screen, req.rect.x, req.rect.y + 20), 0);
  EXPECT_EQ(getPixel(screenState.screen, req.rect.x + 2, req.rect.y + req.rect.h - 2), 15);
  pointerShow();
}

TEST_F(RequesterMove, OpeningPutsAMovableRequesterInsideThePageView) {
  // The view starts below the centred position, so the requester has to be pushed down to its top
  // edge.
  pageView.rect = Rect{0, 300, 640, 180};
  ASSERT_TRUE(requesterOpen(req));
  EXPECT_EQ(req.rect.y, 300);
  requesterClose();
  req.movable = 0;
  ASSERT_TRUE(requesterOpen(req));
  EXPECT_LT(req.rect.y, 300) << "a fixed one stays centred";
}

TEST_F(RequesterMove, AFixedRequesterDoesNotMove) {
  req.movable = 0;
  ASSERT_TRUE(requesterOpen(req));
  start = Point{req.rect.x, req.rect.y};
  dragBy(50, 30);
  EXPECT_EQ(wait(), kRanOut);
  EXPECT_EQ(req.rect.x, start.x);
  EXPECT_EQ(req.rect.y, start.y);
  EXPECT_EQ(wholeRedraws, 0);
}

}  // namespace
}  // namespace reqtest
