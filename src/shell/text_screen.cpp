/*
 * Writes characters and attributes straight into text video memory and sorts key codes into list
 * steps, escapes and letters. textScreenBegin chooses the segment that the later writes go to, so
 * it has to run first; until then the colour segment stands. Characters and attributes are written
 * separately, so text put over a highlighted line keeps the highlight until textSetAttribute
 * changes it.
 */
#include "shell/text_screen.h"

#include "platform/adapter_bios.h"
#include "platform/bios.h"
#include "platform/machine_link.h"
#include "platform/video_bios.h"

namespace {

constexpr uint16_t kColourTextSegment = 0xB800;
constexpr uint16_t kMonoTextSegment = 0xB000;
constexpr uint8_t kColourTextMode = 2;
constexpr uint8_t kMonoTextMode = 7;
constexpr uint16_t kEquipmentDisplay = 0x30;  // 0x30: monochrome display

constexpr uint8_t kCornerTopLeft = 201;
constexpr uint8_t kCornerTopRight = 187;
constexpr uint8_t kCornerBottomLeft = 200;
constexpr uint8_t kCornerBottomRight = 188;
constexpr uint8_t kHorizontal = 205;
constexpr uint8_t kVertical = 186;

uint16_t g_segment = kColourTextSegment;

// Column 10 of row 2 is at 160 * 2 + 20 = 340. Nothing is clipped: column 80 is the first cell of
// the next row.
uint16_t cellOffset(int column, int row) { return uint16_t(160 * row + 2 * column); }

void frameRow(int row, uint8_t left, uint8_t middle, uint8_t right) {
  textWriteChar(0, row, left);
  for (int x = 1; x < kTextColumns - 1; ++x) textWriteChar(x, row, middle);
  textWriteChar(kTextColumns - 1, row, right);
}

}  // namespace

void textScreenBegin() {
  // Both bits must be set. A word with only 0x20 set gives 0x20 after the mask, which is not 0x30,
  // and so selects colour.
  const bool mono = (biosEquipmentWord() & kEquipmentDisplay) == kEquipmentDisplay;
  g_segment = mono ? kMonoTextSegment : kColourTextSegment;
  videoSetMode(mono ? kMonoTextMode : kColourTextMode);
  videoSetCursorShape(15, 0);
}

uint16_t textSegment() { return g_segment; }

int textWrite(int column, int row, const char* text) {
  for (; *text; ++text, ++column) textWriteChar(column, row, uint8_t(*text));
  return column;
}

void textWriteChar(int column, int row, uint8_t ch) {
  pokeByte(g_segment, cellOffset(column, row), ch);
}

void textSetAttribute(int column, int row, int count, uint8_t attribute) {
  for (int i = 0; i < count; ++i) {
    const auto at = uint16_t(cellOffset(column + i, row) + 1);
    const uint8_t old = peekByte(g_segment, at);
    // Old 0x0F with attribute 0x70 gives 0x78: the intensity bit stays and the two colours change.
    pokeByte(g_segment, at, uint8_t((old & 0x88) | (attribute & 0x77)));
  }
}

void textFrame(int top, int bottom) {
  frameRow(top, kCornerTopLeft, kHorizontal, kCornerTopRight);
  for (int y = top + 1; y < bottom; ++y) frameRow(y, kVertical, ' ', kVertical);
  frameRow(bottom, kCornerBottomLeft, kHorizontal, kCornerBottomRight);
  // A frame drawn over a highlighted line must not keep its highlight.
  for (int y = top; y <= bottom; ++y) textSetAttribute(0, y, kTextColumns, kAttrNormal);
}

int textListStep(uint16_t key) {
  if (key == TEXT_KEY_UP || key == TEXT_KEY_LEFT) return -1;
  if (key == TEXT_KEY_DOWN || key == TEXT_KEY_RIGHT) return 1;
  return 0;
}

bool textIsEscape(uint16_t key) { return key == TEXT_KEY_ESC || key == TEXT_KEY_CTRL_C; }

char textKeyLetter(uint16_t key) {
  if (key >= 'A' && key <= 'Z') return char(key - 'A' + 'a');
  if (key >= 'a' && key <= 'z') return char(key);
  return 0;
}
