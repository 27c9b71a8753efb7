// The perspective page fill: a 64 x 64 custom brush tiled over a plane turned 50 degrees
// about x, 25 about y and 20 about z (so that the depth changes along the rows and every
// pixel divides), every row of a 1024 x 768 view in format w (1024 x 768, 256
// colours, banked) through the span renderer, without anti-aliasing and with 4 and 16
// samples a pixel.
#include "bench/brush_rig.h"
#include "brush/persp_render.h"
#include "brush/perspective.h"
#include "paint/surface.h"

namespace {

constexpr int kBrushSide = 64;
constexpr int kViewW = 1024, kViewH = 768;

// The view over the whole screen, past the small page, the plane turned.
struct Rig : brushbench::Rig {
  Rig() : brushbench::Rig(kBrushSide, kBrushSide) {
    surfaceSetView(Rect{0, 0, kViewW, kViewH}, 0, 0);
    surface.visible = Rect{0, 0, kViewW, kViewH};
    perspDefaults();
    perspective.centreX = kViewW / 2;
    perspective.centreY = kViewH / 2;
    perspective.angleX = degToFixed(50);
    perspective.angleY = degToFixed(25);
    perspective.angleZ = degToFixed(20);
    perspApply();
  }
  ~Rig() { perspSetAntiAlias(0); }
};

void BM_PerspectiveViewFill(benchmark::State& state) {
  Rig rig;
  if (!brushbench::ready(state, rig)) return;
  perspSetAntiAlias(int(state.range(0)));
  beginPermanent();
  for (auto _ : state) {
    for (int y = 0; y < kViewH; ++y) perspSpan(0, y, kViewW - 1);
  }
  endPermanent();
  state.SetItemsProcessed(state.iterations() * kViewW * kViewH);
  // The share of the view on the near side of the horizon, which the renderer samples.
  int seen = 0;
  for (int y = 0; y < kViewH; ++y)
    for (int x = 0; x < kViewW; ++x) seen += !perspBeyondHorizon(x, y);
  state.counters["seen"] = double(seen) / (kViewW * kViewH);
}

}  // namespace

// The argument is the anti-alias level: 0 none, 1 low (4 samples), 2 high (16).
BENCHMARK(BM_PerspectiveViewFill)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
