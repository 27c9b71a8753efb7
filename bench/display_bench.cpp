// A full-screen copy from a picture in memory to the screen, in the planar VGA format k
// (640 x 480, 16 colours, four planes through the map mask) and the banked VESA format w
// (1024 x 768, 256 colours, 12 banks), beside the same copy between two memory rasters.
#include <benchmark/benchmark.h>

#include <memory>

#include "display/mode_set.h"
#include "display/screen_geometry.h"
#include "display/screen_setup.h"
#include "display/screen_state.h"
#include "machine/machine.h"
#include "platform/machine_link.h"
#include "raster/ems_placement.h"
#include "raster/raster.h"
#include "raster/raster_address.h"
#include "raster/raster_copy.h"
#include "raster/raster_draw.h"

namespace {

const int kFormats[] = {FMT_VGA_640x480, FMT_SVGA_1024x768};

// The machine in the format's mode, with a picture of the screen's size filled with bands of
// every colour, and a second memory raster to copy into.
struct Rig {
  explicit Rig(int format) {
    machine::MachineConfig cfg;
    cfg.conventionalKb = 640;
    cfg.emsKb = 4096;
    m = std::make_unique<machine::Machine>(cfg);
    platformAttach(m.get());
    emsInit();
    ok = modeSet(format) == 1;
    if (!ok) return;
    screenSetup(format);
    const Rect& s = screenState.screen.bounds;
    const int planes = screenState.screen.planeCount;
    // The 256-colour picture is too big for conventional memory: it lives in EMS.
    rasterPlacement.emsPlacement = planes == 1;
    ok = rasterAllocChained(page, planes, s.w, s.h) == 0 &&
         rasterAllocChained(other, planes, s.w, s.h) == 0;
    rasterPlacement.emsPlacement = false;
    for (int y = 0; ok && y < s.h; ++y)
      spanFill(page, 0, s.w - 1, y, colourPattern[y % pixelLayout.colourCount]);
  }
  ~Rig() {
    rasterFree(&page);
    rasterFree(&other);
    emsRelease();
    rasterAdapterHooks = RasterAdapterHooks{};
  }
  int64_t bytes() const { return int64_t(rasterPlaneBytes(page)) * page.planeCount; }
  std::unique_ptr<machine::Machine> m;
  Raster page, other;
  bool ok = false;
};

template <class Op>
void run(benchmark::State& state, Op op) {
  Rig rig(kFormats[state.range(0)]);
  if (!rig.ok) {
    state.SkipWithError("mode set or allocation failed");
    return;
  }
  const Rect& s = screenState.screen.bounds;
  for (auto _ : state) op(rig, s.w, s.h);
  state.SetBytesProcessed(state.iterations() * rig.bytes());
}

void BM_PageToScreen(benchmark::State& state) {
  run(state, [](Rig& rig, int w, int h) {
    rasterCopy(rig.page, 0, 0, screenState.screen, 0, 0, w, h);
  });
}

void BM_PageToMemory(benchmark::State& state) {
  run(state, [](Rig& rig, int w, int h) { rasterCopy(rig.page, 0, 0, rig.other, 0, 0, w, h); });
}

void formatNames(benchmark::internal::Benchmark* b) {
  b->ArgName("k0w1")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_PageToScreen)->Apply(formatNames);
BENCHMARK(BM_PageToMemory)->Apply(formatNames);
