#include "input/commands.h"
#include "input/input_events.h"
#include "input/key_table.h"
#include "input/menu_bar.h"
#include "input/region_list.h"
#include "input/screen_regions.h"
#include "input/tool_state.h"

void globalKey(uint16_t key) {
  const ToolKeyFilter filter = toolState.slots.keyFilter;
  if (filter && filter(key) == 0) return;
  removeFeedback();
  runCommand(keyCommand(key));
  // The tool and the region under the pointer catch up with what the key changed.
  if (toolState.currentEntry) reactivateTool();
  int16_t x, y;
  pointerPosition(x, y);
  regionMouseCall(MOUSE_MOVE, regionList.heldButton, x, y);
}

void menusInstallHooks() {
  eventLoopHooks.globalKey = globalKey;
  eventLoopHooks.menuBarBottom = menuBarBottom;
  eventLoopHooks.menuPress = menuPress;
}
