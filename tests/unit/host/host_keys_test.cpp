/*
 * Checks how key names and characters become the scan code and character pair that a PC BIOS
 * reports. Two steps are involved: parseKeyName or keyForCharacter fills a KeyPress, modifiers
 * included, and keyCode turns that into the pair, optionally with further modifiers held down.
 * Names that cannot be typed must fail in the first step with an error text.
 */
#include <gtest/gtest.h>

#include "host/keys.h"

namespace {

using host::KeyCode;

// Uses EXPECT because ASSERT cannot be used in a function that returns a value; after a bad name
// the caller still gets a code, and the failure is already recorded.
KeyCode codeOf(const std::string& name) {
  host::KeyPress press;
  std::string error;
  EXPECT_TRUE(host::parseKeyName(name, press, error)) << error;
  return host::keyCode(press);
}

TEST(HostKeys, NamesGiveTheBiosScanCodeAndCharacter) {
  struct Case {
    const char* name;
    uint8_t scan, ascii;
  };
  // The scan code names the physical key, so "1" and "!" share 0x02. Ctrl with a letter gives its
  // place in the alphabet, Ctrl+Z being 0x1A. Alt gives character 0 and may change the scan code
  // too, as Alt+1 does.
  const Case cases[] = {
      {"a", 0x1E, 'a'},          {"A", 0x1E, 'A'},          {"Shift+a", 0x1E, 'A'},
      {"Ctrl+a", 0x1E, 0x01},    {"Ctrl+Z", 0x2C, 0x1A},    {"Alt+x", 0x2D, 0x00},
      {"1", 0x02, '1'},          {"!", 0x02, '!'},          {"Alt+1", 0x78, 0x00},
      {"Ctrl+2", 0x03, 0x00},    {"+", 0x0D, '+'},          {"#", 0x04, '#'},
      {"/", 0x35, '/'},          {"?", 0x35, '?'},          {"Ctrl+[", 0x1A, 0x1B},
      {"Enter", 0x1C, 0x0D},     {"Ctrl+Enter", 0x1C, 0x0A}, {"Esc", 0x01, 0x1B},
      {"Tab", 0x0F, 0x09},       {"Shift+Tab", 0x0F, 0x00}, {"Space", 0x39, ' '},
      {"Backspace", 0x0E, 0x08}, {"F1", 0x3B, 0},           {"F10", 0x44, 0},
      {"Shift+F1", 0x54, 0},     {"Ctrl+F1", 0x5E, 0},      {"Alt+F10", 0x71, 0},
      {"Up", 0x48, 0},           {"Left", 0x4B, 0},         {"Right", 0x4D, 0},
      {"Down", 0x50, 0},         {"Home", 0x47, 0},         {"End", 0x4F, 0},
      {"PgUp", 0x49, 0},         {"PgDn", 0x51, 0},         {"Insert", 0x52, 0},
      {"Delete", 0x53, 0},       {"Ctrl+Left", 0x73, 0},    {"pgdn", 0x51, 0},
      {"Ctrl+Alt+Delete", 0x53 + 0x50, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(codeOf(c.name), (KeyCode{c.scan, c.ascii})) << c.name;
  }
}

TEST(HostKeys, HeldModifiersChangeTheCode) {
  host::KeyPress press;
  ASSERT_TRUE(host::keyForCharacter('q', press));
  EXPECT_EQ(host::keyCode(press, host::kShiftBit), (KeyCode{0x10, 'Q'}));
  EXPECT_EQ(host::keyCode(press, host::kShiftRightBit), (KeyCode{0x10, 'Q'}));
  EXPECT_EQ(host::keyCode(press, host::kCtrlBit), (KeyCode{0x10, 0x11}));
  // Alt wins over Ctrl: the character is 0, not the 0x11 of Ctrl+Q.
  EXPECT_EQ(host::keyCode(press, host::kAltBit | host::kCtrlBit), (KeyCode{0x10, 0}));
}

TEST(HostKeys, UpperCaseAndShiftedSymbolsCarryShift) {
  host::KeyPress press;
  std::string error;
  ASSERT_TRUE(host::parseKeyName("A", press, error));
  EXPECT_EQ(press.modifiers, host::kShiftBit);
  ASSERT_TRUE(host::parseKeyName("Ctrl+Alt+a", press, error));
  EXPECT_EQ(press.modifiers, host::kCtrlBit | host::kAltBit);
}

TEST(HostKeys, UnknownNamesAndDeadCombinationsAreRefused) {
  // Ctrl+1 is a well-formed name but has no code, unlike Ctrl+2 above.
  for (const char* name : {"", "F11", "Shift+", "Ctrl+1", "Enterr", "Shift+Foo", "\x7f"}) {
    host::KeyPress press;
    std::string error;
    EXPECT_FALSE(host::parseKeyName(name, press, error)) << name;
    EXPECT_FALSE(error.empty()) << name;
  }
}

TEST(HostKeys, EveryPrintableCharacterCanBeTyped) {
  for (char c = ' '; c <= '~'; ++c) {
    host::KeyPress press;
    ASSERT_TRUE(host::keyForCharacter(c, press)) << c;
    EXPECT_EQ(host::keyCode(press).ascii, uint8_t(c)) << c;
  }
}

}  // namespace
