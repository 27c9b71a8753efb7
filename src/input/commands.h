// The one command dispatcher of menus and keys: a table of functions by command code
// (commands_codes.h), filled at start-up by the shell from the rooms that own each
// command. Commands whose owners are not built yet share one entry that does nothing.
#pragma once

#include <cstdint>

#include "input/commands_codes.h"

using CommandRun = void (*)(uint16_t code);
using CommandTest = bool (*)(uint16_t code);

struct CommandEntry {
  CommandRun run = nullptr;
  // Check and radio items: whether the mark is on; null leaves the mark as it is.
  CommandTest marked = nullptr;
  // Items that can only sometimes be chosen; null: always.
  CommandTest available = nullptr;
};

inline constexpr int kCommandSlots = (kMenuTitleCount + 1) * 256;

void commandSet(uint16_t code, CommandRun run, CommandTest marked = nullptr,
                CommandTest available = nullptr);
// The empty entry for codes outside the table.
const CommandEntry& commandEntry(uint16_t code);
void commandTableClear();

// The entry of every command whose operation is not built yet.
void commandNotYet(uint16_t code);

// Runs the command's entry; a menu command becomes the last command (before it runs, so a
// command may look at it). Codes without an entry do nothing. Afterwards the menu title
// stays inverted no longer.
void runCommand(uint16_t code);
// The "a" key: runs the last menu command again; nothing before the first.
void repeatLastCommand(uint16_t code);
