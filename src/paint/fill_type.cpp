#include "paint/fill_type.h"

#include "input/fill_patterns.h"
#include "input/toolbox_actions.h"
#include "page/page_document.h"
#include "paint/fill_level.h"
#include "paint/gradient.h"
#include "paint/surface.h"
#include "platform/alert_messages.h"

FillSettings fillSettings;

namespace {

// The tile row's colour at column x: set bits in colour a, clear ones in colour b.
uint8_t tileColour(const PatternTile& tile, int x, int y, int a, int b) {
  return uint8_t((tile[y & 7] >> (15 - (x & 15))) & 1 ? a : b);
}

void patternColours(int from, int y, int n, uint8_t* out) {
  const int p = fillSettings.pattern;
  const bool mix = p >= kFirstDitherPattern;
  const PatternTile& tile = mix ? ditherTile() : patternTile(p);
  const int a = mix ? (p - kFirstDitherPattern) / 16 : picture.foregroundColour;
  const int b = mix ? (p - kFirstDitherPattern) % 16 : picture.backgroundColour;
  for (int i = 0; i < n; ++i) out[i] = tileColour(tile, from + i, y, a, b);
}

}  // namespace

bool choosePattern(int n) {
  if (n < 0 || n > 303) n = 0;
  if (n == kPlainPattern || n == kBrushPattern || n == kBrushShapePattern) {
    // The brush patterns are not built yet: the fill becomes solid and the caller alerts.
    fillSettings.type = FILL_SOLID;
    return n == kPlainPattern;
  }
  fillSettings.pattern = int16_t(n);
  fillSettings.type = n >= kFirstDitherPattern ? kColourPatternWord : kTilePatternWord;
  return true;
}

bool fillTypeColours(int x1, int x2, int from, int y, int n, uint8_t* out) {
  const int kind = fillKind();
  if (kind == FILL_PATTERN) {
    patternColours(from, y, n, out);
    return true;
  }
  if (!surface.permanent) return false;
  if (kind == FILL_LEVEL) {
    levelColours(out, n);
    return true;
  }
  return gradientColours(kind, x1, x2, from, y, n, out);
}

void fillTypeInstall() {
  toolboxHooks.choosePattern = [](int n) {
    if (!choosePattern(n)) alertFillTypeNeedsBrush();
  };
  toolboxHooks.rangeChosen = [] {
    if (fillKind() < FILL_VERTICAL) fillSettings.type = fillSettings.lastGradient;
  };
}
