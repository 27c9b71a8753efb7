/*
 * Holds one table of keys with the BIOS word for each of four modifier states, and several ways to
 * find a row in it: by character, by name or by scan code. A lookup yields a KeyPress pointing
 * into that constant table, and keyCode later picks the column from the modifiers. parseKeyName
 * joins these for scripts, while scanForUsbUsage turns a host key into a scan code that keyAtScan
 * can look up.
 */
#include "host/keys.h"

#include <array>
#include <cctype>
#include <iterator>

#include "host/quoted.h"

namespace host {

// Buffer words are scan code x 256 + character; 0 where the BIOS gives nothing.
struct KeyRow {
  std::string_view name;
  uint16_t plain, shift, ctrl, alt;
};

namespace {

// Needs a lower-case c, since the other columns are computed from it: letter('a', 0x1E) gives
// 0x1E61, 0x1E41 for 'A', 0x1E01 for Ctrl and 0x1E00 for Alt.
constexpr KeyRow letter(char c, uint8_t scan) {
  const auto s = uint16_t(scan << 8);
  return {std::string_view(), uint16_t(s | uint8_t(c)), uint16_t(s | uint8_t(c - 'a' + 'A')),
          uint16_t(s | uint8_t(c - 'a' + 1)), s};
}

// F1 gives 0x3B00, 0x5400, 0x5E00 and 0x6800. The formula holds for n from 1 to 10 only: 11 in the
// Shift column would give 0x5E00, which is Ctrl+F1.
constexpr KeyRow function(std::string_view name, uint8_t n) {
  return {name, uint16_t((0x3A + n) << 8), uint16_t((0x53 + n) << 8), uint16_t((0x5D + n) << 8),
          uint16_t((0x67 + n) << 8)};
}

// The US keyboard in scan-code order. Letter rows have no name: they are found by their
// characters, as are the unnamed symbol rows.
constexpr KeyRow kKeys[] = {
    {"Esc", 0x011B, 0x011B, 0x011B, 0x0100},
    {"", 0x0231, 0x0221, 0, 0x7800},       // 1 !
    {"", 0x0332, 0x0340, 0x0300, 0x7900},  // 2 @
    {"", 0x0433, 0x0423, 0, 0x7A00},       // 3 #
    {"", 0x0534, 0x0524, 0, 0x7B00},       // 4 $
    {"", 0x0635, 0x0625, 0, 0x7C00},       // 5 %
    {"", 0x0736, 0x075E, 0x071E, 0x7D00},  // 6 ^
    {"", 0x0837, 0x0826, 0, 0x7E00},       // 7 &
    {"", 0x0938, 0x092A, 0, 0x7F00},       // 8 *
    {"", 0x0A39, 0x0A28, 0, 0x8000},       // 9 (
    {"", 0x0B30, 0x0B29, 0, 0x8100},       // 0 )
    {"", 0x0C2D, 0x0C5F, 0x0C1F, 0x8200},  // - _
    {"", 0x0D3D, 0x0D2B, 0, 0x8300},       // = +
    {"Backspace", 0x0E08, 0x0E08, 0x0E7F, 0x0E00},
    {"Tab", 0x0F09, 0x0F00, 0x9400, 0xA500},
    letter('q', 0x10), letter('w', 0x11), letter('e', 0x12), letter('r', 0x13),
    letter('t', 0x14), letter('y', 0x15), letter('u', 0x16), letter('i', 0x17),
    letter('o', 0x18), letter('p', 0x19),
    {"", 0x1A5B, 0x1A7B, 0x1A1B, 0x1A00},  // [ {
    {"", 0x1B5D, 0x1B7D, 0x1B1D, 0x1B00},  // ] }
    {"Enter", 0x1C0D, 0x1C0D, 0x1C0A, 0x1C00},
    letter('a', 0x1E), letter('s', 0x1F), letter('d', 0x20), letter('f', 0x21),
    letter('g', 0x22), letter('h', 0x23), letter('j', 0x24), letter('k', 0x25),
    letter('l', 0x26),
    {"", 0x273B, 0x273A, 0, 0x2700},       // ; :
    {"", 0x2827, 0x2822, 0, 0x2800},       // ' "
    {"", 0x2960, 0x297E, 0, 0x2900},       // ` ~
    {"", 0x2B5C, 0x2B7C, 0x2B1C, 0x2B00},  // \ |
    letter('z', 0x2C), letter('x', 0x2D), letter('c', 0x2E), letter('v', 0x2F),
    letter('b', 0x30), letter('n', 0x31), letter('m', 0x32),
    {"", 0x332C, 0x333C, 0, 0x3300},  // , <
    {"", 0x342E, 0x343E, 0, 0x3400},  // . >
    {"", 0x352F, 0x353F, 0, 0x3500},  // / ?
    {"Space", 0x3920, 0x3920, 0x3920, 0x3920},
    function("F1", 1), function("F2", 2), function("F3", 3), function("F4", 4),
    function("F5", 5), function("F6", 6), function("F7", 7), function("F8", 8),
    function("F9", 9), function("F10", 10),
    {"Home", 0x4700, 0x4700, 0x7700, 0x9700},
    {"Up", 0x4800, 0x4800, 0x8D00, 0x9800},
    {"PgUp", 0x4900, 0x4900, 0x8400, 0x9900},
    {"Left", 0x4B00, 0x4B00, 0x7300, 0x9B00},
    {"Right", 0x4D00, 0x4D00, 0x7400, 0x9D00},
    {"End", 0x4F00, 0x4F00, 0x7500, 0x9F00},
    {"Down", 0x5000, 0x5000, 0x9100, 0xA000},
    {"PgDn", 0x5100, 0x5100, 0x7600, 0xA100},
    {"Insert", 0x5200, 0x5200, 0x9200, 0xA200},
    {"Delete", 0x5300, 0x5300, 0x9300, 0xA300},
};

// The text includes the plus sign, so removing the prefix leaves just the rest of the name.
struct Prefix {
  std::string_view text;
  uint8_t bit;
};
constexpr std::array<Prefix, 3> kPrefixes = {{{"shift+", kShiftBit}, {"ctrl+", kCtrlBit},
                                              {"alt+", kAltBit}}};

// The casts matter because tolower is undefined for a negative char, which a byte above 127 can
// be.
bool sameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(uint8_t(a[i])) != std::tolower(uint8_t(b[i]))) return false;
  }
  return true;
}

