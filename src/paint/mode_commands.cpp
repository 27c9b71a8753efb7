/*
 * Menu codes become changes to the shared paintModes here, and the menu marks follow. Setting and
 * asking go through the same mapping from code to item or switch, so a code outside it changes
 * nothing and reads as off.
 */
#include "paint/mode_commands.h"

#include "input/commands_codes.h"
#include "input/menu_marks.h"
#include "paint/brush_select.h"
#include "paint/line_routines.h"
#include "paint/paint_mode.h"
#include "paint/stamp.h"

namespace {

constexpr int kModeItems = 7;

// A code below CMD_MODE_PAINT gives a negative item, so callers must test both ends before
// indexing kMenuModes.
int itemOf(uint16_t code) { return code - CMD_MODE_PAINT; }

bool* switchOf(uint16_t code) {
  switch (code) {
    case CMD_MULTI_CYCLE: return &paintModes.multiCycle;
    case CMD_ANTI_ALIAS: return &paintModes.antiAlias;
    case CMD_COLORIZE: return &paintModes.colorize;
    case CMD_TRANSLUCENT: return &paintModes.translucent;
    default: return nullptr;
  }
}

}  // namespace

void commandPaintMode(uint16_t code) {
  const int item = itemOf(code);
  if (item < 0 || item >= kModeItems) return;
  paintModes.remembered = kMenuModes[item];
  applyRememberedMode();
  // All seven marks are written, so the previously chosen mode loses its mark.
  for (int i = 0; i < kModeItems; ++i) setMark(i == item, uint16_t(CMD_MODE_PAINT + i));
}

bool paintModeChosen(uint16_t code) {
  const int item = itemOf(code);
  return item >= 0 && item < kModeItems && paintModes.remembered == kMenuModes[item];
}

void commandModeSwitch(uint16_t code) {
  bool* on = switchOf(code);
  if (!on) return;
  *on = !*on;
  setMark(*on, code);
  // Anti-alias changes the brush's size limits and its rows; the others what is stamped.
  if (code == CMD_ANTI_ALIAS) {
    rebuildBrush(true);
  } else {
    chooseStamp();
    chooseLineRoutine();
  }
  effectsCacheUpdate();
}

bool modeSwitchOn(uint16_t code) {
  const bool* on = switchOf(code);
  return on && *on;
}
