// Key codes as kbdRead (platform/bios.h) answers them: the character, or the scan code
// x 256 when there is no character.
#pragma once

#include <cstdint>

enum : uint16_t {
  KEY_BACKSPACE = 0x08,
  KEY_TAB = 0x09,
  KEY_ENTER = 0x0D,
  KEY_ESC = 0x1B,
  KEY_HOME = 0x4700,
  KEY_UP = 0x4800,
  KEY_PAGE_UP = 0x4900,
  KEY_LEFT = 0x4B00,
  KEY_RIGHT = 0x4D00,
  KEY_END = 0x4F00,
  KEY_DOWN = 0x5000,
  KEY_PAGE_DOWN = 0x5100,
  KEY_DELETE = 0x5300,
};
