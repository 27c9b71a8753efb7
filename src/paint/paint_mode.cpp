/*
 * Keeps the mode, erase and temporary-drawing state that decides how stamps and lines are drawn.
 * Changes of mode pass through modeInForce, which sets the plot mode and then has the stamp and
 * line routines chosen again, since those choices depend on this state. Erasing and temporary
 * drawing nest by depth counters, and only the outermost pair saves and restores. Smooth and the
 * effect switches each keep their own hold on the nearest-colour cache, so every reserve needs its
 * matching release.
 */
#include "paint/paint_mode.h"

#include "input/palette_panel.h"
#include "input/tool_state.h"
#include "page/page_document.h"
#include "paint/brush.h"
#include "paint/line_routines.h"
#include "paint/mode_routines.h"
#include "paint/nearest_colour.h"
#include "paint/stamp.h"
#include "paint/stencil.h"
#include "paint/surface.h"
#include "raster/pixel_layout.h"
#include "raster/raster_draw.h"

PaintModeState paintModes;

// Indexed by mode number, so the rows without a menu item must stay to keep the later ones in
// place. 0x0102, for example, is MF_MASKED with blit operation 2.
const uint16_t kModeTable[kPaintModeCount] = {
    0x0B00,  // Paint
    0x0102,  // Single-Color
    0x0A00,  // Replace
    0x0400,  // Smear
    0x0400,  // Shade
    0x0400,  // no menu item
    0x0102,  // Cycle
    0x0400,  // Smooth
    0x0400,  // no menu item
    0x0400,  // no menu item
    0x0301,  // Complement
};

namespace {

// The tools that fill shapes, where anti-alias also smooths the custom brush's figures.
constexpr uint8_t kFilledShapeTools[] = {7, 9, 11, 16, 28, 29, 47, 49, 51, 59};

bool filledShapeTool() {
  for (uint8_t t : kFilledShapeTools) {
    if (toolState.currentTool == t) return true;
  }
  return false;
}

bool effectsHoldCache = false;

}  // namespace

namespace {

// The mode in force, its plot mode and what stamps and lines with it.
void modeInForce(int mode) {
  paintModes.mode = uint8_t(mode);
  if (plotTarget) plotTarget->mode = mode == MODE_COMPLEMENT ? PLOT_XOR : PLOT_REPLACE;
  chooseStamp();
  chooseLineRoutine();
}

}  // namespace

void setPaintMode(int mode) {
  const bool wasSmooth = paintModes.mode == MODE_SMOOTH;
  const bool smooth = mode == MODE_SMOOTH;
  // Reserve and release happen only on entering or leaving Smooth; setting Smooth twice takes one
  // hold.
  if (smooth && !wasSmooth) nearestCacheReserve();
  if (wasSmooth && !smooth) nearestCacheRelease();
  modeInForce(mode);
}

void applyRememberedMode() {
  int mode = paintModes.remembered;
  const bool builtIn = brushes.current == &brushes.builtin;
  // Only the local copy changes, so a remembered Paint or Replace comes back when a custom brush
  // is current again.
  if (builtIn && (mode == MODE_PAINT || mode == MODE_REPLACE)) mode = MODE_SINGLE_COLOR;
  setPaintMode(mode);
}

void beginErase() {
  if (paintModes.eraseDepth++ > 0) return;
  paintModes.savedForeground = picture.foregroundColour;
  chooseStamp();
  chooseLineRoutine();
}

void endErase() {
  if (paintModes.eraseDepth == 0) return;
  if (--paintModes.eraseDepth > 0) return;
  // The foreground may have been changed during the erase; it is put back before the routines are
  // chosen again.
  if (picture.foregroundColour != paintModes.savedForeground) paletteSetForeground(paintModes.savedForeground);
  chooseStamp();
  chooseLineRoutine();
}

namespace {

// What temporary drawing puts aside.
struct TemporarySaved {
  uint8_t mode;
  bool antiAlias, colorize, translucent;
  bool stencilPass;  // so that a rubber band's first notification does not restore
};
TemporarySaved temporarySaved;

}  // namespace

void beginTemporary() {
  PaintModeState& m = paintModes;
  if (m.temporaryDepth++ > 0) return;
  temporarySaved = {m.mode, m.antiAlias, m.colorize, m.translucent, stencilState.pass};
  stencilState.pass = false;
  m.antiAlias = m.colorize = m.translucent = false;
  // Goes past setPaintMode on purpose: a Smooth set aside here keeps its cache hold, and
  // endTemporary returns to it without reserving again.
  modeInForce(MODE_COMPLEMENT);
}

void endTemporary() {
  PaintModeState& m = paintModes;
  if (m.temporaryDepth == 0 || --m.temporaryDepth > 0) return;
  const TemporarySaved& t = temporarySaved;
  m.antiAlias = t.antiAlias;
  m.colorize = t.colorize;
  m.translucent = t.translucent;
  stencilState.pass = t.stencilPass;
  modeInForce(t.mode);
}

uint16_t plotColour() { return erasing() ? picture.backgroundColour : picture.foregroundColour; }

uint16_t complementColour() { return uint16_t(pixelLayout.colourCount - 1); }

uint8_t effectsInForce() {
  const PaintModeState& m = paintModes;
  if (!surface.permanent || pixelLayout.colourCount < 16) return 0;
  uint8_t fx = 0;
  const bool builtIn = brushes.current == &brushes.builtin;
  if (m.antiAlias && (builtIn || filledShapeTool())) fx |= FX_ANTI_ALIAS;
  if (m.colorize) fx |= FX_COLORIZE;
  if (m.translucent) fx |= FX_TRANSLUCENT;
  return fx;
}

int translucencyFromPercent(int percent) {
  // Rounds to 64ths: 63 percent gives a = 40 and weight 24, and translucencyPercent(24) gives 63
  // again. 0 percent, or anything that leaves a negative weight, comes out opaque; 100 percent
  // gives weight 0.
  const int a = (64 * percent + 50) / 100;
  const int c = kOpaque - a;
  return a <= 0 || c < 0 ? kOpaque : c;
}

int translucencyPercent(int weight) { return (6432 - 100 * weight) / 64; }

void effectsCacheUpdate() {
  const PaintModeState& m = paintModes;
  const bool custom = brushes.current == &brushes.custom;
  const bool want = m.antiAlias || ((m.colorize || m.translucent) && custom);
  if (want == effectsHoldCache) return;
  effectsHoldCache = want;
  if (want) {
    nearestCacheReserve();
  } else {
    nearestCacheRelease();
  }
}

void paintModesStop() {
  // The mode set aside must come back first, or a Smooth hidden behind temporary drawing would not
  // give back its cache hold.
  if (paintModes.temporaryDepth > 0) paintModes.mode = temporarySaved.mode;
  if (paintModes.mode == MODE_SMOOTH) nearestCacheRelease();
  paintModes.mode = MODE_PAINT;
  paintModes.eraseDepth = 0;
  paintModes.temporaryDepth = 0;
  if (effectsHoldCache) nearestCacheRelease();
  effectsHoldCache = false;
  smearStop();
}
