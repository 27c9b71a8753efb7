// Shared rig of the painting tests: a machine of its own in a pixel layout, a page of the
// picture document, and a memory raster playing the screen with the page view on it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "input/input_events.h"
#include "input/page_view_region.h"
#include "input/screen_regions.h"
#include "input/tool_mouse.h"
#include "input/tool_state.h"
#include "input/toolbox_actions.h"
#include "machine/dos.h"
#include "machine/machine.h"
#include "page/page_document.h"
#include "paint/brush.h"
#include "paint/brush_select.h"
#include "paint/line_routines.h"
#include "paint/paint_mode.h"
#include "paint/paint_start.h"
#include "paint/square_units.h"
#include "paint/surface.h"
#include "platform/alerts.h"
#include "platform/machine_link.h"
#include "raster/pixel_layout.h"
#include "raster/raster.h"
#include "raster/raster_draw.h"
#include "raster/scratch.h"
#include "unit/raster/raster_test_support.h"

namespace painttest {

using rastertest::kLayouts;
using rastertest::Layout;
inline std::string layoutName(const ::testing::TestParamInfo<Layout>& info) { return info.param.name; }

// Alerts recorded instead of shown, their lines joined by " / ".
inline std::vector<std::string> alerts;
inline constexpr ::AlertForms kRecording{
    [](const char* l2, const char* l3) { alerts.push_back(std::string(l2) + " / " + l3); },
    [](const char* l1, const char* l2, const char* l3) {
      alerts.push_back(std::string(l1) + " / " + l2 + " / " + l3);
    },
    nullptr,
    nullptr,
};

struct RigShape {
  int pageW = 64;
  int pageH = 40;
  int screenW = 80;
  int screenH = 48;
  Rect view{0, 4, 72, 44};  // the page view on the screen
  const char* driveC = nullptr;  // C:'s host directory, where a page file can go
};

// A page of pageW x pageH on a 368 x 168 screen with a page view of 288 x 92; C: at the
// host directory `drive` when given.
inline RigShape viewShape(int pageW, int pageH, const char* drive = nullptr) {
  RigShape s;
  s.pageW = pageW;
  s.pageH = pageH;
  s.screenW = 368;
  s.screenH = 168;
  s.view = Rect{0, 8, 288, 92};
  s.driveC = drive;
  return s;
}
// A 2000 x 1000 picture, too large for the rig's memory: it lives in the page file on the
// drive whose host directory is `drive`, and the page raster holds a window of it.
inline RigShape diskShape(const char* drive) { return viewShape(2000, 1000, drive); }

struct PaintRig {
  explicit PaintRig(const Layout& layout, const RigShape& shape = RigShape{}) {
    machine::MachineConfig cfg;
    cfg.conventionalKb = 640;
    cfg.emsKb = 0;
    if (shape.driveC) cfg.drives['C'] = shape.driveC;
    m = std::make_unique<machine::Machine>(cfg);
    platformAttach(m.get());
    pixelLayoutInit(layout.bits, layout.planes);
    rasterPlacement = RasterPlacement{};
    pageDocumentReset();
    pageSetScreen(shape.screenW, shape.screenH, false);
    picture.backgroundColour = 0;
    picture.foregroundColour = 1;
    EXPECT_EQ(pageSetSize(shape.pageW, shape.pageH, pixelLayout.planeCount, false), PAGE_OK);
    EXPECT_EQ(rasterAlloc(screen, pixelLayout.planeCount, shape.screenW, shape.screenH), 0);
    EXPECT_EQ(scratchAllocate(shape.screenW, shape.screenH, false, false), 0);
    picture.screen = &screen;
    plotTarget = &plot;
    toolStateReset();
    aspectSet(Aspect{});
    aspectConversion.squareAspect = false;
    paintModes = PaintModeState{};
    brushes.built = kCustomBrush;
    brushes.requested = kDefaultBrush;
    surface = WorkingSurface{};
    surfaceSetView(shape.view, 0, 0);
  }
  ~PaintRig() {
    paintModesStop();
    brushesReset();
    surface = WorkingSurface{};
    toolStateReset();
    plotTarget = nullptr;
    picture.screen = nullptr;
    rasterFree(&screen);
    scratchFree();
    pageRelease();
    rasterPlacement = RasterPlacement{};
    EXPECT_EQ(m->dos().firstBrokenMcb(), 0) << "the DOS memory chain at the rig's end";
  }

