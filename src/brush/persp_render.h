// Drawing the brush lying on the perspective plane: one span renderer that finds, for each
// pixel, the plane point seen there and takes the brush pixel at that point (averaging 4
// or 16 samples under anti-aliasing), and what draws through it: the brush's
// quadrilateral, the tool's stamp, the scaled stamp of the stamp pipeline and the page fill.
#pragma once

#include <cstdint>

#include "brush/perspective.h"
#include "raster/rect.h"

struct Brush;

inline constexpr int kMaxSamples = 16;

struct PerspectiveRender {
  uint8_t antiAlias = 0;  // 0 none, 1 low, 2 high
  uint8_t sampleShift = 0;
  int sampleCount = 1;
  Vec3 sampleOffsets[kMaxSamples]{};
  bool tileBrush = true;    // the brush repeats over the plane; else clamped to its rectangle
  bool horizonClip = true;  // span ends beyond the horizon are cut off
  Rect drawArea;            // of the last perspective drawing
  bool feedbackShown = false;
};
extern PerspectiveRender perspRender;

// Level 0, 1 or 2; the offsets follow the matrix. Leaving 0 holds the nearest-colour cache.
void perspSetAntiAlias(int level);
// Pixels x1..x2 of surface row y (page coordinates plus the view offset).
void perspSpan(int x1, int y, int x2);
// The brush pixels are read again at the next span (the brush may have changed in place).
void perspSourceForget();

// For the life of the guard the brush on the plane is the current brush, with the painting
// mode it allows: the perspective tool itself runs with the one-pixel brush, under which
// Paint and Replace become Single-Color.
struct PerspBrushInForce {
  Brush* saved;
  PerspBrushInForce();
  PerspBrushInForce(const PerspBrushInForce&) = delete;
  PerspBrushInForce& operator=(const PerspBrushInForce&) = delete;
  ~PerspBrushInForce();
};

// The brush's quadrilateral filled with kind 0 (solid) or 1 (the brush on the plane).
void perspFillQuad(int kind);
void perspDrawBrush();
// The tool's stamp at the pointer.
void perspStampHere();
// `brush` facing the screen at `scale` (1.0 natural), its handle at its placed position;
// every perspective setting comes back afterwards.
void perspScaledStamp(Brush& brush, Fixed scale);
// The minus key: the whole page covered with the brush tiled on the plane.
void perspFillView();
