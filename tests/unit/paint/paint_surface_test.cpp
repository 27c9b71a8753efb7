// The working surface: commit, undo as an exchange, the pending clear, preview erase,
// stroke abort and the view's redraw, in every pixel layout.
#include "paint/brush_select.h"
#include "paint/line_routines.h"
#include "paint/stamp.h"
#include "unit/paint/paint_test_support.h"

namespace painttest {
namespace {

// Paints strokes, clears and previews, then compares two copies of the picture: the screen, read
// with onScreen or screenPixels, and the page, read with onPage. A permanent stroke changes the
// screen first and leaves its extent in surface.changed; commit carries it into the page, while
// undo swaps the two copies. The fixture starts with background 0 and foreground 1, so a 1 at both
// ends of the line from (10, 10) to (30, 20) tells which copy holds the stroke.
struct PaintSurface : ::testing::TestWithParam<Layout> {
  PaintSurface() : rig(GetParam()) {
    picture.backgroundColour = 0;
    picture.foregroundColour = 1;
    redrawView();
    selectBrush(0x1002);
  }
  void stroke(int x0, int y0, int x1, int y1) { rig.stroke(x0, y0, x1, y1); }
  bool strokeShown() { return rig.onScreen(10, 10) == 1 && rig.onScreen(30, 20) == 1; }
  bool strokeInPage() { return rig.onPage(10, 10) == 1 && rig.onPage(30, 20) == 1; }
  PaintRig rig;
};

TEST_P(PaintSurface, AStrokeReachesThePageAtTheNextCommit) {
  stroke(10, 10, 30, 20);
  EXPECT_TRUE(strokeShown());
  EXPECT_EQ(rig.onPage(10, 10), 0);
  EXPECT_EQ(rig.onPage(30, 20), 0);
  commit(false);
  EXPECT_TRUE(strokeInPage());
  EXPECT_FALSE(rectNonEmpty(&surface.changed));
  EXPECT_TRUE(picture.changed);
}

TEST_P(PaintSurface, UndoExchangesAndUndoAgainRedoes) {
  stroke(10, 10, 30, 20);
  const std::vector<int> drawn = rig.screenPixels();
  undo();
  EXPECT_EQ(rig.onScreen(10, 10), 0);
  // The page now holds the stroke and the screen the old picture, which is what lets a second undo
  // redo it.
  EXPECT_TRUE(strokeInPage());
  undo();
  EXPECT_EQ(rig.screenPixels(), drawn);
  EXPECT_EQ(rig.onPage(10, 10), 0);
  // The next commit keeps what the screen shows.
  undo();
  // Three undos in all leave the stroke in the page and the old picture on the screen, so this
  // commit must take the stroke out of the page again.
  commit(false);
  EXPECT_EQ(rig.onPage(10, 10), 0);
  EXPECT_EQ(rig.onScreen(30, 20), 0);
}

TEST_P(PaintSurface, ClearWaitsForTheCommitAndUndoBringsThePictureBack) {
  stroke(10, 10, 30, 20);
  commit(false);
  picture.backgroundColour = 1;
  clearPicture();
  EXPECT_EQ(surface.pending, PENDING_CLEAR);
  EXPECT_EQ(rig.onScreen(0, 0), 1);
  EXPECT_EQ(rig.onScreen(5, 30), 1);
  EXPECT_EQ(rig.onPage(5, 30), 0);
  // The page was not cleared yet and still holds the committed stroke, so the picture can come
  // back from it.
  undo();
  EXPECT_EQ(surface.pending, PENDING_NONE);
  EXPECT_EQ(rig.onScreen(5, 30), 0);
  EXPECT_TRUE(strokeShown());
  // A second undo does not clear again.
  undo();
  EXPECT_EQ(rig.onScreen(5, 30), 0);
  clearPicture();
  commit(false);
  EXPECT_EQ(rig.onPage(5, 30), 1);
  // The last pixel of the 64 x 40 page: the clear reaches the far corner.
  EXPECT_EQ(rig.onPage(63, 39), 1);
}

TEST_P(PaintSurface, AbortedStrokeLeavesThePictureAsBeforeThePress) {
  stroke(2, 2, 8, 2);
  commit(false);
  const std::vector<int> before = rig.screenPixels();
  beginPermanent();
  drawSegment(10, 10, 30, 20);
  abortStroke();
  endPermanent();
  EXPECT_EQ(rig.screenPixels(), before);
  EXPECT_EQ(rig.onPage(10, 10), 0);
  EXPECT_EQ(rig.onPage(2, 2), 1);
}

TEST_P(PaintSurface, PreviewsAreErasedFromThePage) {
  stroke(2, 2, 8, 2);
  commit(false);
  const std::vector<int> before = rig.screenPixels();
  // Outside beginPermanent and endPermanent a segment is only a preview, so surface.changed stays
  // empty.
  drawSegment(10, 10, 30, 20);
  EXPECT_TRUE(strokeShown());
  EXPECT_FALSE(rectNonEmpty(&surface.changed));
  erasePreview();
  EXPECT_EQ(rig.screenPixels(), before);
  // While a clear is pending the preview goes back to the clear colour.
  picture.backgroundColour = 1;
  clearPicture();
  picture.foregroundColour = 0;
  drawSegment(10, 10, 30, 20);
  EXPECT_EQ(rig.onScreen(10, 10), 0);
  erasePreview();
  // The page still holds 0 here, so reading 1 proves that the erase used the pending clear colour
  // and not the page.
  EXPECT_EQ(rig.onScreen(10, 10), 1);
}

TEST_P(PaintSurface, RectanglesAreWidenedToStorageUnits) {
  beginPermanent();
  // The union spans x from -5 up to 5 and rows 2 to 7, hence the height of 6. With a unit of 8,
  // for example, it would widen to x -8 and width 16; rows are not widened.
  damageNotify(Rect{3, 2, 2, 1});
  damageNotify(Rect{-5, 7, 1, 1});
  endPermanent();
  const int unit = picture.pageWidthUnit;
  const Rect& c = surface.changed;
  EXPECT_EQ(c.x % unit, 0);
  EXPECT_LE(c.x, -5);
  EXPECT_EQ((c.x + c.w) % unit, 0);
  EXPECT_GE(c.x + c.w, 5);
  EXPECT_EQ(c.y, 2);
  EXPECT_EQ(c.h, 6);
}

TEST_P(PaintSurface, RedrawShowsAChequerboardBeyondThePage) {
  // The page is 64 x 40 in a 72 x 44 view: 8 columns right of it and 4 rows below.
  const int top = pixelLayout.colourCount - 1;
  const Rect& v = surface.view;
  for (int y = v.y; y < v.y + v.h; ++y) {
    for (int x = v.x; x < v.x + v.w; ++x) {
      const bool beyond = x - v.x >= 64 || y - v.y >= 40;
      const int expect = beyond ? ((x + y) & 1 ? 0 : top) : 0;
      ASSERT_EQ(getPixel(rig.screen, x, y), expect) << x << "," << y;
    }
  }
  // Nothing outside the view is touched.
  EXPECT_EQ(getPixel(rig.screen, 75, 10), 0);
  EXPECT_EQ(getPixel(rig.screen, 10, 1), 0);
}

TEST_P(PaintSurface, DrawingStaysInsideThePageClip) {
  stroke(-10, 38, 80, 38);
  stroke(62, -5, 62, 50);
  // Beyond the page the chequerboard stays.
  const auto board = [](int x, int y) { return (x + y) & 1 ? 0 : pixelLayout.colourCount - 1; };
  EXPECT_EQ(rig.onScreen(63, 38), 1);
  for (int x = 64; x < 72; ++x) EXPECT_EQ(rig.onScreen(x, 38), board(x + surface.offsetX, 38 + surface.offsetY)) << x;
  for (int y = 40; y < 44; ++y) EXPECT_EQ(rig.onScreen(62, y), board(62 + surface.offsetX, y + surface.offsetY)) << y;
  EXPECT_EQ(getPixel(rig.screen, 62, 1), 0);  // above the view
}

INSTANTIATE_TEST_SUITE_P(Layouts, PaintSurface, ::testing::ValuesIn(kLayouts), layoutName);

}  // namespace
}  // namespace painttest