// 0x0F09 becomes scan 0x0F and character 0x09; a table word of 0 becomes scan 0, which callers
// test for.
KeyCode split(uint16_t word) { return {uint8_t(word >> 8), uint8_t(word)}; }

// Scan codes of the USB usages from 4 (A) to 56 (slash): letters, digits, Enter, Esc,
// Backspace, Tab, Space and the symbol keys. Usage 50, the ISO key beside Enter, is where
// a PC keyboard has backslash.
constexpr uint16_t kFirstMainUsage = 4;
// The index is the usage minus 4, so the order is fixed: usage 30 is index 26, just past the
// letters, and gives 0x02, the 1 key.
constexpr uint8_t kMainScans[] = {
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,  // a-m
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,  // n-z
    0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B,                    // 1-0
    0x1C, 0x01, 0x0E, 0x0F, 0x39, 0x0C, 0x0D, 0x1A, 0x1B, 0x2B, 0x2B,  // Enter .. ISO #
    0x27, 0x28, 0x29, 0x33, 0x34, 0x35,                                // ; ' ` , . /
};
// Usages 84 (keypad /) to 100 (the ISO key left of Z, which a 102-key PC keyboard has).
constexpr uint16_t kFirstKeypadUsage = 84;
// The digits share their scan codes with the navigation keys, so keyAtScan finds End for keypad 1.
// Some codes here, such as 0x4A, have no row in kKeys and keyAtScan answers false for them.
constexpr uint8_t kKeypadScans[] = {
    0x35, 0x37, 0x4A, 0x4E, 0x1C,                          // / * - + Enter
    0x4F, 0x50, 0x51, 0x4B, 0x4C, 0x4D, 0x47, 0x48, 0x49,  // 1-9
    0x52, 0x53, 0x56,                                      // 0 . and the ISO key
};

}  // namespace

