// Lines and filled figures on the screen in the planar format k (640 x 480, 16 colours) and
// the banked format w (1024 x 768, 256 colours): a line of 1000 points with the single
// pixel and with the disc of size 20, the disc stamped at every point against the
// sweeper's spans; a filled ellipse as large as the screen; a filled polygon of 200
// points. Items are the pixels of the line or the figure.
#include <benchmark/benchmark.h>

#include "bench/paint_rig.h"
#include "paint/brush_select.h"
#include "paint/line_routines.h"
#include "paint/polygon_fill.h"
#include "paint/shape_fill.h"
#include "paint/stamp.h"
#include "raster/raster_draw.h"

namespace {

using paintbench::kFormats;
using paintbench::ready;
using paintbench::Rig;

// The figures reach every row: the page clip becomes the whole screen (nothing is
// committed, so the page's own rows do not matter).
void wholeScreen() {
  const Rect& s = screenState.screen.bounds;
  surfaceSetView(Rect{0, 0, s.w, s.h}, 0, 0);
  surface.visible = Rect{0, 0, s.w, s.h};
}

// Two lines of 500 points each, inside the page view of both formats.
constexpr int kLinePoints = 1000;
void thousandPoints(bool sweep) {
  const auto line = [&](int x0, int y0, int x1, int y1) {
    if (sweep) {
      sweepLine(x0, y0, x1, y1);
    } else {
      walkLine(x0, y0, x1, y1, stampAt);
    }
  };
  line(40, 60, 539, 260);
  line(539, 261, 40, 400);
}

// 0: the single pixel stamped; 1: the disc of 20 stamped; 2: the disc of 20 swept.
void BM_Line1000(benchmark::State& state) {
  Rig rig(kFormats[state.range(0)]);
  if (!ready(state, rig)) return;
  const int how = int(state.range(1));
  selectBrush(how == 0 ? 0 : 0x1014);
  beginPermanent();
  for (auto _ : state) thousandPoints(how == 2);
  endPermanent();
  state.SetItemsProcessed(state.iterations() * kLinePoints);
}

// The pixels of the screen that are not colour 0.
int64_t paintedPixels() {
  Raster& s = screenState.screen;
  int64_t n = 0;
  for (int y = 0; y < s.bounds.h; ++y)
    for (int x = 0; x < s.bounds.w; ++x) n += getPixel(s, x, y) != 0;
  return n;
}

void BM_FilledEllipse(benchmark::State& state) {
  Rig rig(kFormats[state.range(0)]);
  if (!ready(state, rig)) return;
  wholeScreen();
  const Rect& s = screenState.screen.bounds;
  const EllipsePoints e = axisEllipse(s.w / 2, s.h / 2, s.w / 2 - 1, s.h / 2 - 1);
  beginPermanent();
  rasterZero(screenState.screen);
  fillEllipse(e);
  const int64_t pixels = paintedPixels();
  for (auto _ : state) fillEllipse(e);
  endPermanent();
  state.SetItemsProcessed(state.iterations() * pixels);
}

// A comb of 200 points across the screen: 99 teeth hanging from the top, so that the
// upper rows cross 198 edges, then the bottom corners.
void BM_FilledPolygon200(benchmark::State& state) {
  Rig rig(kFormats[state.range(0)]);
  if (!ready(state, rig)) return;
  wholeScreen();
  const Rect& s = screenState.screen.bounds;
  Point star[200];
  for (int i = 0; i < 198; ++i) {
    star[i] = Point{int16_t(10 + i * (s.w - 20) / 197), int16_t(i % 2 ? s.h / 2 : 10)};
  }
  star[198] = Point{int16_t(s.w - 10), int16_t(s.h - 10)};
  star[199] = Point{10, int16_t(s.h - 10)};
  beginPermanent();
  rasterZero(screenState.screen);
  fillPolygon(star, 200);
  const int64_t pixels = paintedPixels();
  for (auto _ : state) fillPolygon(star, 200);
  endPermanent();
  state.SetItemsProcessed(state.iterations() * pixels);
}

void formatsAndLines(benchmark::internal::Benchmark* b) {
  b->ArgNames({"k0w1", "pixel0disc20_1swept2"});
  for (int format : {0, 1}) {
    for (int how : {0, 1, 2}) b->Args({format, how});
  }
}

void formats(benchmark::internal::Benchmark* b) {
  b->ArgNames({"k0w1"});
  for (int format : {0, 1}) b->Args({format});
}

}  // namespace

BENCHMARK(BM_Line1000)->Apply(formatsAndLines);
BENCHMARK(BM_FilledEllipse)->Apply(formats);
BENCHMARK(BM_FilledPolygon200)->Apply(formats);
