// The page view on a 4000 x 4000 picture: in the 16-colour layout of k whole in expanded
// memory, in the 256-colour layouts of q (640 x 480) and w (1024 x 768) in the page file,
// whose window the view moves to hold what it shows. Scrolling one screen per step, left to right and top to bottom,
// through the working surface as the arrow keys and the hand tool do (commit, then the
// view redrawn from the page), with nothing painted or with a dot painted before each
// step (so that a window in the page file is written back before it moves); and a full
// refresh of the magnified view at the largest factor. The screen is a memory raster of
// the format's size (w's, too large for conventional memory, in expanded memory).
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

struct Format {
  const char* name;
  int bits, planes;
  int screenW, screenH;
  Rect view;
  unsigned emsKb;
  bool onDisk;  // the picture is expected in the page file
};
const Format kFormats[] = {
    {"k", 1, 4, 640, 480, Rect{0, 16, 592, 464}, 32768, false},
    {"q_page_file", 8, 1, 640, 480, Rect{0, 16, 592, 464}, 4096, true},
    {"w_page_file", 8, 1, 1024, 768, Rect{0, 16, 976, 752}, 4096, true},
};

// A memory raster playing the screen; one too large for conventional memory goes to
// expanded memory.
bool allocateScreen(Raster& screen, const Format& f) {
  if (rasterAllocChained(screen, f.planes, f.screenW, f.screenH) == 0) return true;
  rasterPlacement.emsPlacement = true;
  const bool ok = rasterAllocate(screen, f.planes, f.screenW, f.screenH, true, true, false) == 0;
  rasterPlacement.emsPlacement = false;
  return ok;
}

// The picture, a screen and the painting engine on them; false when there is no room.
struct Setup {
  Raster screen;
  bool ready = false;
  const char* missing = nullptr;
  explicit Setup(const Format& f) {
    pageDocumentReset();
    pageSetScreen(f.screenW, f.screenH, false);
    // The screen first: it is video memory in the program, and the page takes what is left.
    if (!allocateScreen(screen, f)) { missing = "screen"; return; }
    if (pageSetSize(kSide, kSide, f.planes, false) != PAGE_OK) { missing = "page"; return; }
    if (bool(picture.pageOnDisk) != f.onDisk) { missing = "the page is not where it should be"; return; }
    if (scratchAllocate(f.screenW, f.screenH, false, false) != 0) { missing = "scratch"; return; }
    picture.screen = &screen;
    paintStart(PaintSettings{});
    pageViewHooks.redraw(f.view);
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

// A dot at the view's top-left corner, as a stroke leaves it for the next commit.
void paintDot(Raster& screen) {
  const Point p{surface.scrollX, surface.scrollY};
  beginPermanent();
  setPixel(screen, p.x + surface.offsetX, p.y + surface.offsetY, 1);
  damageNotify(Rect{p.x, p.y, 1, 1});
  endPermanent();
}

void benchScroll(benchmark::State& state, const Format& f, bool painted) {
  IffToolMachine machine(f.emsKb);
  machine.setLayout(f.bits, f.planes);
  Setup setup(f);
  if (!setup.ready) return state.SkipWithError(setup.missing);
  const Rect& view = f.view;
  int x = 0, y = 0;
  for (auto _ : state) {
    if (painted) paintDot(setup.screen);
    x += view.w;
    if (x >= kSide) {
      x = 0;
      y = y + view.h >= kSide ? 0 : y + view.h;
    }
    scrollViewsTo(VIEW_NORMAL, x, y, 0, 0);
  }
  setPixel(picture.page, surface.scrollX + 3, surface.scrollY + 2, 5);
  redrawView();
  if (getPixel(setup.screen, view.x + 3, view.y + 2) != 5) state.SkipWithError("the view is not the page");
  state.counters["steps_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void benchMagnified(benchmark::State& state, const Format& f) {
  IffToolMachine machine(f.emsKb);
  machine.setLayout(f.bits, f.planes);
  Setup setup(f);
  if (!setup.ready) return state.SkipWithError(setup.missing);
  setMagFactor(kMagFactorMax, kSide / 2, kSide / 2);
  for (auto _ : state) refreshMagnified(picture.pageRect);
  state.counters["refreshes_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

const bool kRegistered = [] {
  for (const Format& f : kFormats) {
    benchmark::RegisterBenchmark((std::string("benchScroll/") + f.name).c_str(), benchScroll, f, false)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("benchScrollPainted/") + f.name).c_str(), benchScroll, f, true)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("benchMagnified24/") + f.name).c_str(), benchMagnified, f)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
