/*
 * Draws the strip along the bottom of the screen: tool name or free memory, mode letters, a colour
 * box, and a text field for coordinates, angles or the picture's name. barLayout works out the
 * positions and leaves the bar hidden; infoBarShow then turns it on, and while it is hidden the
 * drawing calls leave the screen alone. Each text goes onto freshly cleared paper, so no remains
 * of a longer one show. The last coordinates are remembered, so that an unmoved pointer causes no
 * drawing.
 */
#include "text/info_bar.h"

#include <cstdio>
#include <cstring>

#include "brush/perspective.h"
#include "display/char_draw.h"
#include "display/interface_draw.h"
#include "display/system_font.h"
#include "input/input_events.h"
#include "input/main_screen.h"
#include "input/measuring_units.h"
#include "input/tool_state.h"
#include "page/page_document.h"
#include "paint/fill_sample.h"
#include "paint/fixed_background.h"
#include "paint/paint_mode.h"
#include "paint/stencil.h"
#include "platform/dos.h"
#include "platform/ems.h"
#include "platform/number_text.h"
#include "raster/ems_placement.h"
#include "raster/pixel_layout.h"
#include "text/tool_names.h"

InfoBar infoBar;

namespace {

constexpr int kSmallBarLines = 348;
constexpr int kNameX = 8;
constexpr int kLetterStep = 8;
constexpr int kBoxGap = 16;
constexpr int kBoxWidth = 24;
constexpr uint8_t kRightArrow = 26;
constexpr uint8_t kDownArrow = 25;

// Reads go through this constant reference and writes through infoBar itself; both are the same
// object, so a change shows here at once.
const InfoBar& b = infoBar;

int paper() { return pixelLayout.colourCount - 1; }

Rect barRect() { return Rect{0, int16_t(b.screenHeight - b.height), b.screenWidth, b.height}; }

// Text in ink on the bar's paper, after clearing `field`.
void fieldText(const Rect& field, const char* text) {
  // The object lives to the end of the function and so covers both the clearing and the text.
  PointerOff off;
  drawFill(field, paper());
  drawText(text, field.x, b.rowY, inkColour(), &field);
}

Rect nameField() {
  return Rect{kNameX, int16_t(b.rowY), b.nameWidth, int16_t(fontHeight())};
}

Rect textField() { return Rect{b.textX, int16_t(b.rowY), b.textWidth, b.textHeight}; }

// The text padded with spaces to the name field's length.
void padded(const char* text, char* out) {
  // The format pads short text but does not cut long text; the size limit does that. The buffer
  // needs nameChars + 1 bytes, which is 14 with the large font.
  std::snprintf(out, size_t(b.nameChars) + 1, "%-*s", int(b.nameChars), text);
}

// Pixels in the current unit as 16.16, with the screen taken as 8 inches wide.
int32_t inUnit(int pixels, int pixelsPerInch) {
  if (pixelsPerInch <= 0 || pixels < 0) return 0;
  // Dividing first keeps the product small but drops the remainder. At one unit per inch and 80
  // pixels per inch, 65536 / 80 gives 819, and 160 pixels give 131040, just under 2.0 (131072).
  return int32_t(currentUnit.unitsPerInch / uint32_t(pixelsPerInch) * uint32_t(pixels));
}

void coordinateText(int value, int pixelsPerInch, char* out) {
  if (b.inPixels) {
    formatNumber(value, out, 4, true);
  } else {
    formatFixed(inUnit(value, pixelsPerInch), out, 4, true);
  }
}

}  // namespace

void barLayout(int width, int height, int bitsPerPixel, int aspectX, int aspectY) {
  InfoBar& i = infoBar;
  const bool large = largeInterfaceFont();
  i.shown = false;
  // A new layout makes the old position worthless, so the next coordinates are drawn even if they
  // are the same.
  i.haveLast = false;
  i.screenWidth = int16_t(width);
  i.screenHeight = int16_t(height);
  i.height = int16_t(height < kSmallBarLines || bitsPerPixel == 4 ? 12 : 16);
  i.rowY = int16_t(height - i.height + 2);
  i.nameChars = int16_t(large ? 13 : 12);
  i.nameWidth = int16_t(i.nameChars * (large ? 11 : 8));
  // Rounded down to a multiple of 8. With the small font the name field is 96 wide, and 150
  // becomes 144, just past the colour box, which ends at 136; the text field then starts at 192.
  i.letterX = int16_t((i.nameWidth + 54) & ~7);
  i.textX = int16_t(i.letterX + 48);
  i.textWidth = int16_t(large ? 130 : 96);
  i.textHeight = int16_t(large ? i.height - 3 : 8);
  i.pixelsPerInchX = int16_t(width / 8);
  i.pixelsPerInchY = muldiv(i.pixelsPerInchX, int16_t(aspectX), int16_t(aspectY));
}

void barToolName() {
  if (!b.shown) return;
  char text[16];
  padded(toolName(toolState.currentTool), text);
  fieldText(nameField(), text);
}

