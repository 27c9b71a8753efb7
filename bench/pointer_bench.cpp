// Pointer redraws: the mouse handler moving the pointer (erase, save-under, draw), in the
// banked VESA format w (1024 x 768, 256 colours, 12 banks), the banked format t (800 x 600,
// 256 colours, rows that straddle banks) and the planar VGA format k (640 x 480, 16
// colours, four planes). It moves by one pixel at the top-left corner, the middle, the
// bottom-right corner or, in t, over the straddling row 81; or it jumps between the two
// corners. The figures show whether a move costs the same everywhere.
#include <benchmark/benchmark.h>

#include <memory>

#include "display/adapter_state.h"
#include "display/bank_select.h"
#include "display/screen_geometry.h"
#include "display/screen_state.h"
#include "input/input_events.h"
#include "machine/machine.h"
#include "raster/raster_address.h"
#include "tests/unit/format_machine.h"

namespace {

const int kFormats[] = {FMT_SVGA_1024x768, FMT_SVGA_800x600, FMT_VGA_640x480};

struct Rig {
  explicit Rig(int format) {
    m = machineInFormat(format);
    ok = m != nullptr;
    if (ok) inputStart();
  }
  ~Rig() {
    inputStop();
    rasterAdapterHooks = RasterAdapterHooks{};
    bankDriver = BankDriver{};
    adapterSelection = AdapterSelection{};
  }
  std::unique_ptr<machine::Machine> m;
  bool ok = false;
};

void BM_PointerMove(benchmark::State& state) {
  Rig rig(kFormats[state.range(0)]);
  if (!rig.ok) {
    state.SkipWithError("mode set failed");
    return;
  }
  const Rect& s = screenState.screen.bounds;
  struct Moves {
    int x, y, nextX, nextY;
  };
  const Moves moves[] = {{1, 1, 2, 2},
                         {s.w / 2, s.h / 2, s.w / 2 + 1, s.h / 2 + 1},
                         {s.w - 20, s.h - 20, s.w - 19, s.h - 19},
                         {40, 75, 41, 76},
                         {1, 1, s.w - 20, s.h - 20}};
  const Moves& m = moves[state.range(1)];
  bool odd = false;
  for (auto _ : state) {
    odd = !odd;
    const int x = odd ? m.nextX : m.x;
    const int y = odd ? m.nextY : m.y;
    mouseEventHandler(0x01, 0, int16_t(x * 8), int16_t(y * 8));
  }
  state.SetItemsProcessed(state.iterations());
}

void places(benchmark::internal::Benchmark* b) {
  b->ArgNames({"w0t1k2", "topleft0middle1bottomright2row81_3jump4"});
  for (int format : {0, 1, 2}) {
    for (int place : {0, 1, 2, 4}) b->Args({format, place});
  }
  b->Args({1, 3});
}

}  // namespace

BENCHMARK(BM_PointerMove)->Apply(places);
