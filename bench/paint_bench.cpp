// Stamps and ghost moves on the screen: the planar VGA format k (640 x 480, 16 colours,
// four planes selected through the map mask) and the banked VESA format w (1024 x 768,
// 256 colours). A stamp is the built-in brush drawn by the Single-Color rule at a point of
// the page view, the pointer kept off its area; a ghost move puts the brush back under the
// pointer one place further on, the screen under the old place restored in the same update.
#include "bench/paint_rig.h"
#include "paint/brush_select.h"
#include "paint/ghost.h"

namespace {

using namespace paintbench;

const BrushCode kBrushes[] = {0x0000, 0x1014, 0x1064};

void BM_Stamp(benchmark::State& state) {
  Rig rig(kFormats[state.range(0)]);
  if (!ready(state, rig)) return;
  selectBrush(kBrushes[state.range(1)]);
  stampAtPlaces(state);
}

void BM_GhostMove(benchmark::State& state) {
  Rig rig(kFormats[state.range(0)]);
  if (!ready(state, rig)) return;
  selectBrush(kBrushes[state.range(1)]);
  // One pixel a move, back and forth along a row.
  int i = 0;
  for (auto _ : state) {
    const int step = i % 64;
    moveGhost(200 + (step < 32 ? step : 64 - step), 120);
    ++i;
  }
  hideGhost(currentBrush());
  state.SetItemsProcessed(state.iterations());
}

void formatsAndBrushes(benchmark::internal::Benchmark* b) {
  b->ArgNames({"k0w1", "pixel0disc20_1disc100_2"});
  for (int format : {0, 1}) {
    for (int brush : {0, 1, 2}) b->Args({format, brush});
  }
}

void formatsAndSmallBrushes(benchmark::internal::Benchmark* b) {
  b->ArgNames({"k0w1", "pixel0disc20_1"});
  for (int format : {0, 1}) {
    for (int brush : {0, 1}) b->Args({format, brush});
  }
}

}  // namespace

BENCHMARK(BM_Stamp)->Apply(formatsAndBrushes);
BENCHMARK(BM_GhostMove)->Apply(formatsAndSmallBrushes);
