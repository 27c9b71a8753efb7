// The painting mode in force, the colour it paints with, the effect switches and the erase
// state of a right-button stroke. Built-in brushes carry no colours of their own, so a
// Paint or Replace chosen in the menu is drawn by the Single-Color rule while one is current.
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

// The modes of the technique menu's items 1..7.
inline constexpr uint8_t kMenuModes[7] = {MODE_PAINT, MODE_SINGLE_COLOR, MODE_REPLACE, MODE_SMEAR,
                                          MODE_SHADE, MODE_CYCLE, MODE_SMOOTH};

// The effects as they take part in drawing.
enum : uint8_t { FX_ANTI_ALIAS = 0x01, FX_COLORIZE = 0x02, FX_TRANSLUCENT = 0x04 };

inline constexpr uint8_t kOpaque = 64;  // the translucency weight of the new colour: all of it

struct PaintModeState {
  uint8_t remembered = MODE_PAINT;  // as chosen in the technique menu
  uint8_t mode = MODE_PAINT;        // in force
  bool multiCycle = false;          // the custom brush's colours cycle from stamp to stamp
  bool antiAlias = false;           // the effect switches of the miscellaneous menu
  bool colorize = false;
  bool translucent = false;
  uint8_t translucency = 24;        // weight of the new colour, 0..64
  bool fastFeedback = false;        // the preference: previews with the single pixel
  uint8_t eraseDepth = 0;           // right-button strokes, nested
  uint16_t savedForeground = 0;     // the foreground colour before the erase
  uint8_t temporaryDepth = 0;       // temporary drawing, nested
};

extern PaintModeState paintModes;

// Sets the mode and the plot mode, and chooses the stamp and line routines again. Smooth
// holds the nearest-colour cache while it is the mode.
void setPaintMode(int mode);
// The remembered mode as the current brush allows it.
void applyRememberedMode();

// Right-button strokes: the background colour paints; the foreground colour is put back
// when the last one ends.
void beginErase();
void endErase();
inline bool erasing() { return paintModes.eraseDepth > 0; }

// Temporary figures (rubber bands, outlines) are drawn between these in Complement with
// the complement colour and without effects, so that drawing them again removes them; the
// mode and the effect switches come back afterwards. Nested calls keep the outermost's.
void beginTemporary();
void endTemporary();

// The foreground colour, or the background colour while erasing.
uint16_t plotColour();
// The colour whose every bit is set: exclusive-or with it inverts a pixel.
uint16_t complementColour();

// The effects in force: only in permanent drawing on pictures of 16 colours or more, and
// anti-alias with the custom brush only for the tools that fill shapes.
uint8_t effectsInForce();
inline bool effectsActive() { return effectsInForce() != 0; }
inline bool antiAliasInForce() { return effectsInForce() & FX_ANTI_ALIAS; }

// The translucency weight from the fill-type requester's percentage, and the percentage
// it shows for a weight.
int translucencyFromPercent(int percent);
int translucencyPercent(int weight);

// The nearest-colour cache follows the effect switches and the brush: held while
// anti-alias is on, or colorize or translucent with the custom brush.
void effectsCacheUpdate();
// The end of a screen format: the cache holds given back (the remembered mode and the
// switches stay and come back with the next format's brush).
void paintModesStop();
