// The flood fill on the real screen of the planar format k (640 x 480, filled through the
// page mask) and the banked format w (1024 x 768, filled on the page itself), the page view
// over the whole screen: the empty picture, and a serpentine maze of one-pixel corridors
// between walls on every other row. Each iteration fills the whole picture again in the
// other colour.
#include "bench/paint_rig.h"
#include "paint/fill_type.h"
#include "paint/flood_fill.h"
#include "raster/raster_draw.h"

namespace {

using namespace paintbench;

void clearView() {
  const Rect& v = surface.view;
  for (int y = v.y; y < v.y + v.h; ++y) spanFill(surfaceRaster(), v.x, v.x + v.w - 1, y, colourPattern[0]);
}

// Walls of colour 3 on every odd row of the page clip, open at alternate ends.
void maze() {
  const Rect& c = surface.visible;
  for (int y = c.y + 1; y < c.y + c.h; y += 2) {
    const int gap = (y / 2) % 2 ? c.x + c.w - 1 : c.x;
    for (int x = c.x; x < c.x + c.w; ++x) {
      if (x != gap) setPixel(surfaceRaster(), x + surface.offsetX, y + surface.offsetY, 3);
    }
  }
}

void BM_FloodFill(benchmark::State& state) {
  Rig rig(kFormats[state.range(0)], View::WholeScreen);
  if (!ready(state, rig)) return;
  fillSettings = FillSettings{};
  clearView();
  if (state.range(1)) maze();
  beginPermanent();
  int colour = 1;
  for (auto _ : state) {
    picture.foregroundColour = uint16_t(colour);
    if (floodFill(surface.visible.x, surface.visible.y, true) != FLOOD_DONE) state.SkipWithError("stopped");
    colour = colour == 1 ? 2 : 1;
  }
  endPermanent();
  state.SetItemsProcessed(state.iterations());
}

void formatsAndPictures(benchmark::internal::Benchmark* b) {
  b->ArgNames({"k0w1", "empty0maze1"});
  for (int format : {0, 1}) {
    for (int picture : {0, 1}) b->Args({format, picture});
  }
}

}  // namespace

BENCHMARK(BM_FloodFill)->Apply(formatsAndPictures)->Unit(benchmark::kMillisecond);