void barFreeMemory() {
  if (!b.shown) return;
  char kb[8], text[32];
  formatNumber(int(dosFreeMemory() / 1024), kb, 3, false);
  if (expandedMemory.emsActive) {
    uint16_t freePages = 0, totalPages = 0;
    emsPageCounts(&freePages, &totalPages);
    char ems[8];
    // An expanded memory page is 16K, so 20 free pages are shown as 320.
    formatNumber(int(freePages) * 16, ems, 4, false);
    std::snprintf(text, sizeof text, "%s+%s", kb, ems);
  } else {
    std::snprintf(text, sizeof text, "%sK", kb);
  }
  char shown[16];
  padded(text, shown);
  fieldText(nameField(), shown);
}

void barLetters() {
  if (!b.shown) return;
  const PaintModeState& m = paintModes;
  // The order fixes each letter's cell. A mode that is off gives a space, which clears its own
  // cell and leaves the others in place.
  const char letters[] = {stencilState.stencilOn ? 'S' : ' ', backgroundState.backgroundFixed ? 'B' : ' ',
                          m.antiAlias ? 'A' : ' ', m.colorize ? 'C' : ' ',
                          m.translucent ? 'T' : ' '};
  PointerOff off;
  for (int k = 0; k < int(sizeof letters); ++k) {
    const Rect cell{int16_t(b.letterX + k * kLetterStep), b.rowY, kLetterStep, int16_t(fontHeight())};
    const char text[2] = {letters[k], 0};
    drawFill(cell, paper());
    drawText(text, cell.x, b.rowY, inkColour(), &cell);
  }
}

void barColour() {
  if (!b.shown) return;
  const Rect box{int16_t(b.nameWidth + kBoxGap), int16_t(b.screenHeight - b.height + 2), kBoxWidth,
                 int16_t(b.height - 4)};
  PointerOff off;
  drawFrame(box, inkColour());
  const Rect inside{int16_t(box.x + 1), int16_t(box.y + 1), int16_t(box.w - 2), int16_t(box.h - 2)};
  drawFill(inside, picture.foregroundColour);
  // The sample goes on top of the plain colour, so it has to be drawn after the fill; both stay
  // inside the one-pixel frame.
  fillSampleDraw(inside);
}

void barCoordinates(int16_t x, int16_t y) {
  // A repeated position is skipped. Whoever clears or reuses the field must reset haveLast, or the
  // same coordinates will not come back.
  if (!b.shown || (b.haveLast && x == b.lastX && y == b.lastY)) return;
  InfoBar& i = infoBar;
  i.haveLast = true;
  i.lastX = x;
  i.lastY = y;
  char cx[16], cy[16], text[40];
  coordinateText(x, b.pixelsPerInchX, cx);
  coordinateText(y, b.pixelsPerInchY, cy);
  // The arrows are single character codes of the screen font, so they are passed as characters and
  // not as text.
  std::snprintf(text, sizeof text, "%s%c %s%c", cx, kRightArrow, cy, kDownArrow);
  fieldText(textField(), text);
}

void barText(const char* text) {
  if (!b.shown) return;
  fieldText(textField(), text);
}

void barName() {
  char name[sizeof picture.pictureName];
  // The name is cut at its first dot in a copy, so that the picture keeps its full file name.
  std::snprintf(name, sizeof name, "%s", picture.pictureName);
  if (char* dot = std::strchr(name, '.')) *dot = '\0';
  barText(name);
}

void barAngles() {
  if (!b.shown || perspective.rotationMode != 2) return;
  char text[3][8], all[32];
  const Fixed angles[3] = {perspective.angleX, perspective.angleY, perspective.angleZ};
  for (int i = 0; i < 3; ++i) formatNumber(fixedToDeg(angles[i]), text[i], 4, true);
  std::snprintf(all, sizeof all, "%s%s%s", text[0], text[1], text[2]);
  barText(all);
}

void barTextField() {
  if (!b.shown) return;
  // Without this, barCoordinates would take an unmoved pointer's position as already drawn and
  // leave the field empty after barRedraw has cleared the bar.
  infoBar.haveLast = false;
  if (b.coordinates) {
    barCoordinates(toolState.current.x, toolState.current.y);
  } else if (toolState.currentTool == TOOL_PERSPECTIVE) {
    if (perspective.rotationMode == 2) {
      barAngles();
    } else {
      barText("");
    }
  } else {
    barName();
  }
}

void barRedraw() {
  if (!b.shown) return;
  {
    // The inner block ends this object before the parts below are drawn, as they create their own.
    PointerOff off;
    drawFill(barRect(), paper());
  }
  // The whole bar has just been filled with paper, so the parts must follow the clearing; their
  // order among themselves is free, since their fields do not overlap.
  barToolName();
  barLetters();
  barColour();
  barTextField();
}

void infoBarShow(bool shown) {
  if (shown == b.shown) return;
  removeFeedback();
  // The flag changes before the strip's height does, so a redraw set off by the next call already
  // finds the new state.
  infoBar.shown = shown;
  mainScreenSetBottomStrip(shown ? b.height : 0);
}
