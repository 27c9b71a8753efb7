/*
 * Runs the text tool: a click places the pen, and keys then draw characters permanently on the
 * page and record them so that Backspace can step back. One setup serves both stages, but only the
 * typing stage hooks up the cursor and the key filter. The pen, metrics and typed-text block live
 * in textState. The text font is current only while a key is handled or metrics are taken, and
 * System is restored afterwards.
 */
#include "text/text_tool.h"

#include <algorithm>
#include <cstring>

#include "display/system_font.h"
#include "input/tool_state.h"
#include "page/page_document.h"
#include "paint/surface.h"
#include "platform/dos.h"
#include "platform/key_codes.h"
#include "platform/machine_link.h"
#include "raster/pixel_layout.h"
#include "raster/raster_copy.h"
#include "raster/raster_draw.h"
#include "raster/raster_rows.h"
#include "text/font_select.h"
#include "text/glyph_rows.h"
#include "text/text_draw.h"
#include "text/text_measure.h"
#include "text/text_state.h"

TextState textState = {.fontName = "System", .kerning = true};

namespace {

// Typed characters start at 32, so this value cannot be mistaken for one.
constexpr uint8_t kReturnMark = 13;
// A Return's record is penX and penY as words and then the mark. The mark comes last because
// Backspace reads from the end.
constexpr int kReturnBytes = 5;

TextState& t = textState;

// The text font current for measuring and drawing (System again after each key).
void useTextFont() { selectFont(t.fontName, t.sizeIndex); }

void takeMetrics() {
  useTextFont();
  t.glyphHeight = int16_t(currentFont().height);
  t.baseline = int16_t(systemFontState.current->baseline);
  t.lineHeight = int16_t(t.glyphHeight + 1);
  t.spaceAdvance = int16_t(textAdvance(' ', t.style, false));
  useSystemFont();
}

// The cursor: a vertical line over the glyph height and a short one along the baseline,
// inverted on the screen.
void cursorXor() {
  // Drawing twice restores the screen, so one function both shows and hides the cursor. The pen
  // and metrics must be the same both times, which is why textKey removes the feedback before it
  // changes anything.
  if (!t.penSet) return;
  Raster& screen = surfaceRaster();
  // A glyph height of 16 gives 4 pixels to each side of the pen.
  const int a = (t.glyphHeight + 3) / 4;
  const int x = t.penX + surface.offsetX, y = t.penY + surface.offsetY;
  const Rect& v = surface.view;
  const uint16_t* ink = colourPattern[(pixelLayout.colourCount - 1) & 0xFF];
  const int top = std::max<int>(y - t.baseline, v.y), bottom = std::min<int>(y - t.baseline + t.glyphHeight, v.y + v.h) - 1;
  PointerExclusion exclusion(screen, x - a, y - t.baseline, 2 * a + 1, t.glyphHeight + 1);
  if (x >= v.x && x < v.x + v.w && top <= bottom) columnXor(screen, x, top, bottom, ink);
  const int left = std::max<int>(x - a, v.x), right = std::min<int>(x + a, v.x + v.w - 1);
  if (y >= v.y && y < v.y + v.h && left <= right) spanXor(screen, left, right, y, ink);
}

uint8_t typed(int at) { return peekByte(t.typedSeg, uint16_t(at)); }
// Does not check for room; typeChar and newLine compare the count with their limits first.
void store(uint8_t b) { pokeByte(t.typedSeg, t.count++, b); }

// The character typed before the last one, or 0 when a Return or nothing is there.
uint8_t previousChar(int before) {
  if (before <= 0) return 0;
  const uint8_t p = typed(before - 1);
  return p == kReturnMark ? 0 : p;
}

int kerningFor(uint8_t p, uint8_t c) {
  if (!t.kerning || !p || !kerns(p) || !kerns(c)) return 0;
  // Only the gap beyond g is taken away: at glyph height 16 g is 3, so a gap of 5 kerns by 2 and a
  // gap of 3 by nothing.
  const int u = kernAmount(p, c) + textLeftOffset(c) - textLeftOffset(p);
  const int g = (t.glyphHeight + 15) / 8;
  return u > g ? u - g : 0;
}

// The whole cell must be visible, without the italic slant; otherwise typeChar ignores the key and
// the pen stays.
bool cellFits(uint8_t c) {
  const Rect cell{t.penX, int16_t(t.penY - t.baseline), int16_t(textAdvance(c, t.style, false)), t.glyphHeight};
  Rect inside;
  return rectIntersect(&inside, cell, &surface.visible) && inside == cell;
}

void typeChar(uint8_t c) {
  if (t.count > kLastCharAt) return;
  // The shown form is what gets stored, so Backspace measures the same glyph.
  c = shownChar(c);
  if (!cellFits(c)) return;
  const int kern = kerningFor(previousChar(t.count), c);
  const int x = t.penX + textLeftOffset(c) - kern;
  beginPermanent();
  drawTextChar(c, x, t.penY - t.baseline, t.style, picture.foregroundColour);
  endPermanent();
  // With the pen at 100, a kern of 2 and an advance of 9, the pen moves to 107.
  t.penX = int16_t(t.penX - kern + textAdvance(c, t.style, false));
  store(c);
}

// The glyph's cell back as the page has it, pixel for pixel: the characters beside it may
// be on the screen only.
void restoreFromPage(const Rect& cell) {
  Rect r;
  if (!rectIntersect(&r, cell, &surface.visible)) return;
  Raster& screen = surfaceRaster();
  PointerExclusion exclusion(screen, r.x + surface.offsetX, r.y + surface.offsetY, r.w, r.h);
  rasterCopy(picture.page, r.x, r.y, screen, r.x + surface.offsetX, r.y + surface.offsetY, r.w, r.h);
}

void backspace() {
  if (t.count == 0) return;
  if (typed(t.count - 1) == kReturnMark && t.count >= kReturnBytes) {
    // Dropping the record first makes count the offset of its two words: 12 becomes 7, with penX
    // at 7 and penY at 9.
    t.count = uint16_t(t.count - kReturnBytes);
    t.penX = int16_t(peekWord(t.typedSeg, t.count));
    t.penY = int16_t(peekWord(t.typedSeg, uint16_t(t.count + 2)));
    return;
  }
  const uint8_t c = typed(--t.count);
  const int kern = kerningFor(previousChar(t.count), c);
  // Reverses typeChar's step, with the kerning worked out again from the character before: 107 - 9
  // + 2 = 100.
  const int start = t.penX - textAdvance(c, t.style, false) + kern;
  restoreFromPage(textCell(c, start + textLeftOffset(c) - kern, t.penY - t.baseline, t.style));
  t.penX = int16_t(start);
}

void newLine() {
  if (t.count > kLastReturnAt) return;
  pokeWord(t.typedSeg, t.count, uint16_t(t.penX));
  pokeWord(t.typedSeg, uint16_t(t.count + 2), uint16_t(t.penY));
  // Steps over the two words only; store adds the fifth byte.
  t.count = uint16_t(t.count + kReturnBytes - 1);
  store(kReturnMark);
  // Back to the column of the last click, which the arrow keys and Tab do not change.
  t.penX = t.lineStart;
  t.penY = int16_t(t.penY + t.lineHeight);
}

bool movePen(uint16_t key) {
  const int dx = key == KEY_LEFT ? -t.spaceAdvance : key == KEY_RIGHT ? t.spaceAdvance : 0;
  const int dy = key == KEY_UP ? -t.lineHeight : key == KEY_DOWN ? t.lineHeight : 0;
  if (key == KEY_TAB) {
    t.penX = int16_t(t.penX + 4 * t.spaceAdvance);
  } else if (dx || dy) {
    t.penX = int16_t(t.penX + dx);
    t.penY = int16_t(t.penY + dy);
  } else {
    return false;
  }
  // Moving the pen forgets the typed text, so Backspace cannot erase at the wrong place and the
  // next character is not kerned.
  t.count = 0;
  return true;
}

void releaseTyped() {
  dosFree(t.typedSeg);
  t.typedSeg = 0;
  t.count = 0;
}

void leave() {
  // The cursor has to go while the pen and metrics it was drawn with still hold.
  removeFeedback();
  releaseTyped();
  selectTool(toolState.lastDrawingTool);
}

// The typing keys; others go on to the keyboard commands.
int textKey(uint16_t key) {
  // The answer 0 means the key was used up; a key returned unchanged goes on.
  if (!t.penSet || t.typedSeg == 0) return key;
  if (key == KEY_ESC) {
    leave();
    return 0;
  }
  const bool printable = key >= 32 && key <= 255;
  const bool editing = key == KEY_BACKSPACE || key == KEY_ENTER || key == KEY_TAB || key == KEY_LEFT ||
                       key == KEY_RIGHT || key == KEY_UP || key == KEY_DOWN;
  if (!printable && !editing) return key;
  removeFeedback();
  useTextFont();
  if (printable) typeChar(uint8_t(key));
  else if (key == KEY_BACKSPACE) backspace();
  else if (key == KEY_ENTER) newLine();
  else movePen(key);
  useSystemFont();
  showFeedback();
  return 0;
}

void placePen() {
  t.penX = toolState.current.x;
  t.penY = toolState.current.y;
  t.lineStart = t.penX;
  t.penSet = true;
  t.count = 0;
}

// Both stages: the typed-text block (without it the tool cannot start), the metrics, the
// click that places the pen; the second stage types.
void setupText(int reactivate) {
  if (reactivate) return;
  // A block still held from the first stage is used again.
  if (t.typedSeg == 0) t.typedSeg = dosAlloc(kTypedBytes);
  if (t.typedSeg == 0) {
    setPendingTool(toolState.lastDrawingTool);
    return;
  }
  t.count = 0;
  takeMetrics();
  ToolSlots& s = toolState.slots;
  s.press = placePen;
  s.exitHook = releaseTyped;
  if (toolState.currentTool != TOOL_TEXT_TYPING) {
    // In the first stage no pen is set, so no cursor shows until the click.
    t.penSet = false;
    return;
  }
  s.hoverShow = cursorXor;
  s.hoverHide = cursorXor;
  s.keyFilter = textKey;
}

}  // namespace

void textToolInstall() {
  toolSetupInstall(TOOL_TEXT, setupText);
  toolSetupInstall(TOOL_TEXT_TYPING, setupText);
}

// Clearing penSet also turns cursorXor into a no-op.
void textToolStop() {
  releaseTyped();
  t.penSet = false;
}

void textFontChanged() { takeMetrics(); }
