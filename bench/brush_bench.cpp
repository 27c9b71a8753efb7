// The custom brush's turn by 33 degrees and stretch by 3/2: on the largest brush a pick-up
// allows in format w (1024 x 768, 256 colours: 256 x 253 pixels, under 65,001 bytes), from
// its base copy in emulated memory to the new brush with its mask, as the rotation tool's
// release and the stretch tool's drag do it; and the same pixel work on a 1024 x 1024 grid
// in host memory, larger than any brush, for the comparison with Pillow
// (bench/brush_compare.sh). Both images hold (x * 7 + y * 3 + (x * y >> 6)) & 255, the
// pattern brush_compare.sh gives Pillow.
#include "bench/brush_rig.h"
#include "brush/brush_pixels.h"
#include "brush/grid_transforms.h"
#include "brush/transform_tools.h"

namespace {

using brushbench::pattern;
using brushbench::ready;

constexpr int kBrushW = 256, kBrushH = 253;
constexpr int kGridSide = 1024;
// 33 degrees in 16.16.
constexpr Turn kTurn33{54963, 35693};

// The brush as a pick-up leaves it, its base copy taken.
struct Rig : brushbench::Rig {
  Rig() : brushbench::Rig(kBrushW, kBrushH) { ok = ok && beginTransform(TRANSFORM_ROTATION) == 0; }
};

void BM_BrushTurn33(benchmark::State& state) {
  Rig rig;
  if (!ready(state, rig)) return;
  for (auto _ : state) {
    if (turnBrushFromBase(kTurn33) != TURN_DONE) state.SkipWithError("turn failed");
  }
  state.SetItemsProcessed(state.iterations() * brushWidth() * brushHeight());
}

void BM_BrushStretch3to2(benchmark::State& state) {
  Rig rig;
  if (!ready(state, rig)) return;
  for (auto _ : state) {
    if (brushScaledFromBase(kBrushW * 3 / 2, kBrushH * 3 / 2) != 0) state.SkipWithError("stretch failed");
  }
  state.SetItemsProcessed(state.iterations() * brushWidth() * brushHeight());
}

void BM_GridTurn33(benchmark::State& state) {
  PixelGrid src, dst;
  pattern(src, kGridSide, kGridSide);
  int w = 0, h = 0;
  turnedSize(kGridSide, kGridSide, kTurn33, &w, &h);
  dst.resize(w, h);
  for (auto _ : state) {
    turnGrid(src, kTurn33, 0, dst, nullptr);
    benchmark::DoNotOptimize(dst.px.data());
  }
  state.SetItemsProcessed(state.iterations() * w * h);
}

void BM_GridStretch3to2(benchmark::State& state) {
  PixelGrid src, dst;
  pattern(src, kGridSide, kGridSide);
  dst.resize(kGridSide * 3 / 2, kGridSide * 3 / 2);
  for (auto _ : state) {
    scaleGrid(src, dst);
    benchmark::DoNotOptimize(dst.px.data());
  }
  state.SetItemsProcessed(state.iterations() * dst.w * dst.h);
}

}  // namespace

BENCHMARK(BM_BrushTurn33)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BrushStretch3to2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridTurn33)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridStretch3to2)->Unit(benchmark::kMillisecond);