bool keyForCharacter(char c, KeyPress& out) {
  // Many table words have 0 or a control character in the low byte. Without this range check a NUL
  // would match the Shift column of Tab.
  if (c < ' ' || c > '~') return false;
  for (const KeyRow& row : kKeys) {
    // The plain column is tried first, so a space, which is the same in both columns, comes
    // without Shift. '%' matches only the shifted column of the 5 key.
    if (uint8_t(row.plain) == uint8_t(c)) {
      out = {&row, 0};
      return true;
    }
    if (uint8_t(row.shift) == uint8_t(c)) {
      out = {&row, kShiftBit};
      return true;
    }
  }
  return false;
}

bool keyNamed(std::string_view name, KeyPress& out) {
  for (const KeyRow& row : kKeys) {
    // Rows without a name are skipped, or an empty name would match the first symbol row.
    if (!row.name.empty() && sameLetters(row.name, name)) {
      out = {&row, 0};
      return true;
    }
  }
  return false;
}

bool keyAtScan(uint8_t scan, KeyPress& out) {
  for (const KeyRow& row : kKeys) {
    // The plain word is nonzero in every row, so its high byte identifies the key, and scan 0
    // finds nothing.
    if (row.plain >> 8 == scan) {
      out = {&row, 0};
      return true;
    }
  }
  return false;
}

uint8_t scanForUsbUsage(unsigned usage) {
  // The lower bound is tested first because the unsigned subtraction would wrap for smaller
  // usages. Usages 57 to 83 fall between the two tables and give 0.
  if (usage >= kFirstMainUsage && usage - kFirstMainUsage < std::size(kMainScans)) {
    return kMainScans[usage - kFirstMainUsage];
  }
  if (usage >= kFirstKeypadUsage && usage - kFirstKeypadUsage < std::size(kKeypadScans)) {
    return kKeypadScans[usage - kFirstKeypadUsage];
  }
  return 0;
}

bool parseKeyName(std::string_view name, KeyPress& out, std::string& error) {
  const std::string_view whole = name;
  uint8_t modifiers = 0;
  // The passes repeat until no prefix matches, so prefixes may come in any order.
  for (bool more = true; more;) {
    more = false;
    for (const Prefix& p : kPrefixes) {
      // At least one character must remain after the prefix. "shift++" is therefore the plus key,
      // while "shift+" alone is kept whole and fails as a name.
      if (name.size() > p.text.size() && sameLetters(name.substr(0, p.text.size()), p.text)) {
        modifiers |= p.bit;
        name.remove_prefix(p.text.size());
        more = true;
      }
    }
  }
  // A single character is matched exactly, so "A" brings Shift and "a" does not; longer names
  // ignore letter case.
  const bool found = name.size() == 1 ? keyForCharacter(name[0], out) : keyNamed(name, out);
  if (!found) {
    error = inQuotes(whole) + " is not a key";
    return false;
  }
  // Adding the bits keeps the Shift that keyForCharacter may have set: "ctrl+A" ends with both
  // Ctrl and Shift.
  out.modifiers |= modifiers;
  // "ctrl+1" finds a key but its Ctrl word is 0, so it is refused while the script is being read.
  if (keyCode(out).scan == 0) {
    error = inQuotes(whole) + " gives no key code on a PC keyboard";
    return false;
  }
  return true;
}

KeyCode keyCode(const KeyPress& press, uint8_t extraModifiers) {
  if (!press.row) return {};
  const uint8_t held = press.modifiers | extraModifiers;
  // The first match decides and columns are never combined: Alt+Shift+a gives 0x1E00, the same as
  // Alt+a.
  if (held & kAltBit) return split(press.row->alt);
  if (held & kCtrlBit) return split(press.row->ctrl);
  if (held & (kShiftBit | kShiftRightBit)) return split(press.row->shift);
  return split(press.row->plain);
}

}  // namespace host
