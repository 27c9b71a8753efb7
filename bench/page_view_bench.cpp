// The page view on a 4000 x 4000 picture in the 16-colour layout of k, whole in expanded
// memory: scrolling one screen per step, left to right and top to bottom, through the
// working surface as the arrow keys and the hand tool do (commit, then the view redrawn
// from the page); and a full refresh of the magnified view at the largest factor. The
// screen is a 640 x 480 memory raster. (In 256 colours such a picture lives in the page
// file, whose window the view does not move yet.)
#include <benchmark/benchmark.h>

#include "input/page_view_region.h"
#include "page/page_document.h"
#include "paint/magnifier.h"
#include "paint/page_view.h"
#include "paint/paint_start.h"
#include "paint/surface.h"
#include "raster/raster_draw.h"
#include "raster/scratch.h"
#include "tests/interop/tools/iff_tool_machine.h"

namespace {

constexpr int kSide = 4000;
constexpr int kScreenW = 640;
constexpr int kScreenH = 480;
const Rect kView{0, 16, 592, 464};

struct Format {
  const char* name;
  int bits, planes;
};
const Format kFormats[] = {{"k", 1, 4}};

// The picture, a screen and the painting engine on them; false when there is no room.
struct Setup {
  Raster screen;
  bool ready = false;
  const char* missing = nullptr;
  explicit Setup(const Format& f) {
    pageDocumentReset();
    pageSetScreen(kScreenW, kScreenH, false);
    if (pageSetSize(kSide, kSide, f.planes, false) != PAGE_OK) { missing = "page"; return; }
    if (picture.pageOnDisk) { missing = "page in the page file"; return; }
    if (rasterAlloc(screen, f.planes, kScreenW, kScreenH) != 0) { missing = "screen"; return; }
    if (scratchAllocate(kScreenW, kScreenH, false, false) != 0) { missing = "scratch"; return; }
    picture.screen = &screen;
    paintStart(PaintSettings{});
    pageViewHooks.redraw(kView);
    ready = true;
  }
  Setup(const Setup&) = delete;
  Setup& operator=(const Setup&) = delete;
  ~Setup() {
    paintStop();
    picture.screen = nullptr;
    rasterFree(&screen);
    scratchFree();
    pageRelease();
  }
};

void benchScroll(benchmark::State& state, const Format& f) {
  IffToolMachine machine(32768);
  machine.setLayout(f.bits, f.planes);
  Setup setup(f);
  if (!setup.ready) return state.SkipWithError(setup.missing);
  int x = 0, y = 0;
  for (auto _ : state) {
    x += kView.w;
    if (x >= kSide) {
      x = 0;
      y = y + kView.h >= kSide ? 0 : y + kView.h;
    }
    scrollViewsTo(VIEW_NORMAL, x, y, 0, 0);
  }
  setPixel(picture.page, surface.scrollX + 3, surface.scrollY + 2, 5);
  redrawView();
  if (getPixel(setup.screen, kView.x + 3, kView.y + 2) != 5) state.SkipWithError("the view is not the page");
  state.counters["steps_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void benchMagnified(benchmark::State& state, const Format& f) {
  IffToolMachine machine(32768);
  machine.setLayout(f.bits, f.planes);
  Setup setup(f);
  if (!setup.ready) return state.SkipWithError(setup.missing);
  setMagFactor(kMagFactorMax, kSide / 2, kSide / 2);
  for (auto _ : state) refreshMagnified(picture.pageRect);
  state.counters["refreshes_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

const bool kRegistered = [] {
  for (const Format& f : kFormats) {
    benchmark::RegisterBenchmark((std::string("benchScroll/") + f.name).c_str(), benchScroll, f)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("benchMagnified24/") + f.name).c_str(), benchMagnified, f)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
