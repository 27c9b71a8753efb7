// A long flood fill on the real screen of format k with mouse input started: while the
// fill keeps the pointer off the page, the pointer shows for a moment every 80 queue
// entries, which the clock shows; with the pointer elsewhere on the screen it is never
// hidden and the fill does not wait.
#include "display/screen_geometry.h"
#include "paint/fill_type.h"
#include "paint/flood_fill.h"
#include "paint/paint_start.h"
#include "paint/surface.h"
#include "platform/bios.h"
#include "raster/raster_draw.h"
#include "raster/scratch.h"
#include "unit/input_test_support.h"

namespace inputtest {
namespace {

struct PaintFloodPointer : InputRig {
  PaintFloodPointer() {
    start(FMT_VGA_640x480);
    const Raster& s = screenState.screen;
    pageDocumentReset();
    pageSetScreen(s.bounds.w, s.bounds.h, s.flags & RF_BYTE_WIDTH);
    EXPECT_EQ(pageSetSize(s.bounds.w, 240, pixelLayout.planeCount, false), PAGE_OK);
    EXPECT_EQ(scratchAllocate(s.bounds.w, s.bounds.h, false, false), 0);
    picture.screen = &screenState.screen;
    picture.foregroundColour = 1;
    paintStart(PaintSettings{});
    surfaceSetView(Rect{0, 16, 592, 240}, 0, 0);
    fillSettings = FillSettings{};
    // A serpentine maze: walls on every odd row, open at alternate ends.
    const Rect& c = surface.visible;
    for (int y = c.y + 1; y < c.y + c.h; y += 2) {
      const int gap = (y / 2) % 2 ? c.x + c.w - 1 : c.x;
      for (int x = c.x; x < c.x + c.w; ++x)
        if (x != gap) setPixel(surfaceRaster(), x + surface.offsetX, y + surface.offsetY, 3);
    }
  }
  ~PaintFloodPointer() override {
    paintStop();
    scratchFree();
    pageRelease();
    picture.screen = nullptr;
  }
  // Clock ticks the fill of the maze took.
  uint32_t fillTicks() {
    const uint32_t start = clockTicks();
    beginPermanent();
    EXPECT_EQ(floodFill(0, 0, true), FLOOD_DONE);
    endPermanent();
    return ticksSince(start);
  }
};

TEST_F(PaintFloodPointer, TheHiddenPointerShowsEveryEightyEntries) {
  // Over the toolbox the pointer is never hidden: the fill takes only its own time.
  move(620, 400);
  ASSERT_TRUE(pointerDrawn());
  const uint32_t shown = fillTicks();
  // Over the page: 240 rows of the maze take more than 240 entries, so at least three
  // moments of one tick each are added.
  move(300, 100);
  ASSERT_TRUE(pointerDrawn());
  picture.foregroundColour = 2;  // the maze filled again
  EXPECT_GE(fillTicks(), shown + 3) << shown;
  EXPECT_TRUE(pointerDrawn());
}

}  // namespace
}  // namespace inputtest
