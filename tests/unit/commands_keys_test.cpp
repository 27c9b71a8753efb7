// The keyboard command handler: the current tool's key filter sees every key first and
// may consume it; otherwise the key's command runs and the tool is re-activated. The
// colour keys step through the palette and wrap at its ends; tool keys select their tool.
#include <gtest/gtest.h>

#include <vector>

#include "input/commands.h"
#include "input/commands_keys.h"
#include "input/key_table.h"
#include "input/main_screen.h"
#include "input/tool_state.h"
#include "page/page_document.h"
#include "raster/pixel_layout.h"
#include "unit/menus_test_support.h"

namespace {

std::vector<int> setups;
std::vector<uint16_t> ran;
std::vector<uint16_t> filtered;

struct GlobalKeys : ::testing::Test {
  menustest::FontRig rig;
  GlobalKeys() {
    setups.clear();
    ran.clear();
    filtered.clear();
    pixelLayoutInit(1, 4);
    mainScreen = MainScreenLayout{};
    toolStateReset();
    commandTableClear();
    // Installed before selectTool, so every test starts with one 0 already in setups.
    toolSetupInstall(TOOL_FREEHAND, [](int reactivate) { setups.push_back(reactivate); });
    selectTool(TOOL_FREEHAND);
    commandSet(CMD_KEY_LINE, [](uint16_t code) { ran.push_back(code); });
  }
  ~GlobalKeys() override {
    // Removes the logging callbacks, which would otherwise stay in the shared tables for later
    // tests.
    toolSetupsReset();
    toolStateReset();
    commandTableClear();
  }
};

TEST_F(GlobalKeys, AKeyRunsItsCommandThenTheToolIsReactivated) {
  globalKey('v');
  EXPECT_EQ(ran, std::vector<uint16_t>{CMD_KEY_LINE});
  EXPECT_EQ(setups, (std::vector<int>{0, 1}));
}

TEST_F(GlobalKeys, KeysWithoutACommandStillReactivateTheTool) {
  globalKey('k');
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(setups, (std::vector<int>{0, 1}));
}

TEST_F(GlobalKeys, TheToolsKeyFilterComesFirstAndMayConsumeTheKey) {
  toolState.slots.keyFilter = [](uint16_t key) {
    filtered.push_back(key);
    // Returning 0 consumes the key; returning the key itself lets it go on.
    return key == 'v' ? 0 : int(key);
  };
  globalKey('v');
  EXPECT_EQ(filtered, std::vector<uint16_t>{'v'});
  EXPECT_TRUE(ran.empty());
  // Only the fixture's 0 is there: a consumed key does not re-activate the tool either.
  EXPECT_EQ(setups, std::vector<int>{0});
  globalKey('k');
  EXPECT_EQ(setups, (std::vector<int>{0, 1}));
}

TEST_F(GlobalKeys, ToolKeysSelectTheirTools) {
  const struct {
    uint16_t code;
    int tool;
  } cases[] = {{CMD_KEY_LINE, 3}, {CMD_KEY_FILLED_RECTANGLE, 7}, {CMD_KEY_FILLED_ELLIPSE, 49},
               {CMD_KEY_COLOUR_PICK, 21}, {CMD_KEY_FILLED_FREEHAND, 59}, {CMD_KEY_TEXT, 17}};
  for (const auto& c : cases) {
    // Called directly, so neither the key table nor the dispatcher takes part.
    keySelectTool(c.code);
    EXPECT_EQ(toolState.currentTool, c.tool) << std::hex << c.code;
  }
}

TEST_F(GlobalKeys, ColourKeysStepAndWrap) {
  picture.foregroundColour = 15;
  picture.backgroundColour = 0;
  keyColourStep(CMD_KEY_FOREGROUND_UP);
  EXPECT_EQ(picture.foregroundColour, 0);
  keyColourStep(CMD_KEY_FOREGROUND_ROW_DOWN);
  // From 0, eight steps either way end on 8 in 16 colours, so this checks the row size and not the
  // direction.
  EXPECT_EQ(picture.foregroundColour, 8);  // a column of the 16-colour panel: 8 rows
  keyColourStep(CMD_KEY_BACKGROUND_DOWN);
  EXPECT_EQ(picture.backgroundColour, 15);
  pixelLayoutInit(8, 1);
  picture.foregroundColour = 250;
  keyColourStep(CMD_KEY_FOREGROUND_ROW_UP);
  // 250 + 16 is 266, and less 256 that is 10.
  EXPECT_EQ(picture.foregroundColour, 10);  // 16 rows in 256 colours, wrapped
}

TEST_F(GlobalKeys, F8SwitchesThePointerOverTheBrush) {
  EXPECT_FALSE(toolState.pointerWithBrush);
  keyPointerOverBrush(CMD_KEY_POINTER_OVER_BRUSH);
  EXPECT_TRUE(toolState.pointerWithBrush);
  keyPointerOverBrush(CMD_KEY_POINTER_OVER_BRUSH);
  EXPECT_FALSE(toolState.pointerWithBrush);
}

}  // namespace
