#include "brush/custom_brush.h"

#include "brush/pixel_grid.h"
#include "input/tool_state.h"
#include "page/page_document.h"
#include "paint/brush_select.h"
#include "paint/ghost.h"
#include "platform/alert_messages.h"
#include "raster/raster_copy.h"

CustomBrushState customBrush;

namespace {

// A mask plane of w x h: one bit a pixel in the 8-bit layout, the plane's own pixels
// otherwise; chained when one segment is not enough.
int allocateMask(Raster& mask, int w, int h) { return rasterAllocate(mask, 1, w, h, false, true, true); }
int allocateImage(Raster& image, int planes, int w, int h) {
  return rasterAllocate(image, planes, w, h, false, true, false);
}

// The brush's image and placement copied into the base copy, its mask made again from the
// transparent colour; 1 when memory is short.
int copyIntoBase() {
  Brush& b = theCustomBrush();
  BrushBase& base = customBrush.base;
  const int w = b.image.bounds.w, h = b.image.bounds.h;
  if (allocateImage(base.image, b.image.planeCount, w, h) != 0) return 1;
  rasterCopy(b.image, 0, 0, base.image, 0, 0, w, h);
  base.w = int16_t(w);
  base.h = int16_t(h);
  base.handleX = b.handleX;
  base.handleY = b.handleY;
  base.transparentColour = b.transparentColour;
  if (rebuildBaseMask() == 0) return 0;
  rasterFree(&base.image);
  return 1;
}

void freeBase() {
  rasterFree(&customBrush.base.image);
  rasterFree(&customBrush.base.mask);
}

void scalesToOne() {
  customBrush.scaleX = kScaleOne;
  customBrush.scaleY = kScaleOne;
}

}  // namespace

bool requireCustomBrush() {
  if (customBrushInUse()) return true;
  alertTransformBuiltIn();
  return false;
}

bool toolPaintsWithBrush() {
  static constexpr uint8_t kTransformTools[] = {22, 23, 24, 32, 33, 64, 65, 66};
  const int tool = toolState.currentTool;
  for (uint8_t t : kTransformTools) {
    if (t == tool) return true;
  }
  const uint8_t pointer = toolEntry(tool).pointer;
  return (pointer & TP_SWITCH_BRUSH) && !(pointer & TP_ONE_PIXEL);
}

void paintWithCustomBrush() {
  requestBrush(kCustomBrush);
  selectTool(TOOL_DOTTED_FREEHAND);
}

// The mask of an image's pixels other than its transparent colour.
int maskOfImage(Raster& image, uint8_t transparent, Raster& mask) {
  if (allocateMask(mask, image.bounds.w, image.bounds.h) != 0) return 1;
  PixelGrid g;
  gridFromRaster(image, g);
  gridMaskNotColour(g, transparent, mask);
  return 0;
}

int rebuildBaseMask() {
  BrushBase& base = customBrush.base;
  return maskOfImage(base.image, base.transparentColour, base.mask);
}

int rebuildBrushMask() {
  Brush& b = theCustomBrush();
  b.mask = &customBrush.mask;
  return maskOfImage(b.image, b.transparentColour, customBrush.mask);
}

int fitBrushRaster(int w, int h) {
  if (w < 1 || h < 1 || w > picture.screenRect.w || h > picture.screenRect.h) return 1;
  Brush& b = theCustomBrush();
  hideGhost(b);
  if (b.image.bounds.w == w && b.image.bounds.h == h && rasterHasMemory(customBrush.mask)) return 0;
  // The new rasters first: without memory for them the brush stays as it is.
  Raster image, mask;
  if (allocateImage(image, pixelLayout.planeCount, w, h) != 0) return 1;
  if (allocateMask(mask, w, h) != 0) {
    rasterFree(&image);
    return 1;
  }
  rasterMove(image, b.image);
  rasterMove(mask, customBrush.mask);
  b.mask = &customBrush.mask;
  b.placeRect.w = int16_t(w);
  b.placeRect.h = int16_t(h);
  return 0;
}

void setRuleHandle() { applyHandleRule(theCustomBrush()); }

int beginTransform(int kind) {
  CustomBrushState& s = customBrush;
  if (kind == s.transformKind) return 0;
  freeBase();
  s.transformKind = TRANSFORM_NONE;
  if (copyIntoBase() != 0) {
    // The ghost's saved pixels are the memory most easily had back.
    removeFeedback();
    hideGhost(theCustomBrush());
    if (copyIntoBase() != 0) {
      alertMemoryOperation();
      return 1;
    }
  }
  scalesToOne();
  s.transformKind = uint8_t(kind);
  return 0;
}

void restoreBase() {
  CustomBrushState& s = customBrush;
  if (s.transformKind == TRANSFORM_NONE) return;
  Brush& b = theCustomBrush();
  hideGhost(b);
  BrushBase& base = s.base;
  rasterMove(base.image, b.image);
  rasterMove(base.mask, s.mask);
  b.mask = &s.mask;
  b.handleX = base.handleX;
  b.handleY = base.handleY;
  b.transparentColour = base.transparentColour;
  b.placeRect.w = base.w;
  b.placeRect.h = base.h;
  b.flags = uint8_t(b.flags & ~(BF_GHOST_SHOWN | BF_GHOST_UNSAVED));
  scalesToOne();
  s.transformKind = TRANSFORM_NONE;
}

void discardBase() {
  freeBase();
  customBrush.transformKind = TRANSFORM_NONE;
}

int brushFromBase() {
  const BrushBase& base = customBrush.base;
  if (fitBrushRaster(base.w, base.h) != 0) return 1;
  Brush& b = theCustomBrush();
  rasterCopy(customBrush.base.image, 0, 0, b.image, 0, 0, base.w, base.h);
  b.handleX = base.handleX;
  b.handleY = base.handleY;
  b.transparentColour = base.transparentColour;
  return rebuildBrushMask();
}

void customBrushRelease() {
  Brush& b = theCustomBrush();
  hideGhost(b);
  discardBase();
  rasterFree(&b.image);
  rasterFree(&customBrush.mask);
  rasterFree(&customBrush.outlineMask);
  rasterFree(&b.underImage);
  b.mask = nullptr;
  // The caller chooses the built-in brush that follows; until then nothing counts as built.
  if (brushes.current == &b) brushes.current = &brushes.builtin;
}

bool releaseBaseForMemory() {
  if (customBrush.transformKind == TRANSFORM_NONE) return false;
  discardBase();
  return true;
}
