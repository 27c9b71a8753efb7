/*
 * Maps key codes to command codes through one constant table. keyCommand searches it from the top
 * and answers the command of the first match, which is also the only one, because the build fails
 * when a key appears twice. Other code can walk the same rows through keyTableBegin and
 * keyTableEnd. Nothing here changes at run time, so the calls need no set-up and no order.
 */
#include "input/key_table.h"

#include "input/commands_codes.h"

namespace {

// Consecutive function keys are 0x100 apart, so fKey(7) is 0x3B00 + 0x600 = 0x4100, just below
// KEY_F8. This holds for n from 1 to 10.
constexpr uint16_t fKey(int n) { return uint16_t(KEY_F1 + (n - 1) * 0x100); }

// Upper and lower case are separate keys: 'h' halves, 'H' doubles, and a letter that should work
// either way needs two rows, as 'L' and 'l' have. Commands may repeat, keys may not. The rows that
// add a number to CMD_MODE_PAINT or CMD_KEY_MAGNIFY_2 rely on those command codes being
// consecutive.
constexpr KeyCommand kKeys[] = {
    {fKey(1), CMD_MODE_PAINT},
    {fKey(2), CMD_MODE_PAINT + 1},
    {fKey(3), CMD_MODE_PAINT + 2},
    {fKey(4), CMD_MODE_PAINT + 3},
    {fKey(5), CMD_MODE_PAINT + 4},
    {fKey(6), CMD_MODE_PAINT + 5},
    {fKey(7), CMD_MODE_SMOOTH},
    {KEY_F8, CMD_KEY_POINTER_OVER_BRUSH},
    {KEY_F9, CMD_INFO_BAR},
    {KEY_F10, CMD_KEY_HIDE_BARS},
    {KEY_CTRL_A, CMD_KEY_FREE_MEMORY},
    {KEY_TAB, CMD_CYCLE_COLOURS},
    {' ', CMD_KEY_FINISH_TOOL},
    {'(', CMD_KEY_FOREGROUND_ROW_DOWN},
    {')', CMD_KEY_FOREGROUND_ROW_UP},
    {'[', CMD_KEY_FOREGROUND_DOWN},
    {']', CMD_KEY_FOREGROUND_UP},
    {'{', CMD_KEY_BACKGROUND_DOWN},
    {'}', CMD_KEY_BACKGROUND_UP},
    {'+', CMD_KEY_BRUSH_BIGGER},
    {'=', CMD_KEY_BRUSH_BIGGER},
    {'-', CMD_KEY_BRUSH_SMALLER},
    {'_', CMD_KEY_BRUSH_SMALLER},
    {'.', CMD_KEY_ONE_PIXEL_BRUSH},
    {',', CMD_KEY_COLOUR_PICK},
    {'/', CMD_KEY_SYMMETRY},
    {'1', CMD_KEY_MAGNIFIER_OFF},
    {'2', CMD_KEY_MAGNIFY_2},
    {'3', CMD_KEY_MAGNIFY_2 + 1},
    {'4', CMD_KEY_MAGNIFY_2 + 2},
    {'5', CMD_KEY_MAGNIFY_2 + 3},
    {'6', CMD_KEY_MAGNIFY_2 + 4},
    {'7', CMD_KEY_MAGNIFY_2 + 5},
    {'8', CMD_KEY_MAGNIFY_8},
    {'<', CMD_KEY_MAGNIFY_LESS},
    {'>', CMD_KEY_MAGNIFY_MORE},
    {'m', CMD_KEY_MAGNIFIER},
    {'n', CMD_KEY_CENTRE_VIEW},
    {KEY_UP, CMD_KEY_SCROLL_UP},
    {KEY_DOWN, CMD_KEY_SCROLL_DOWN},
    {KEY_LEFT, CMD_KEY_SCROLL_LEFT},
    {KEY_RIGHT, CMD_KEY_SCROLL_RIGHT},
    {KEY_INSERT, CMD_KEY_PERSPECTIVE},
    {'a', CMD_KEY_REPEAT},
    {'b', CMD_KEY_BRUSH_PICK_UP},
    {'c', CMD_KEY_CIRCLE},
    {'C', CMD_KEY_FILLED_CIRCLE},
    {'d', CMD_KEY_FREEHAND},
    {'D', CMD_KEY_FILLED_FREEHAND},
    {'e', CMD_KEY_ELLIPSE},
    {'E', CMD_KEY_FILLED_ELLIPSE},
    {'f', CMD_KEY_FILL},
    {'F', CMD_KEY_FILL_TYPE},
    {'g', CMD_KEY_GRID},
    {'G', CMD_KEY_GRID_REALIGN},
    {'h', CMD_HALVE_BOTH},
    {'H', CMD_DOUBLE_BOTH},
    {'i', CMD_KEY_PREVIOUS_FRAME},
    {'o', CMD_KEY_NEXT_FRAME},
    {'j', CMD_SWAP_SPARE},
    {'J', CMD_COPY_TO_SPARE},
    {'K', CMD_KEY_CLEAR},
    {'L', CMD_LOAD_PICTURE},
    {'l', CMD_LOAD_PICTURE},
    {'M', CMD_MULTI_CYCLE},
    {'O', CMD_BRUSH_OUTLINE},
    {'p', CMD_PALETTE_DIALOG},
    {'q', CMD_KEY_CURVE},
    {'Q', CMD_QUIT},
    {'r', CMD_KEY_RECTANGLE},
    {'R', CMD_KEY_FILLED_RECTANGLE},
    {'s', CMD_KEY_DOTTED_FREEHAND},
    {'S', CMD_SAVE_PICTURE},
    {'t', CMD_KEY_TEXT},
    {'u', CMD_KEY_UNDO},
    {'v', CMD_KEY_LINE},
    {'V', CMD_VIEW_PAGE},
    {'w', CMD_KEY_POLYGON},
    {'W', CMD_KEY_FILLED_POLYGON},
    {'x', CMD_FLIP_HORIZONTAL},
    {'y', CMD_FLIP_VERTICAL},
    {'z', CMD_ROTATE_90},
    {'X', CMD_DOUBLE_WIDTH},
    {'Y', CMD_DOUBLE_HEIGHT},
    {'Z', CMD_STRETCH_BOTH},
    {'B', CMD_BRUSH_RESTORE},
    {'`', CMD_STENCIL_ON},
    {'|', CMD_COORDINATES},
    {KEY_ALT_O, CMD_COORDINATES},
    {KEY_ALT_A, CMD_ANTI_ALIAS},
    {KEY_ALT_R, CMD_COLORIZE},
    {KEY_ALT_T, CMD_TRANSLUCENT},
};

// Each row is compared with the whole table, itself included, so a unique key is seen exactly once
// and a doubled one at least twice.
constexpr bool keysUnique() {
  for (const KeyCommand& a : kKeys) {
    int seen = 0;
    for (const KeyCommand& b : kKeys) seen += a.key == b.key;
    if (seen != 1) return false;
  }
  return true;
}
static_assert(keysUnique(), "a key is in the table twice");

}  // namespace

uint16_t keyCommand(uint16_t key) {
  for (const KeyCommand& k : kKeys) {
    if (k.key == key) return k.command;
  }
  return CMD_NONE;
}

const KeyCommand* keyTableBegin() { return kKeys; }
// One past the last row, counted from the array itself, so added rows are included; a walk stops
// before reading it.
const KeyCommand* keyTableEnd() { return kKeys + sizeof kKeys / sizeof kKeys[0]; }
