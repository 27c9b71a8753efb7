// The PC keyboard as the BIOS reports it: key names of the input scripts and host keys
// turn into the scan code and character that INT 16h function 0 answers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace host {

// Bits of the shift-flags byte at 0040:0017. Script and window modifiers use left Shift.
inline constexpr uint8_t kShiftRightBit = 0x01;
inline constexpr uint8_t kShiftBit = 0x02;
inline constexpr uint8_t kCtrlBit = 0x04;
inline constexpr uint8_t kAltBit = 0x08;

struct KeyRow;

// One key of the keyboard with the modifiers held while it is struck.
struct KeyPress {
  const KeyRow* row = nullptr;
  uint8_t modifiers = 0;  // kShiftBit | kCtrlBit | kAltBit
};

// What lands in the type-ahead buffer; scan 0 means the BIOS drops the combination.
struct KeyCode {
  uint8_t scan = 0;
  uint8_t ascii = 0;
  friend constexpr bool operator==(KeyCode, KeyCode) = default;
};

// A script key name: a character ("a", "A", "%"), or F1-F10, Enter, Esc, Tab, Space,
// Backspace, Delete, Insert, Home, End, PgUp, PgDn, Up, Down, Left, Right (any letter
// case), after any of the prefixes Shift+, Ctrl+, Alt+. Upper-case letters and shifted
// symbols include Shift. False with `error` set when the name is no key.
bool parseKeyName(std::string_view name, KeyPress& out, std::string& error);

// The key that types character `c` on a US keyboard (Shift included where needed).
bool keyForCharacter(char c, KeyPress& out);

// A named key (no prefixes, any letter case): "F1", "PgDn", "Space".
bool keyNamed(std::string_view name, KeyPress& out);

// The key with scan code `scan` (its place on the keyboard, whatever the layout).
bool keyAtScan(uint8_t scan, KeyPress& out);

// The scan code of the physical key with USB keyboard usage `usage` (SDL's scancodes are
// these numbers), for the keys that can type a character; 0 for the others.
uint8_t scanForUsbUsage(unsigned usage);

// The buffer entry for the press with `extraModifiers` also held. Alt wins over Ctrl,
// Ctrl over Shift, as in the BIOS.
KeyCode keyCode(const KeyPress& press, uint8_t extraModifiers = 0);

}  // namespace host
