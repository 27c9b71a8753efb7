// The custom brush's own state beside its Brush record (paint/brush.h): its mask plane,
// the outline mask of a freehand pick-up, the palette ranges picked up with it, and the
// base copy that every transform family works from, so that repeated size changes,
// rotations and the like never lose pixels.
#pragma once

#include <cstdint>

#include "display/palette.h"
#include "paint/brush.h"
#include "raster/raster.h"

// Which family the base copy belongs to.
enum : uint8_t {
  TRANSFORM_NONE = 0,  // no base copy held
  TRANSFORM_SIZE = 1,  // halve, double, the steps and stretch
  TRANSFORM_ROTATION = 2,
  TRANSFORM_SHEAR_HORIZONTAL = 3,
  TRANSFORM_BEND_VERTICAL = 4,
  TRANSFORM_BEND_HORIZONTAL = 5,
  TRANSFORM_SHEAR_VERTICAL = 7,
  TRANSFORM_OUTLINE = 8,
};

inline constexpr int32_t kScaleOne = 0x10000;  // 16.16

// The brush as it was when the current transform family began.
struct BrushBase {
  Raster image;
  Raster mask;
  int16_t w = 0;
  int16_t h = 0;
  int16_t handleX = 0;
  int16_t handleY = 0;
  uint8_t transparentColour = 0;
};

struct CustomBrushState {
  Raster mask;         // brushes.custom.mask points here
  Raster outlineMask;  // after a freehand-outline pick-up; released with the brush
  BrushBase base;
  uint8_t transformKind = TRANSFORM_NONE;
  int32_t scaleX = kScaleOne;  // the current size relative to the base copy
  int32_t scaleY = kScaleOne;
  CycleRange ranges[CYCLE_RANGE_COUNT] = {};  // the cycling ranges at pick-up
  bool excludeEdge = false;  // the "eXCLUDe eDGe" switch: a dragged pick-up leaves its far edges
};
extern CustomBrushState customBrush;

inline Brush& theCustomBrush() { return brushes.custom; }
inline bool customBrushInUse() { return brushes.current == &brushes.custom && customBrushExists(); }
// The transforms' check: false, after the alert, while a built-in brush is in use.
bool requireCustomBrush();
inline int brushWidth() { return brushes.custom.image.bounds.w; }
inline int brushHeight() { return brushes.custom.image.bounds.h; }

// The current tool paints with the brush under the pointer (the drawing tools and the
// brush transform tools), not with the one-pixel brush or none.
bool toolPaintsWithBrush();
// The custom brush current, with dotted freehand to paint it.
void paintWithCustomBrush();

// The mask again from the image: set where a pixel differs from the transparent colour.
// 1 when the mask cannot be allocated.
int rebuildBrushMask();
// The same for the base copy.
int rebuildBaseMask();
// An image raster of w x h (its pixels undefined unless the size stays) and a mask plane;
// 1 when w or h passes the screen's size or memory is short, the brush then as it was.
int fitBrushRaster(int w, int h);
// The handle by the "bRUSh hANDLe" rule: the centre, or the bottom-right pixel.
void setRuleHandle();

// Keeps the brush as the base copy of `kind` unless the base copy already is of that
// family; scales back to 1. 1, after the memory alert, when no copy can be made.
int beginTransform(int kind);
// The base copy becomes the brush again (nothing while none is held).
void restoreBase();
void discardBase();
// The brush as the base copy is, the base copy kept; 1 when memory is short.
int brushFromBase();

// Everything the custom brush holds given back; the brush is gone.
void customBrushRelease();

// The base copy given back when memory runs out (memReleaseHooks.brushRestore).
bool releaseBaseForMemory();
