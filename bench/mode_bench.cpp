// The painting modes and effects on the screen, in the planar format k (640 x 480, 16
// colours) and the banked format w (1024 x 768, 256 colours): stamps of the disc of size
// 20 (41 x 41) in every mode, and a freehand stroke of 1000 pixels (100 segments of 10,
// along a row and back along another) swept with the same disc, plain and with each
// effect. The page view shows horizontal bands of every colour, so that Shade, Smooth and
// the blends meet many colours.
#include "bench/paint_rig.h"
#include "paint/brush_select.h"
#include "paint/line_routines.h"
#include "paint/paint_mode.h"
#include "paint/stamp.h"
#include "raster/raster_draw.h"

namespace {

using namespace paintbench;

constexpr BrushCode kDisc20 = 0x1014;
const int kModes[] = {MODE_PAINT, MODE_SINGLE_COLOR, MODE_REPLACE, MODE_SMEAR,
                      MODE_SHADE, MODE_CYCLE,        MODE_SMOOTH,  MODE_COMPLEMENT};
enum : int { EFFECT_NONE, EFFECT_ANTI_ALIAS, EFFECT_COLORIZE, EFFECT_TRANSLUCENT };

void bands() {
  Raster& screen = surfaceRaster();
  const Rect& v = surface.view;
  for (int y = v.y; y < v.y + v.h; ++y) {
    spanFill(screen, v.x, v.x + v.w - 1, y, colourPattern[(y / 3) % pixelLayout.colourCount]);
  }
}

void choose(int mode) {
  paintModes.remembered = uint8_t(mode);
  if (mode == MODE_COMPLEMENT) {
    setPaintMode(mode);
  } else {
    applyRememberedMode();
  }
}

void BM_ModeStamp(benchmark::State& state) {
  Rig rig(kFormats[state.range(0)]);
  if (!ready(state, rig)) return;
  requestBrush(kDisc20);
  choose(kModes[state.range(1)]);
  bands();
  beginStroke();
  stampAtPlaces(state);
  choose(MODE_PAINT);
}

void switchEffect(int effect, bool on) {
  paintModes.antiAlias = on && effect == EFFECT_ANTI_ALIAS;
  paintModes.colorize = on && effect == EFFECT_COLORIZE;
  paintModes.translucent = on && effect == EFFECT_TRANSLUCENT;
  rebuildBrush(true);
}

void BM_SweptStroke(benchmark::State& state) {
  Rig rig(kFormats[state.range(0)]);
  if (!ready(state, rig)) return;
  requestBrush(kDisc20);
  bands();
  switchEffect(int(state.range(1)), true);
  beginPermanent();
  chooseStamp();
  chooseLineRoutine();
  if (lineRoutine != LINE_SWEEPER) state.SkipWithError("the stroke is not swept");
  for (auto _ : state) {
    for (int k = 0; k < 100; ++k) {
      const int step = k < 50 ? k : 99 - k;
      const int x = 60 + 10 * step, y = k < 50 ? 90 : 150;
      drawSegment(x, y, x + (k < 50 ? 10 : -10), y);
    }
  }
  endPermanent();
  switchEffect(int(state.range(1)), false);
  state.SetItemsProcessed(state.iterations());
}

void formatsAndModes(benchmark::internal::Benchmark* b) {
  b->ArgNames({"k0w1", "mode"});
  for (int format : {0, 1}) {
    for (int mode = 0; mode < int(std::size(kModes)); ++mode) b->Args({format, mode});
  }
}

void formatsAndEffects(benchmark::internal::Benchmark* b) {
  b->ArgNames({"k0w1", "none0aa1colorize2translucent3"});
  for (int format : {0, 1}) {
    for (int effect : {EFFECT_NONE, EFFECT_ANTI_ALIAS, EFFECT_COLORIZE, EFFECT_TRANSLUCENT}) b->Args({format, effect});
  }
}

}  // namespace

BENCHMARK(BM_ModeStamp)->Apply(formatsAndModes);
BENCHMARK(BM_SweptStroke)->Apply(formatsAndEffects);
