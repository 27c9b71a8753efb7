#include "input/commands.h"
#include "input/key_table.h"
#include "input/menu_bar.h"
#include "input/screen_regions.h"

void globalKey(uint16_t key) { runCommand(keyCommand(key)); }

void menusInstallHooks() {
  eventLoopHooks.globalKey = globalKey;
  eventLoopHooks.menuBarBottom = menuBarBottom;
  eventLoopHooks.menuPress = menuPress;
}
