#include "paint/fill_sample.h"

#include "paint/fill_type.h"
#include "paint/fixed_background.h"
#include "paint/gradient.h"
#include "paint/paint_mode.h"
#include "paint/span_fill.h"
#include "paint/surface.h"

namespace {

bool hasSample(int kind) { return kind != FILL_SOLID && kind != FILL_PERSPECTIVE && kind != FILL_BRUSH_WRAP; }

// Everything the sample borrows, put back when it is drawn: the surface is pointed at the
// box in screen coordinates, drawing counts as permanent (the renderers paint the real fill
// only then), and the effects stay out of it.
struct SampleScope {
  WorkingSurface savedSurface = surface;
  SurfaceHooks savedHooks = surfaceHooks;
  PaintModeState savedModes = paintModes;
  FillFrame savedFrame = fillFrame;
  uint16_t savedType = fillSettings.type;
  ProtectionsOff protectionsOff;  // the stencil and the fixed background stay out of it

  explicit SampleScope(const Rect& box) {
    surface.offsetX = surface.offsetY = 0;
    surface.visible = box;
    surface.permanent = true;
    surfaceHooks = SurfaceHooks{};
    paintModes.antiAlias = paintModes.colorize = paintModes.translucent = false;
    if (fillKind() >= FILL_VERTICAL) fillSettings.type = FILL_HORIZONTAL;
  }
  ~SampleScope() {
    fillSettings.type = savedType;
    fillFrame = savedFrame;
    paintModes = savedModes;
    surfaceHooks = savedHooks;
    surface = savedSurface;
  }
  SampleScope(const SampleScope&) = delete;
  SampleScope& operator=(const SampleScope&) = delete;
};

}  // namespace

bool fillSampleDraw(const Rect& box) {
  if (!hasSample(fillKind()) || box.w <= 0 || box.h <= 0) return false;
  const SampleScope scope(box);
  fillSetup(box);
  for (int y = box.y; y < box.y + box.h; ++y) fillSpan(box.x, box.x + box.w - 1, y);
  fillEnd();
  return true;
}
