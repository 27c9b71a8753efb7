/*
 * Turns a pattern number into the fill settings and works out the pixels of spans painted with a
 * non-solid kind. choosePattern sets the type word, which fillTypeColours reads again for each
 * span, so a new choice takes effect from the next span on. The kind's renderer writes over the
 * pixels in the caller's buffer; colorize and translucent then combine its colours with a copy
 * saved beforehand. fillTypeInstall ties all this to the toolbox and the palette panel.
 */
#include "paint/fill_type.h"

#include <algorithm>

#include "input/fill_patterns.h"
#include "input/palette_panel.h"
#include "input/toolbox_actions.h"
#include "page/page_document.h"
#include "paint/brush.h"
#include "paint/brush_wrap.h"
#include "paint/colour_blend.h"
#include "paint/fill_level.h"
#include "paint/fill_pattern.h"
#include "paint/fill_sample.h"
#include "paint/gradient.h"
#include "paint/paint_mode.h"
#include "paint/surface.h"
#include "platform/alert_messages.h"

FillSettings fillSettings;

namespace {

// The tile row's colour at column x: set bits in colour a, clear ones in colour b.
uint8_t tileColour(const PatternTile& tile, int x, int y, int a, int b) {
  // Bit 15 is the leftmost pixel and the tile repeats every 16 columns and 8 rows: x = 17 tests
  // bit 14.
  return uint8_t((tile[y & 7] >> (15 - (x & 15))) & 1 ? a : b);
}

void patternColours(int from, int y, int n, uint8_t* out) {
  const int p = fillSettings.pattern;
  if (p == kBrushPattern || p == kBrushShapePattern) {
    // Without a built tile out stays as it is, so the span keeps its pixels.
    if (brushPatternExists()) brushPatternColours(from, y, n, out);
    return;
  }
  const bool mix = p >= kFirstDitherPattern;
  const PatternTile& tile = mix ? ditherTile() : patternTile(p);
  // Mixes count through the pairs of 16 colours: 83 is 35 past 48, so a = 2 and b = 3.
  const int a = mix ? (p - kFirstDitherPattern) / 16 : picture.foregroundColour;
  const int b = mix ? (p - kFirstDitherPattern) % 16 : picture.backgroundColour;
  for (int i = 0; i < n; ++i) out[i] = tileColour(tile, from + i, y, a, b);
}

// A two-colour tile of the pattern table, as opposed to the brush's shape and the mixes.
bool tableTileChosen() {
  // The type is tested too, because the pattern number stays behind when the fill turns solid.
  const int p = fillSettings.pattern;
  return fillSettings.type == kTilePatternWord && p < kFirstDitherPattern && p != kBrushShapePattern;
}

// The renderer of the kind over the pixels in out; false for the plot colour.
bool kindColours(int kind, int x1, int x2, int from, int y, int n, uint8_t* out) {
  if (kind == FILL_PATTERN) {
    patternColours(from, y, n, out);
    return true;
  }
  if (!surface.permanent) return false;
  if (kind == FILL_LEVEL) {
    levelColours(out, n);
    return true;
  }
  if (kind == FILL_BRUSH_WRAP) {
    brushWrapColours(x1, x2, from, y, n, out);
    return true;
  }
  return gradientColours(kind, x1, x2, from, y, n, out);
}

uint8_t under[kMaxFillSpan];

}  // namespace

bool choosePattern(int n) {
  if (n < 0 || n > 303) n = 0;
  brushPatternFree();
  if (n == kPlainPattern) {
    fillSettings.type = FILL_SOLID;
    return true;
  }
  const bool brush = n == kBrushPattern || n == kBrushShapePattern;
  if (brush && !brushPatternBuild(n == kBrushShapePattern)) {
    fillSettings.type = FILL_SOLID;
    return false;
  }
  fillSettings.pattern = int16_t(n);
  // Both words have the pattern kind in their low byte. The brush's shape is a two-colour tile,
  // the brush itself is not.
  fillSettings.type = n >= kFirstDitherPattern || n == kBrushPattern ? kColourPatternWord : kTilePatternWord;
  return true;
}

bool fillTypeColours(int x1, int x2, int from, int y, int n, uint8_t* out) {
  const bool effects = effectsInForce() & (FX_COLORIZE | FX_TRANSLUCENT);
  if (effects) std::copy(out, out + n, under);
  if (!kindColours(fillKind(), x1, x2, from, y, n, out)) return false;
  // The renderer's colours over what was there, through colorize and translucent.
  if (effects) {
    effectColoursEach(out, under, n);
    std::copy(under, under + n, out);
  }
  return true;
}

void fillTypeStop() {
  // Asked before the tile is freed, while its existence still tells whether the fill used it.
  if (fillKind() == FILL_PATTERN && brushPatternExists()) fillSettings.type = FILL_SOLID;
  brushPatternFree();
}

void fillTypeInstall() {
  toolboxHooks.choosePattern = [](int n) {
    if (choosePattern(n)) return;
    if (customBrushExists())
      alertMemoryOperation();  // no memory for the brush's copy
    else
      alertFillTypeNeedsBrush();
  };
  toolboxHooks.rangeChosen = [] {
    if (fillKind() < FILL_VERTICAL) fillSettings.type = fillSettings.lastGradient;
  };
  palettePanelHooks.foregroundPicked = [] {
    // A table tile stays chosen, as patternColours reads the foreground colour at each span; other
    // fills, gradients included, give way to the solid colour.
    if (!tableTileChosen()) choosePattern(kPlainPattern);
  };
  palettePanelHooks.fillSample = fillSampleDraw;
}
