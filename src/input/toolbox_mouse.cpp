/*
 * Follows one press from button down to release, with its state in press and the icon's highlight
 * in toolbox.pressedIcon. Presses are located relative to the group, but pop-ups work in screen
 * coordinates.
 */
#include "input/toolbox_mouse.h"

#include "input/input_events.h"
#include "input/toolbox.h"
#include "input/toolbox_actions.h"
#include "input/toolbox_popup.h"
#include "platform/bios.h"

namespace {

struct Press {
  int icon = -1;
  int button = BUTTON_NONE;
  uint32_t since = 0;
  Popup popup;
};
Press press;

void begin(int group, int button, int16_t x, int16_t y) {
  // A second button pressed during a press is ignored, and so is its release in end.
  if (press.icon >= 0) return;
  const int icon = iconAt(group, x, y);
  if (icon < 0) return;
  press.icon = icon;
  press.button = button;
  press.since = clockTicks();
  toolbox.pressedIcon = int8_t(icon);
  toolboxDrawIcon(icon);
}

void held(int x, int y) {
  if (press.icon < 0 || press.button != BUTTON_LEFT) return;
  if (press.popup.open) {
    popupTrack(press.popup, x, y);
    return;
  }
  // The delay works out as 33 * 9 / 50 = 5 whole ticks. MOUSE_TICK also leads here, so a still
  // pointer opens the pop-up.
  if (!toolboxPopupAvailable(press.icon) || clockTicks() - press.since < kPopupDelayTicks) return;
  press.popup = toolboxPopup(press.icon);
  popupOpen(press.popup);
  popupTrack(press.popup, x, y);
}

void end(int button, int x, int y) {
  if (press.icon < 0 || button != press.button) return;
  const int icon = press.icon;
  press.icon = -1;
  if (press.popup.open) {
    const int cell = popupCellAt(press.popup, x, y);
    popupClose(press.popup);
    // A release outside the cells keeps the old variant, and the action below still runs.
    if (cell >= 0) iconChooseCell(icon, cell);
  }
  // Cleared before the action, so that icons redrawn by it show their real state.
  toolbox.pressedIcon = -1;
  if (button == BUTTON_LEFT) iconLeftAction(icon);
  else iconRightAction(icon);
  toolboxDrawIcon(icon);
}

}  // namespace

void toolboxMouse(ScreenRegion& region, int code, int button, int16_t x, int16_t y) {
  const int sx = region.rect.x + x;
  const int sy = region.rect.y + y;
  switch (code) {
    case MOUSE_DOWN: begin(int(region.tag), button, x, y); return;
    case MOUSE_UP: end(button, sx, sy); return;
    case MOUSE_TICK:
    case MOUSE_MOVE: held(sx, sy); return;
    default: return;
  }
}
