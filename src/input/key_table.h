// The keyboard command table: which command each key runs. Keys are the codes of kbdRead:
// the character, or the scan code x 256 for keys without one.
#pragma once

#include <cstdint>

enum : uint16_t {
  KEY_CTRL_A = 0x0001,
  KEY_TAB = 0x0009,
  KEY_F1 = 0x3B00,  // F1-F10 follow one another
  KEY_F8 = 0x4200,
  KEY_F9 = 0x4300,
  KEY_F10 = 0x4400,
  KEY_UP = 0x4800,
  KEY_LEFT = 0x4B00,
  KEY_RIGHT = 0x4D00,
  KEY_DOWN = 0x5000,
  KEY_INSERT = 0x5200,
  KEY_ALT_R = 0x1300,
  KEY_ALT_T = 0x1400,
  KEY_ALT_O = 0x1800,
  KEY_ALT_A = 0x1E00,
};

struct KeyCommand {
  uint16_t key;
  uint16_t command;
};

// CMD_NONE for a key without a command.
uint16_t keyCommand(uint16_t key);
// The whole table.
const KeyCommand* keyTableBegin();
const KeyCommand* keyTableEnd();

// The keyboard command handler: a key no region takes runs its command.
void globalKey(uint16_t key);
// The event loop's hooks of the menu bar and the keyboard command table.
void menusInstallHooks();
