// The painting mode in force, the colour it paints with, and the erase state of a
// right-button stroke. Built-in brushes carry no colours of their own, so a Paint or
// Replace chosen in the menu is drawn by the Single-Color rule while one is current.
#pragma once

#include <cstdint>

enum : uint8_t {
  MODE_PAINT = 0,
  MODE_SINGLE_COLOR = 1,
  MODE_REPLACE = 2,
  MODE_SMEAR = 3,
  MODE_SHADE = 4,
  MODE_CYCLE = 6,
  MODE_SMOOTH = 7,
  MODE_COMPLEMENT = 10,
  kPaintModeCount = 11,
};

// The mode table's flags word: the low byte is the blit operation of a brush stamp.
enum : uint16_t {
  MF_BLIT_OP = 0x00FF,
  MF_MASKED = 0x0100,           // transparent pixels of the brush are left alone
  MF_OWN_ROUTINE = 0x0400,      // Smear, Shade and Smooth stamp with their own routine
  MF_COLOURLESS_SINGLE = 0x0800,  // a brush without colours is drawn as Single-Color
};
extern const uint16_t kModeTable[kPaintModeCount];

struct PaintModeState {
  uint8_t remembered = MODE_PAINT;  // as chosen in the technique menu
  uint8_t mode = MODE_PAINT;        // in force
  bool antiAlias = false;           // the effect toggles of the miscellaneous menu
  bool colorize = false;
  bool translucent = false;
  bool fastFeedback = false;        // the preference: previews with the single pixel
  uint8_t eraseDepth = 0;           // right-button strokes, nested
};

extern PaintModeState paintModes;

// Sets the mode and the plot mode, and chooses the stamp and line routines again.
void setPaintMode(int mode);
// The remembered mode as the current brush allows it.
void applyRememberedMode();

void beginErase();
void endErase();
inline bool erasing() { return paintModes.eraseDepth > 0; }

// The foreground colour, or the background colour while erasing.
uint16_t plotColour();
// The colour whose every bit is set: exclusive-or with it inverts a pixel.
uint16_t complementColour();
// The effects take part only in permanent drawing on pictures of 16 colours or more.
bool effectsActive();
