// Moving the page-file window across an 8000 x 8000 picture one screen per step, left to
// right and top to bottom, in the 16-colour format k and the 256-colour format w, with the
// window in expanded memory and in conventional memory. A clean window is only loaded; a
// changed one is written back first.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/large_picture.h"
#include "page/page_document.h"
#include "page/page_window.h"
#include "tests/interop/tools/iff_tool_machine.h"

namespace {

constexpr int kSide = 8000;

struct Format {
  const char* name;
  int bits, planes;
  int screenW, screenH;
  unsigned emsKb;
};

const Format kFormats[] = {
    {"k_ems", 1, 4, 640, 480, 4096},
    {"k_conventional", 1, 4, 640, 480, 0},
    {"w_ems", 8, 1, 1024, 768, 4096},
    {"w_conventional", 8, 1, 1024, 768, 0},
};

// The next window in a raster scan of the picture, one window size a step.
struct Walk {
  int x = 0, y = 0;
  void step(const Rect& window) {
    x += window.w;
    if (x >= kSide) {
      x = 0;
      y += window.h;
    }
    if (y >= kSide) y = 0;
  }
  int left(const Rect& window) const { return std::min(x, kSide - window.w); }
  int top(const Rect& window) const { return std::min(y, kSide - window.h); }
};

void benchMove(benchmark::State& state, const Format& f, bool changed) {
  IffToolMachine machine(f.emsKb);
  machine.setLayout(f.bits, f.planes);
  if (!placePageFilePicture(kSide, f.screenW, f.screenH, f.planes)) return state.SkipWithError("no page file");
  const Rect window = picture.pageWindow;
  Walk walk;
  for (auto _ : state) {
    walk.step(window);
    picture.windowDirty = changed;
    pageFileWindowMove(walk.left(window), walk.top(window));
  }
  const int64_t bytes = int64_t(rowBytes(window.w)) * window.h * f.planes * (changed ? 2 : 1);
  state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
  state.counters["window_w"] = window.w;
  state.counters["window_h"] = window.h;
  pageRelease();
}

const bool kRegistered = [] {
  for (const Format& f : kFormats) {
    for (const bool changed : {false, true}) {
      const std::string name = std::string("benchWindowMove/") + f.name + (changed ? "/changed" : "/clean");
      benchmark::RegisterBenchmark(name.c_str(), benchMove, f, changed)->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();

}  // namespace
