// The command dispatcher: menu commands become the last command, "a" repeats it, keys
// reach their commands, and the installed table has an entry for every menu item and key.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "input/commands.h"
#include "input/key_table.h"
#include "input/menu_records.h"
#include "shell/commands_install.h"

namespace {

// Tests the dispatcher with a recording command in place of the real ones, then checks the
// installed table against the menus and keys. runCommand looks a code up, runs its entry and
// remembers it if it came from a menu, which is what the repeat command later runs. The fixture
// clears the table and the last command around each test, and builds the menu tree that the
// coverage tests walk.
std::vector<uint16_t> ran;
void record(uint16_t code) { ran.push_back(code); }

struct Commands : ::testing::Test {
  Commands() {
    ran.clear();
    commandTableClear();
    menuTreeBuild();
    menuState.lastCommand = CMD_NONE;
  }
  ~Commands() override {
    commandTableClear();
    menuState.lastCommand = CMD_NONE;
  }
};

TEST_F(Commands, MenuCommandsBecomeTheLastCommandKeysDoNot) {
  commandSet(CMD_HALVE_WIDTH, record);
  commandSet(CMD_KEY_LINE, record);
  runCommand(CMD_HALVE_WIDTH);
  runCommand(CMD_KEY_LINE);
  EXPECT_EQ(ran, (std::vector<uint16_t>{CMD_HALVE_WIDTH, CMD_KEY_LINE}));
  // The key ran last, yet the menu command is still the one remembered.
  EXPECT_EQ(menuState.lastCommand, CMD_HALVE_WIDTH);
}

TEST_F(Commands, RepeatDoesNothingBeforeTheFirstCommand) {
  commandSet(CMD_KEY_REPEAT, repeatLastCommand);
  runCommand(CMD_KEY_REPEAT);
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(menuState.lastCommand, CMD_NONE);
}

TEST_F(Commands, RepeatRunsTheLastMenuCommandAgain) {
  commandSet(CMD_KEY_REPEAT, repeatLastCommand);
  commandSet(CMD_FLIP_VERTICAL, record);
  commandSet(CMD_KEY_CIRCLE, record);
  runCommand(CMD_FLIP_VERTICAL);
  runCommand(CMD_KEY_CIRCLE);
  runCommand(CMD_KEY_REPEAT);
  // The second repeat shows that neither the circle key nor the first repeat took the flip's place
  // as the last command.
  runCommand(CMD_KEY_REPEAT);
  EXPECT_EQ(ran, (std::vector<uint16_t>{CMD_FLIP_VERTICAL, CMD_KEY_CIRCLE, CMD_FLIP_VERTICAL,
                                        CMD_FLIP_VERTICAL}));
}

TEST_F(Commands, CodesWithoutAnEntryRunNothing) {
  runCommand(0x20E);
  runCommand(0xFFFF);
  runCommand(CMD_NONE);
  // A code without an entry is answered with an empty one, so callers can test run without
  // checking the range first.
  EXPECT_EQ(commandEntry(0xFFFF).run, nullptr);
  EXPECT_EQ(menuState.lastCommand, CMD_NONE);
}

TEST(KeyTable, KeysReachTheirCommands) {
  // Letter case matters only where the table says so: q and Q differ, while l and L share a
  // command. The magnify codes are consecutive from 2, so key 5 is the first code plus 3.
  const struct {
    uint16_t key, command;
  } cases[] = {
      {0x3B00, CMD_MODE_PAINT},    {0x4100, CMD_MODE_SMOOTH},   {KEY_F10, CMD_KEY_HIDE_BARS},
      {'Q', CMD_QUIT},             {'q', CMD_KEY_CURVE},        {'a', CMD_KEY_REPEAT},
      {'l', CMD_LOAD_PICTURE},     {'L', CMD_LOAD_PICTURE},     {'=', CMD_KEY_BRUSH_BIGGER},
      {'+', CMD_KEY_BRUSH_BIGGER}, {'_', CMD_KEY_BRUSH_SMALLER}, {'5', CMD_KEY_MAGNIFY_2 + 3},
      {'|', CMD_COORDINATES},      {KEY_ALT_O, CMD_COORDINATES}, {KEY_ALT_T, CMD_TRANSLUCENT},
      {KEY_TAB, CMD_CYCLE_COLOURS}, {KEY_CTRL_A, CMD_KEY_FREE_MEMORY}, {'Z', CMD_STRETCH_BOTH},
      {'X', CMD_DOUBLE_WIDTH},     {'`', CMD_STENCIL_ON},       {KEY_INSERT, CMD_KEY_PERSPECTIVE},
      {'k', CMD_NONE},             {'9', CMD_NONE},             {0x011B, CMD_NONE},
  };
  for (const auto& c : cases) EXPECT_EQ(keyCommand(c.key), c.command) << std::hex << c.key;
}

// Every code a user can reach: each item without sub-items, each sub-item, each key.
std::vector<uint16_t> reachableCodes() {
  std::vector<uint16_t> codes;
  for (int t = 1; const MenuTitle* title = menuTitleAt(t); ++t) {
    // Items and sub-items are numbered from 1, as menuCode expects, so n has to advance together
    // with item.
    int n = 1;
    for (const MenuItem* item = title->firstItem; item; item = item->next, ++n) {
      const int subs = menuSubCount(*item);
      // An item without sub-items still gives one code, with sub-number 1; an item with three
      // gives 1 to 3.
      for (int s = 1; s <= (subs ? subs : 1); ++s) codes.push_back(menuCode(t, n, s));
    }
  }
  // Keys that share a command add its code twice, which does no harm as the list is only searched
  // and walked.
  for (const KeyCommand* k = keyTableBegin(); k != keyTableEnd(); ++k) codes.push_back(k->command);
  return codes;
}

TEST_F(Commands, EveryMenuItemAndKeyHasAnInstalledEntry) {
  installCommands();
  const std::vector<uint16_t> codes = reachableCodes();
  // Guards against an empty or half-built menu tree, with which the loop below would pass while
  // checking little.
  EXPECT_GT(codes.size(), 150u);
  for (uint16_t code : codes) EXPECT_NE(commandEntry(code).run, nullptr) << std::hex << code;
}

TEST_F(Commands, NothingIsInstalledThatNoItemOrKeyReaches) {
  installCommands();
  const std::vector<uint16_t> codes = reachableCodes();
  for (int code = 1; code < kCommandSlots; ++code) {
    if (!commandEntry(uint16_t(code)).run) continue;
    // Together with the test above, this means a new command needs both an installed entry and a
    // menu item or key that leads to it.
    EXPECT_NE(std::find(codes.begin(), codes.end(), code), codes.end()) << std::hex << code;
  }
}

}  // namespace
