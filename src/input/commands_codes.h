// Command codes. A menu command is title x 256 + item + 16 x (sub-item - 1), titles and
// items counted from 1; keys that have no menu item use title 0. A key that repeats a menu
// item's command uses the item's code, so a repeat of the last command can follow it.
#pragma once

#include <cstdint>

// Items must stay within 1..15 and sub-items within 1..16, or they carry into the next field: item
// 16 of title 2 gives 0x210, which reads back as item 0, sub-item 2. Within range the code is
// unique: menuCode(2, 8, 5) is 512 + 8 + 64 = 0x248, CMD_DELETE_PCX_FILE.
constexpr uint16_t menuCode(int title, int item, int sub = 1) {
  return uint16_t(title * 256 + item + 16 * (sub - 1));
}
constexpr int commandTitle(uint16_t code) { return code >> 8; }
constexpr int commandItem(uint16_t code) { return code & 15; }
// The stored nibble is the sub-item less one, so 0x248 gives 4 + 1 = 5, and an item without
// sub-items reads back as sub-item 1.
constexpr int commandSub(uint16_t code) { return ((code >> 4) & 15) + 1; }
// CMD_NONE counts as no menu code either. runCommand records a code for repeating only when this
// holds, so keys with title 0 leave the last menu command alone.
constexpr bool isMenuCode(uint16_t code) { return commandTitle(code) != 0; }

// Sizes the command table: (8 + 1) x 256 slots take codes up to 0x8FF. A ninth title needs a
// higher count here, or commandSet ignores its codes.
inline constexpr int kMenuTitleCount = 8;

// In hexadecimal the digits show the fields: title, sub-item less one, item. 0x327 is title 3,
// sub-item 3, item 7.
enum : uint16_t {
  CMD_NONE = 0,

  CMD_ABOUT = 0x101,

  CMD_NEW_PICTURE = 0x201,
  CMD_REVERT = 0x202,
  CMD_LOAD_PICTURE = 0x203,
  CMD_SAVE_PICTURE = 0x204,
  CMD_SAVE_PICTURE_AS = 0x205,
  CMD_SWAP_SPARE = 0x206,
  CMD_COPY_TO_SPARE = 0x207,
  CMD_DELETE_PAGE = 0x208,
  // Shares item 8 with CMD_DELETE_PAGE, which is sub-item 1; the file kinds follow as sub-items 2
  // to 6, each 16 further on.
  CMD_DELETE_PICTURE_FILE = 0x218,
  CMD_DELETE_BRUSH_FILE = 0x228,
  CMD_DELETE_STENCIL_FILE = 0x238,
  CMD_DELETE_PCX_FILE = 0x248,
  CMD_DELETE_PCC_FILE = 0x258,
  CMD_VIEW_PAGE = 0x209,
  CMD_PAGE_SIZE = 0x20A,
  CMD_CHOOSE_PRINTER = 0x20B,
  CMD_PRINT = 0x20C,
  CMD_QUIT = 0x20D,

  CMD_BRUSH_RESTORE = 0x301,
  CMD_BRUSH_OUTLINE = 0x302,
  CMD_HALVE_BOTH = 0x303,
  CMD_HALVE_WIDTH = 0x313,
  CMD_HALVE_HEIGHT = 0x323,
  CMD_DOUBLE_BOTH = 0x304,
  CMD_DOUBLE_WIDTH = 0x314,
  CMD_DOUBLE_HEIGHT = 0x324,
  CMD_STRETCH_BOTH = 0x305,
  CMD_STRETCH_WIDTH = 0x315,
  CMD_STRETCH_HEIGHT = 0x325,
  CMD_FLIP_HORIZONTAL = 0x306,
  CMD_FLIP_VERTICAL = 0x316,
  CMD_ROTATE_90 = 0x307,
  CMD_ROTATE_180 = 0x317,
  CMD_ROTATE_ANY = 0x327,
  CMD_BEND_HORIZONTAL = 0x308,
  CMD_BEND_VERTICAL = 0x318,
  CMD_SHEAR_HORIZONTAL = 0x309,
  CMD_SHEAR_VERTICAL = 0x319,
  CMD_LOAD_BRUSH = 0x30A,
  CMD_SAVE_BRUSH = 0x30B,

  // The modes skip 5, so the code less CMD_MODE_PAINT is the mode only up to 0x405; 0x406 and
  // 0x407 are one behind.
  CMD_MODE_PAINT = 0x401,  // 0x401-0x407: painting modes 0, 1, 2, 3, 4, 6, 7
  CMD_MODE_SMOOTH = 0x407,
  CMD_MULTI_CYCLE = 0x408,

  CMD_STENCIL_ON = 0x501,
  CMD_STENCIL_MAKE = 0x502,
  CMD_LOCK_FOREGROUND = 0x503,
  CMD_STENCIL_REVERSE = 0x504,
  CMD_STENCIL_DISCARD = 0x505,
  CMD_LOAD_STENCIL = 0x506,
  CMD_SAVE_STENCIL = 0x507,
  CMD_FIX_BACKGROUND = 0x508,
  CMD_FREE_BACKGROUND = 0x518,

  CMD_FONT_CHOOSE = 0x601,
  CMD_STYLE_PLAIN = 0x602,
  CMD_STYLE_BOLD = 0x603,
  CMD_STYLE_UNDERLINE = 0x604,
  CMD_STYLE_ITALIC = 0x605,
  // The nine sizes take items 6 to 14. Only item 15 is left in this title before the item nibble
  // overflows into the sub-item.
  CMD_FONT_SIZE_FIRST = 0x606,  // 0x606-0x60E: size index 0..8
  CMD_FONT_SIZE_LAST = 0x60E,

