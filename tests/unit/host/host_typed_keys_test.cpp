/*
 * Checks how key-down and text events from a window turn into keyboard buffer entries, with the
 * scan code in the high byte and the character in the low one. Small builders describe the events,
 * windowKey turns a description into what the host code takes, and typed runs a whole sequence
 * through one TypedKeys object. Two further tables check the lookups for code page characters and
 * for USB key usages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/typed_keys.h"

namespace {

using host::kAltBit;
using host::kCtrlBit;
using host::kShiftBit;
using host::KeyCode;
using host::WindowKey;

// A key going down, by the layout's character (0: the PC table has none), or a named key.
struct Event {
  char character = 0;
  const char* name = nullptr;
  // The physical key's place, which need not be where a US keyboard has the character.
  uint8_t scan = 0;
  uint8_t flags = 0;
  bool rightAltOnly = false;
  const char* text = nullptr;  // set: a text event instead
};

Event down(char c, uint8_t scan, uint8_t flags = 0, bool rightAlt = false) {
  return Event{c, nullptr, scan, flags, rightAlt, nullptr};
}
Event named(const char* name, uint8_t scan, uint8_t flags = 0) {
  return Event{0, name, scan, flags, false, nullptr};
}
Event text(const char* utf8) { return Event{0, nullptr, 0, 0, false, utf8}; }

WindowKey windowKey(const Event& e) {
  WindowKey key;
  key.scan = e.scan;
  key.flags = e.flags;
  key.rightAltOnly = e.rightAltOnly;
  std::string error;
  if (e.name) key.named = host::parseKeyName(e.name, key.press, error);
  if (e.character) {
    EXPECT_TRUE(host::keyForCharacter(e.character, key.press)) << e.character;
  }
  // The lookup may set modifiers the character needs in the PC table. They are cleared so that the
  // held ones arrive through flags alone.
  if (e.character) key.press.modifiers = 0;
  return key;
}

// Every buffer entry the events give, as scan x 256 + character.
std::vector<uint16_t> typed(const std::vector<Event>& events) {
  // One object for the whole sequence, because a key-down leaves its scan code for the text that
  // follows.
  host::TypedKeys keys;
  std::vector<uint16_t> out;
  for (const Event& e : events) {
    if (e.text) {
      // One text event can give several entries. For "^x" after the key at 0x2D, the first takes
      // that scan code (0x2D5E) and the second has none left (0x0078).
      for (const KeyCode c : keys.text(e.text)) out.push_back(uint16_t(c.scan << 8 | c.ascii));
      continue;
    }
    const KeyCode c = keys.keyDown(windowKey(e));
    // Scan code 0 means the key-down gave no entry by itself, as with an ordinary character whose
    // text is still to come.
    if (c.scan != 0) out.push_back(uint16_t(c.scan << 8 | c.ascii));
  }
  return out;
}

// Keys of a German layout unless said otherwise: the layout's character and text, the
// physical key's scan code.
TEST(HostTypedKeys, CharactersComeFromTheTextAndScanCodesFromThePlace) {
  struct Case {
    const char* what;
    std::vector<Event> events;
    std::vector<uint16_t> buffer;
  };
  // For Shift+8 the key-down gives nothing, then "(" (0x28) joins scan code 0x09 as 0x0928. Alt+z
  // shows the opposite rule: the key lies at 0x15, but the entry 0x2C00 has the scan code of the
  // PC table's z. Right Alt can mean either: q with the text "@" gives the character, while a with
  // the plain text "a" gives the Alt code 0x1E00. The keypad's 7 gives 0x0837, the entry of the 7
  // in the digit row.
  const Case cases[] = {
      {"Shift+8 types (", {down('8', 0x09, kShiftBit), text("(")}, {0x0928}},
      {"z sits where US has y", {down('z', 0x15), text("z")}, {0x157A}},
      {"+ sits where US has ]", {down('+', 0x1B), text("+")}, {0x1B2B}},
      {"the ISO key left of Y types <", {down('<', 0x56), text("<")}, {0x563C}},
      {"a letter of the code page", {down(0, 0x28), text("\xC3\xA4")}, {0x2884}},
      {"AltGr+q types @", {down('q', 0x10, kAltBit, true), text("@")}, {0x1040}},
      {"AltGr+< types |", {down('<', 0x56, kAltBit, true), text("|")}, {0x567C}},
      {"AltGr+e types a sign the code page lacks", {down('e', 0x12, kAltBit, true),
                                                    text("\xE2\x82\xAC")}, {}},
      {"a dead key, then e", {down(0, 0x29), down('e', 0x12), text("\xC3\xAA")}, {0x1288}},
      {"a dead key, then Space", {down(0, 0x29), down(' ', 0x39), text("^")}, {0x395E}},
      {"a dead key that does not combine", {down(0, 0x29), down('x', 0x2D), text("^x")},
       {0x2D5E, 0x0078}},
      {"an AltGr dead key gives nothing alone", {down(0, 0x28, kAltBit, true)}, {}},
      {"text with no key down", {text("\xC3\xA9")}, {0x0082}},
      {"text is used once", {down('a', 0x1E), text("a"), text("b")}, {0x1E61, 0x0062}},
      {"controls and bad bytes are no characters", {text("\x01\xFF" "a")}, {0x0061}},
      // Combinations and named keys come at once from the PC table; their text is dropped.
      {"Ctrl+a", {down('a', 0x1E, kCtrlBit)}, {0x1E01}},
      {"left Alt+a", {down('a', 0x1E, kAltBit), text("a")}, {0x1E00}},
      {"Alt+z by the layout's letter", {down('z', 0x15, kAltBit), text("z")}, {0x2C00}},
      {"Alt on a letter the PC table lacks: its place", {down(0, 0x27, kAltBit), text("o")},
       {0x2700}},
      {"right Alt as Alt on a US layout", {down('a', 0x1E, kAltBit, true), text("a")},
       {0x1E00}},
      {"right Alt+Shift+1 on a US layout", {down('1', 0x02, kAltBit | kShiftBit, true),
                                            text("!")}, {0x7800}},
      {"Ctrl+Alt (AltGr on some desktops) is a combination",
       {down('q', 0x10, kAltBit | kCtrlBit), text("@")}, {0x1000}},
      {"Enter", {named("Enter", 0x1C), text("\r")}, {0x1C0D}},
      {"F1 with Shift", {named("F1", 0x3B, kShiftBit)}, {0x5400}},
      {"the keypad's 7", {named("7", 0x47), text("7")}, {0x0837}},
  };
  for (const Case& c : cases) EXPECT_EQ(typed(c.events), c.buffer) << c.what;
}

TEST(HostTypedKeys, CodePageCodes) {
  // -1 means the code page has no such character to type. That includes control characters and
  // U+2302 and U+263A, which are known as the pictures for codes 0x7F and 0x01.
  const struct {
    char32_t c;
    int code;
  } cases[] = {
      {U'a', 'a'},   {U' ', ' '},   {U'~', '~'},   {U'\u00E4', 0x84}, {U'\u00EA', 0x88},
      {U'\u00DF', 0xE1}, {U'\u00A0', 0xFF}, {U'\u20AC', -1}, {U'\u0001', -1},
      {U'\u007F', -1}, {U'\u2302', -1},   {U'\u263A', -1},
  };
  for (const auto& c : cases) EXPECT_EQ(host::cp437Code(c.c), c.code) << unsigned(c.c);
}

TEST(HostKeys, PhysicalKeysByUsbUsage) {
  // Scan code 0 stands for a usage without one, including those below the first letter at 4.
  // Usages 56 and 84, the main and the keypad slash, share 0x35.
  const struct {
    unsigned usage;
    uint8_t scan;
  } cases[] = {
      {4, 0x1E},  {29, 0x2C}, {30, 0x02}, {39, 0x0B}, {44, 0x39}, {50, 0x2B}, {56, 0x35},
      {57, 0},    {84, 0x35}, {95, 0x47}, {100, 0x56}, {101, 0},  {0, 0},     {3, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(host::scanForUsbUsage(c.usage), c.scan) << c.usage;
}

}  // namespace
