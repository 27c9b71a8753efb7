// Shared by the brush benchmarks: format w (1024 x 768, 256 colours, banked) with a small
// page, which leaves conventional memory to the brush as expanded memory would, the
// painting engine and the brush room started, and a custom brush of w x h holding
// (x * 7 + y * 3 + (x * y >> 6)) & 255, made current.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>

#include "brush/brush_start.h"
#include "brush/custom_brush.h"
#include "brush/pixel_grid.h"
#include "display/bank_select.h"
#include "display/screen_formats.h"
#include "display/screen_geometry.h"
#include "display/screen_state.h"
#include "page/page_document.h"
#include "paint/paint_start.h"
#include "raster/raster_address.h"
#include "raster/scratch.h"
#include "tests/unit/format_machine.h"

namespace brushbench {

inline void pattern(PixelGrid& g, int w, int h) {
  g.resize(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) g.row(y)[x] = uint8_t((x * 7 + y * 3 + (x * y >> 6)) & 255);
}

struct Rig {
  Rig(int w, int h) {
    m = machineInFormat(FMT_SVGA_1024x768);
    if (!m) return;
    const Raster& s = screenState.screen;
    pageDocumentReset();
    pageSetScreen(s.bounds.w, s.bounds.h, s.flags & RF_BYTE_WIDTH);
    ok = pageSetSize(s.bounds.w, 64, pixelLayout.planeCount, false) == PAGE_OK &&
         scratchAllocate(s.bounds.w, s.bounds.h, modeFlags(FMT_SVGA_1024x768) & MF_OFFSCREEN, false) == 0;
    picture.screen = &screenState.screen;
    paintStart(PaintSettings{});
    brushStart();
    ok = ok && makeBrush(w, h);
  }
  ~Rig() {
    brushStop();
    paintStop();
    scratchFree();
    pageRelease();
    rasterAdapterHooks = RasterAdapterHooks{};
    bankDriver = BankDriver{};
  }
  Rig(const Rig&) = delete;
  Rig& operator=(const Rig&) = delete;
  bool makeBrush(int w, int h) {
    PixelGrid g;
    pattern(g, w, h);
    Brush& b = theCustomBrush();
    if (rasterAlloc(b.image, pixelLayout.planeCount, w, h) != 0) return false;
    gridToRaster(g, b.image);
    b.transparentColour = 0;
    b.handleX = int16_t(w / 2);
    b.handleY = int16_t(h / 2);
    if (rebuildBrushMask() != 0) return false;
    brushes.current = &b;
    return true;
  }
  std::unique_ptr<machine::Machine> m;
  bool ok = false;
};

inline bool ready(benchmark::State& state, const Rig& rig) {
  if (!rig.ok) state.SkipWithError("no screen, page or brush");
  return rig.ok;
}

}  // namespace brushbench