  // A permanent freehand stroke, as the tool draws it between press and release.
  void stroke(int x0, int y0, int x1, int y1) {
    commit(false);
    beginPermanent();
    chooseLineRoutine();
    drawSegment(x0, y0, x1, y1);
    endPermanent();
    chooseLineRoutine();
  }
  // Page point (x, y) as the screen shows it.
  int onScreen(int x, int y) { return getPixel(screen, x + surface.offsetX, y + surface.offsetY); }
  int onPage(int x, int y) { return getPixel(picture.page, x, y); }
  void screenFill(int c) { rasterFill(screen, c); }

  // The whole screen's pixels.
  std::vector<int> screenPixels() {
    std::vector<int> v;
    for (int y = 0; y < screen.bounds.h; ++y)
      for (int x = 0; x < screen.bounds.w; ++x) v.push_back(getPixel(screen, x, y));
    return v;
  }
  // The page's pixels of a page rectangle, row by row, as "0" and "#" for colour 0 or not.
  std::string pageArt(const Rect& r, bool fromScreen) {
    std::ostringstream out;
    for (int y = r.y; y < r.y + r.h; ++y) {
      for (int x = r.x; x < r.x + r.w; ++x) out << ((fromScreen ? onScreen(x, y) : onPage(x, y)) ? '#' : '.');
      out << '\n';
    }
    return out.str();
  }

  std::unique_ptr<machine::Machine> m;
  Raster screen;
  PlotTarget plot;
};

// The painting engine started on a rig with the views on the shape's view area and the
// freehand tool selected; stopped with the hooks and regions back to none.
struct ViewsRig {
  ViewsRig(const Layout& layout, const RigShape& shape) : rig(layout, shape) {
    paintStart(PaintSettings{});
    pageViewHooks.redraw(shape.view);
    selectTool(TOOL_FREEHAND);
  }
  ~ViewsRig() {
    paintStop();
    toolSetupsReset();
    toolHooks = ToolHooks{};
    toolboxHooks = ToolboxHooks{};
    pageViewHooks = PageViewHooks{};
    regionsClear();
  }
  PaintRig rig;
};

// The painting engine started on the rig as at a format's start, with the freehand tool
// selected and the pointer in the page view, whose positions are page points.
struct PaintToolRig {
  explicit PaintToolRig(const Layout& layout) : views(layout, RigShape{}) { mouse(MOUSE_ENTER, BUTTON_NONE, 5, 5); }
  void mouse(int code, int button, int x, int y) { toolMouse(code, button, int16_t(x), int16_t(y), 0); }
  // A left-button drag through its middle.
  void drag(int x0, int y0, int x1, int y1) {
    mouse(MOUSE_MOVE, BUTTON_NONE, x0, y0);
    mouse(MOUSE_DOWN, BUTTON_LEFT, x0, y0);
    mouse(MOUSE_MOVE, BUTTON_LEFT, (x0 + x1) / 2, (y0 + y1) / 2);
    mouse(MOUSE_MOVE, BUTTON_LEFT, x1, y1);
    mouse(MOUSE_UP, BUTTON_LEFT, x1, y1);
  }
  ViewsRig views;
  PaintRig& rig = views.rig;
};

// The pixels of a mask-form shape raster as rows of '#' and '.'.
std::string shapeArt(Raster& shape);

// A custom brush of w x h pixels of colour(x, y), transparent where that is `transparent`,
// its handle at the centre, made current (as a pick-up would).
void makeCustomBrush(int w, int h, int (*colour)(int x, int y), int transparent);

}  // namespace painttest
