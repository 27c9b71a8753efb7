// The 80 x 25 text screens of the format choice: written straight into text video memory,
// a character at 160 y + 2 x and its attribute after it.
#pragma once

#include <cstdint>

inline constexpr int kTextColumns = 80;
inline constexpr int kTextRows = 25;
inline constexpr uint8_t kAttrNormal = 0x07;
inline constexpr uint8_t kAttrHighlight = 0x70;

// The Enter key's glyph: a left arrow with a hooked tail.
inline constexpr char kEnterGlyph[] = "\x11\xC4\xD9";

// Keys as kbdRead answers them.
enum : uint16_t {
  TEXT_KEY_CTRL_C = 0x03,
  TEXT_KEY_ENTER = 0x0D,
  TEXT_KEY_ESC = 0x1B,
  TEXT_KEY_SPACE = 0x20,
  TEXT_KEY_UP = 0x4800,
  TEXT_KEY_LEFT = 0x4B00,
  TEXT_KEY_RIGHT = 0x4D00,
  TEXT_KEY_DOWN = 0x5000,
};

// Text mode 2 at B800 on a colour display, mode 7 at B000 on a monochrome one (by the
// equipment word); the screen is cleared and the cursor hidden.
void textScreenBegin();
uint16_t textSegment();

// Writes the characters only; answers the column after the text.
int textWrite(int column, int row, const char* text);
void textWriteChar(int column, int row, uint8_t ch);
// Changes `count` attributes from (column, row) on, keeping each one's blink and
// intensity bits.
void textSetAttribute(int column, int row, int count, uint8_t attribute);
// Double-line frame over the whole width from row `top` to row `bottom`, blank inside.
void textFrame(int top, int bottom);

// -1 for Up and Left, +1 for Down and Right, 0 for every other key.
int textListStep(uint16_t key);
bool textIsEscape(uint16_t key);
// The lower-case letter of a character key, or 0.
char textKeyLetter(uint16_t key);
