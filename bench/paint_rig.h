// Shared by the painting benchmarks: the program's painting engine on the real screen of a
// format, with a page as wide as the screen and 240 rows high (it fits in conventional
// memory in every format) and the main screen's page view on it, or a page of the screen's
// size seen over the whole screen.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>

#include "display/bank_select.h"
#include "display/screen_formats.h"
#include "display/screen_geometry.h"
#include "display/screen_state.h"
#include "page/page_document.h"
#include "paint/paint_start.h"
#include "paint/stamp.h"
#include "paint/surface.h"
#include "raster/ems_placement.h"
#include "raster/raster_address.h"
#include "raster/scratch.h"
#include "tests/unit/format_machine.h"

namespace paintbench {

inline constexpr int kPageRows = 240;
// The planar VGA format k and the banked VESA format w.
inline const int kFormats[] = {FMT_VGA_640x480, FMT_SVGA_1024x768};

// Where the page view lies: on the main screen (below the menu bar, left of the toolbox)
// over the 240-row page, or over the whole screen (menu bar and toolbox hidden) with a
// page of the screen's size, which in 256 colours lives in expanded memory.
enum class View { MainScreen, WholeScreen };

struct Rig {
  explicit Rig(int format, View view = View::MainScreen) {
    const bool whole = view == View::WholeScreen;
    m = machineInFormat(format, whole ? 4096 : 0);
    if (!m) return;
    if (whole) emsInit();
    const Raster& s = screenState.screen;
    pageDocumentReset();
    pageSetScreen(s.bounds.w, s.bounds.h, s.flags & RF_BYTE_WIDTH);
    picture.foregroundColour = 1;
    ok = pageSetSize(s.bounds.w, whole ? s.bounds.h : kPageRows, pixelLayout.planeCount, false) == PAGE_OK &&
         scratchAllocate(s.bounds.w, s.bounds.h, modeFlags(format) & MF_OFFSCREEN, false) == 0;
    picture.screen = &screenState.screen;
    paintStart(PaintSettings{});
    const int top = whole ? 0 : 16, right = whole ? 0 : 48;
    surfaceSetView(Rect{0, int16_t(top), int16_t(s.bounds.w - right), int16_t(s.bounds.h - top)}, 0, 0);
  }
  ~Rig() {
    paintStop();
    scratchFree();
    pageRelease();
    emsRelease();
    rasterAdapterHooks = RasterAdapterHooks{};
    bankDriver = BankDriver{};
  }
  std::unique_ptr<machine::Machine> m;
  bool ok = false;
};

inline bool ready(benchmark::State& state, const Rig& rig) {
  if (!rig.ok) state.SkipWithError("no screen or page");
  return rig.ok;
}

// Points spread over the page, the largest disc inside it.
inline int placeX(int i) { return 60 + (i * 37) % 400; }
inline int placeY(int i) { return 60 + (i * 53) % 120; }

// Permanent stamps of the current brush at points spread over the page, one an iteration.
inline void stampAtPlaces(benchmark::State& state) {
  beginPermanent();
  int i = 0;
  for (auto _ : state) {
    stampAt(placeX(i), placeY(i));
    ++i;
  }
  endPermanent();
  state.SetItemsProcessed(state.iterations());
}

}  // namespace paintbench
