// The fixed background: a snapshot of the page taken on request. From then on a foreground
// mask records every pixel painted; erasing brings the snapshot's pixels back instead of
// the background colour, and the fills, Shade and Complement tell painted pixels from the
// rest. Locking the foreground turns the painted pixels into a stencil.
#pragma once

#include <cstdint>

#include "raster/raster.h"
#include "raster/rect.h"

struct Brush;

struct BackgroundState {
  Raster backgroundRaster;         // the page as it was when fixed: same planes and size
  Raster foregroundMask;           // one plane, screen size: the live mask beside the surface
  Raster committedForegroundMask;  // one plane, page size: the mask as of the last commit
  bool backgroundFixed = false;
  bool foregroundMaskActive = false;  // both masks exist
};
extern BackgroundState backgroundState;

// The view state byte of the spare page that holds its background switch.
inline constexpr int kSpareBackgroundByte = 1;

void fixBackground();
void freeBackground();
void lockForeground();

// Whether the shown page paints over a fixed background, and whether its masks take part.
inline bool backgroundActive() { return backgroundState.backgroundFixed; }
bool foregroundMasksActive();
// The live mask while drawing is permanent and the masks take part, else null.
Raster* liveForegroundMask();

// The right-button stamp of a placed brush over the fixed background: the snapshot's pixels
// through the brush mask, their mask bits cleared.
void eraseToBackground(Brush& brush, Raster& target, int offsetX, int offsetY, const Rect& clip);
// Page pixels x1..x2 of row y on the working surface from the snapshot.
void backgroundSpan(int x1, int x2, int y);
// Page pixels x1..x2 of row y set (or cleared) in the live mask during permanent drawing.
void markForeground(int x1, int x2, int y, bool painted);

// The background and both masks gone with the page or the screen format.
void backgroundRelease();

// For the life of the guard the stencil and the fixed background take no part in drawing:
// for drawing through the painting engine that is not the picture (fill samples beside it).
struct ProtectionsOff {
  ProtectionsOff();
  ~ProtectionsOff();
  ProtectionsOff(const ProtectionsOff&) = delete;
  ProtectionsOff& operator=(const ProtectionsOff&) = delete;
  bool stencilOn;
  bool backgroundFixed;
};
