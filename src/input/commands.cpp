/*
 * Holds one table indexed directly by command code. Registration fills its slots; running a code
 * looks up the slot, calls its function if there is one, and ends the menu's part either way.
 */
#include "input/commands.h"

#include "input/menu_bar.h"
#include "input/menu_records.h"

namespace {

CommandEntry table[kCommandSlots];
const CommandEntry kNoEntry;

}  // namespace

void commandSet(uint16_t code, CommandRun run, CommandTest marked, CommandTest available) {
  if (code >= kCommandSlots) return;
  table[code] = CommandEntry{run, marked, available};
}

const CommandEntry& commandEntry(uint16_t code) {
  return code < kCommandSlots ? table[code] : kNoEntry;
}

void commandTableClear() {
  for (CommandEntry& e : table) e = CommandEntry{};
}

void commandNotYet(uint16_t) {}

void runCommand(uint16_t code) {
  const CommandRun run = commandEntry(code).run;
  if (run && isMenuCode(code)) menuState.lastCommand = code;
  if (run) run(code);
  menuCommandDone();
}

// Reached through runCommand, this nests, so menuCommandDone runs twice.
void repeatLastCommand(uint16_t) { runCommand(menuState.lastCommand); }
