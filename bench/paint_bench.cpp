// Stamps and ghost moves on the screen: the planar VGA format k (640 x 480, 16 colours,
// four planes selected through the map mask) and the banked VESA format w (1024 x 768,
// 256 colours). A stamp is the built-in brush drawn by the Single-Color rule at a point of
// the page view, the pointer kept off its area; a ghost move puts the brush back under the
// pointer one place further on, the screen under the old place restored in the same update.
#include <benchmark/benchmark.h>

#include <memory>

#include "display/bank_select.h"
#include "display/screen_formats.h"
#include "display/screen_geometry.h"
#include "display/screen_state.h"
#include "page/page_document.h"
#include "paint/brush_select.h"
#include "paint/ghost.h"
#include "paint/paint_start.h"
#include "paint/stamp.h"
#include "paint/surface.h"
#include "raster/raster_address.h"
#include "raster/scratch.h"
#include "tests/unit/format_machine.h"

namespace {

const int kFormats[] = {FMT_VGA_640x480, FMT_SVGA_1024x768};
const BrushCode kBrushes[] = {0x0000, 0x1014, 0x1064};
constexpr int kPageRows = 240;

struct Rig {
  explicit Rig(int format) {
    m = machineInFormat(format);
    if (!m) return;
    const Raster& s = screenState.screen;
    pageDocumentReset();
    pageSetScreen(s.bounds.w, s.bounds.h, s.flags & RF_BYTE_WIDTH);
    picture.foregroundColour = 1;
    // A page as wide as the screen and 240 rows high fits in conventional memory in both.
    ok = pageSetSize(s.bounds.w, kPageRows, pixelLayout.planeCount, false) == PAGE_OK &&
         scratchAllocate(s.bounds.w, s.bounds.h, modeFlags(format) & MF_OFFSCREEN, false) == 0;
    picture.screen = &screenState.screen;
    paintStart(PaintSettings{});
    // The page view of the main screen: below the menu bar, left of the toolbox.
    surfaceSetView(Rect{0, 16, int16_t(s.bounds.w - 48), int16_t(s.bounds.h - 16)}, 0, 0);
  }
  ~Rig() {
    paintStop();
    scratchFree();
    pageRelease();
    rasterAdapterHooks = RasterAdapterHooks{};
    bankDriver = BankDriver{};
  }
  std::unique_ptr<machine::Machine> m;
  bool ok = false;
};

bool ready(benchmark::State& state, const Rig& rig) {
  if (!rig.ok) state.SkipWithError("no screen or page");
  return rig.ok;
}

// Points spread over the page, the largest disc inside it.
int placeX(int i) { return 60 + (i * 37) % 400; }
int placeY(int i) { return 60 + (i * 53) % 120; }

void BM_Stamp(benchmark::State& state) {
  Rig rig(kFormats[state.range(0)]);
  if (!ready(state, rig)) return;
  selectBrush(kBrushes[state.range(1)]);
  beginPermanent();
  int i = 0;
  for (auto _ : state) {
    stampAt(placeX(i), placeY(i));
    ++i;
  }
  endPermanent();
  state.SetItemsProcessed(state.iterations());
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