  CMD_INFO_BAR = 0x701,
  CMD_COORDINATES = 0x702,
  CMD_IN_PIXELS = 0x703,
  CMD_ANTI_ALIAS = 0x704,
  CMD_COLORIZE = 0x705,
  CMD_TRANSLUCENT = 0x706,
  CMD_CYCLE_COLOURS = 0x707,
  CMD_EXCHANGE_PICTURE = 0x708,
  CMD_EXCHANGE_BRUSH = 0x718,
  CMD_REPLACE_PICTURE = 0x709,
  CMD_REPLACE_BRUSH = 0x719,
  CMD_PALETTE_DIALOG = 0x70A,
  CMD_PALETTE_RESTORE = 0x71A,
  CMD_PALETTE_DEFAULT = 0x72A,
  CMD_PALETTE_FROM_BRUSH = 0x73A,
  CMD_REMAP_PICTURE = 0x70B,
  CMD_REMAP_BRUSH = 0x71B,

  CMD_FAST_FEEDBACK = 0x801,
  CMD_SQUARE_ASPECT = 0x802,
  CMD_VIDEO_PATTERNS = 0x803,
  CMD_HALFTONES = 0x804,
  CMD_BRUSH_HANDLE = 0x805,
  CMD_EXCLUDE_EDGE = 0x806,
  CMD_BACKUP_PICTURE = 0x807,
  CMD_UNIT_INCHES = 0x808,  // 0x808-0x80A: measuring unit 0, 1, 2
  CMD_UNIT_POINTS = 0x80A,
  CMD_SPARE_PREFS = 0x80B,
};

// Keys without a menu item.
enum : uint16_t {
  // Starts at 1 because 0 is CMD_NONE. The names after it number themselves by position, so an
  // insertion shifts the later codes, and all must stay below 0x100 to keep title 0.
  CMD_KEY_POINTER_OVER_BRUSH = 0x01,  // F8
  CMD_KEY_HIDE_BARS,                  // F10
  CMD_KEY_FREE_MEMORY,                // Ctrl-A
  CMD_KEY_FINISH_TOOL,                // Space
  CMD_KEY_FOREGROUND_ROW_DOWN,        // (
  CMD_KEY_FOREGROUND_ROW_UP,          // )
  CMD_KEY_FOREGROUND_DOWN,            // [
  CMD_KEY_FOREGROUND_UP,              // ]
  CMD_KEY_BACKGROUND_DOWN,            // {
  CMD_KEY_BACKGROUND_UP,              // }
  CMD_KEY_BRUSH_BIGGER,               // + =
  CMD_KEY_BRUSH_SMALLER,              // - _
  CMD_KEY_ONE_PIXEL_BRUSH,            // .
  CMD_KEY_COLOUR_PICK,                // ,
  CMD_KEY_SYMMETRY,                   // /
  CMD_KEY_MAGNIFIER_OFF,              // 1
  CMD_KEY_MAGNIFY_2,                  // 2-8: CMD_KEY_MAGNIFY_2 + factor - 2
  // Reserves the codes of factors 3 to 7, which have no names: factor 4 is CMD_KEY_MAGNIFY_2 + 2.
  // Without the jump the next names would take those codes.
  CMD_KEY_MAGNIFY_8 = CMD_KEY_MAGNIFY_2 + 6,
  CMD_KEY_MAGNIFY_LESS,               // <
  CMD_KEY_MAGNIFY_MORE,               // >
  CMD_KEY_MAGNIFIER,                  // m
  CMD_KEY_CENTRE_VIEW,                // n
  CMD_KEY_SCROLL_UP,
  CMD_KEY_SCROLL_DOWN,
  CMD_KEY_SCROLL_LEFT,
  CMD_KEY_SCROLL_RIGHT,
  CMD_KEY_PERSPECTIVE,                // Insert
  CMD_KEY_REPEAT,                     // a
  CMD_KEY_BRUSH_PICK_UP,              // b
  CMD_KEY_CIRCLE,                     // c
  CMD_KEY_FILLED_CIRCLE,              // C
  CMD_KEY_FREEHAND,                   // d
  CMD_KEY_FILLED_FREEHAND,            // D
  CMD_KEY_ELLIPSE,                    // e
  CMD_KEY_FILLED_ELLIPSE,             // E
  CMD_KEY_FILL,                       // f
  CMD_KEY_FILL_TYPE,                  // F
  CMD_KEY_GRID,                       // g
  CMD_KEY_GRID_REALIGN,               // G
  CMD_KEY_PREVIOUS_FRAME,             // i
  CMD_KEY_NEXT_FRAME,                 // o
  CMD_KEY_CLEAR,                      // K
  CMD_KEY_CURVE,                      // q
  CMD_KEY_RECTANGLE,                  // r
  CMD_KEY_FILLED_RECTANGLE,           // R
  CMD_KEY_DOTTED_FREEHAND,            // s
  CMD_KEY_TEXT,                       // t
  CMD_KEY_UNDO,                       // u
  CMD_KEY_LINE,                       // v
  CMD_KEY_POLYGON,                    // w
  CMD_KEY_FILLED_POLYGON,             // W
  // One past the last key command, not a command itself; new keys go above it.
  CMD_KEY_LAST,
};
