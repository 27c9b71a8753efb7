// Keys typed in a window, on whatever keyboard layout the desktop has. The window reports
// each key going down, then, for a key that types, the text the layout made of it (dead
// keys and AltGr already applied). Characters take their code page 437 code from that text
// and their scan code from the physical key, as a DOS keyboard driver for the layout would
// give them; Ctrl and Alt combinations and the named keys come from the PC keyboard table
// at once, and the text a window may add for them is dropped.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "host/keys.h"

namespace host {

// A key going down, as the window describes it.
struct WindowKey {
  KeyPress press;            // the layout's key in the PC table, by character or name
  bool named = false;        // a key that never types: Esc, Enter, F1, the arrows, the keypad
  uint8_t scan = 0;          // the physical key's scan code (scanForUsbUsage), 0 if unknown
  uint8_t flags = 0;         // the shift flags held (kShiftBit, kCtrlBit, kAltBit)
  bool rightAltOnly = false;  // right Alt without left Alt or Ctrl: Alt, or the layout's AltGr
};

// The code page 437 code of a typed character; -1 when the code page has none (controls
// included, so a layout's text can never pose as a Ctrl key).
int cp437Code(char32_t c);

class TypedKeys {
 public:
  // The buffer entry of a key going down; scan 0 when none comes yet (it types, or is
  // nothing on a PC keyboard).
  KeyCode keyDown(const WindowKey& key);
  // The buffer entries of text the layout typed. The first character takes the scan code
  // of the key that went down last; further ones, and text without a key, take 0.
  std::vector<KeyCode> text(std::string_view utf8);

 private:
  enum class Awaiting : uint8_t {
    Nothing,    // no key is down: text has no scan code
    Text,       // a typing key: its text is its characters
    Dropped,    // a combination or named key, already in the buffer: its text is dropped
    AltOrText,  // right Alt: the key's own character means Alt, any other one AltGr
  };

  Awaiting awaiting_ = Awaiting::Nothing;
  uint8_t scan_ = 0;
  KeyPress press_;        // AltOrText: the key, to tell its own characters
  KeyCode combination_;   // AltOrText: the Alt combination
};

}  // namespace host
