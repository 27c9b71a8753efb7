// The two brush objects (the built-in brush and the custom brush), the brush codes that
// choose a built-in shape and size, and what the stamp pipeline keeps between stamps.
#pragma once

#include <cstdint>

#include "raster/raster.h"
#include "raster/rect.h"

// High nibble the shape, low 12 bits the size; kCustomBrush is the custom brush.
using BrushCode = uint16_t;
inline constexpr BrushCode kCustomBrush = 0xFFFF;
inline constexpr BrushCode kDefaultBrush = 0x1002;  // disc of size 2
inline constexpr BrushCode kSmallestDisc = 0x1001;

enum : int { SHAPE_PIXEL = 0, SHAPE_DISC = 1, SHAPE_SQUARE = 2, SHAPE_DOTS = 3,
             SHAPE_VERTICAL_BAR = 5, SHAPE_HORIZONTAL_BAR = 6 };

constexpr int brushShape(BrushCode code) { return code >> 12; }
constexpr int brushSize(BrushCode code) { return code & 0x0FFF; }
constexpr BrushCode brushCode(int shape, int size) { return BrushCode((shape << 12) | (size & 0x0FFF)); }
// The codes built as the single pixel.
constexpr bool isSinglePixel(BrushCode code) { return code == 0 || code == 0x2000 || code == 0x2001; }

enum : uint8_t {
  BF_GHOST_SHOWN = 0x01,
  BF_GHOST_UNSAVED = 0x02,  // no memory for the under-image: the ghost is an outline
};

// Per row of a shape, its leftmost and rightmost x, for the stroke sweeper.
struct SweepRow {
  int16_t left = 0;
  int16_t right = 0;
};
inline constexpr int kMaxSweepRows = 512;
struct SweepShape {
  int16_t rows = 0;  // 0: the brush has none
  int16_t top = 0;   // the brush image's row of the first row
  SweepRow row[kMaxSweepRows];
};

struct Brush {
  Rect placeRect;         // where the image is placed now (page coordinates)
  Point pickedAt;         // the picture point its top-left pixel was picked up from
  Raster image;           // built-in brush: a one-plane shape in mask form
  Rect shownRect;         // where the ghost was last drawn
  Raster underImage;      // the page under shownRect
  Raster* mask = nullptr; // set where the image differs from transparentColour
  int16_t handleX = 0;    // from the image's top-left corner
  int16_t handleY = 0;
  uint8_t flags = 0;      // BF_*
  uint8_t transparentColour = 0;
  bool colourless = false;  // the image is a shape drawn in the current colour
};

// What the spacing wrappers keep along one stroke.
struct StrokeState {
  bool firstStamp = false;  // the next stamp is the first of the stroke
  bool abandoned = false;   // a mode's alert ended the stroke: no more stamps
  uint8_t smearColour = 0;  // Smear with the single pixel: the colour picked up last
  int32_t distance = 0;     // every N pixels: 16.16 distance walked since the last stamp
  bool haveLast = false;
  int16_t lastX = 0;        // the point walked before
  int16_t lastY = 0;
  bool counting = false;    // the first of two walks: points are only counted
  int32_t points = 0;
  int32_t dotAccumulator = 0;  // N total dots
  int32_t dotDenominator = 1;
  int32_t dotNumerator = 0;
  bool spreading = false;   // Cycle mode steps through the range along the stroke
  int32_t spreadStep = 0;   // 16.16 per stamp
  int32_t spreadAccumulator = 0;
};

struct BrushState {
  BrushCode built = kCustomBrush;  // nothing built yet
  BrushCode requested = kDefaultBrush;
  BrushCode lastSelector = 0;      // the last built-in code chosen
  BrushCode lastNonZero = kDefaultBrush;
  BrushCode stamp = 0;             // what the stamp pipeline draws with
  int8_t fineSize = 0;             // -3..0, quarter pixels under anti-alias
  bool handleCentred = true;       // the "bRUSh hANDLe" preference
  Brush builtin;
  Brush custom;
  Brush* current = &builtin;
  SweepShape sweep;
  SweepShape fineSweep;            // the same four times finer, for anti-alias
  StrokeState stroke;

  // current (and a brush's mask) point into the record itself, so a copy would point into
  // its source, a dead temporary after `brushes = BrushState{}`: brushesReset instead.
  BrushState() = default;
  BrushState(const BrushState&) = delete;
  BrushState& operator=(const BrushState&) = delete;
};

extern BrushState brushes;

inline Brush& currentBrush() { return *brushes.current; }
inline bool customBrushExists() { return rasterHasMemory(brushes.custom.image); }

void placeBrush(Brush& brush, int x, int y);
