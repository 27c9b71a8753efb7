// The menus from a press in the bar: events are taken until the button is released, the
// pointer followed between them.
#include "display/screen_state.h"
#include "input/commands.h"
#include "input/input_events.h"
#include "input/menu_bar.h"
#include "input/menu_draw.h"
#include "input/menu_records.h"
#include "input/menu_track.h"
#include "platform/dos.h"
#include "raster/raster_copy.h"

namespace {

// The strip the bar covers while it shows only for the menus; false when no memory for
// it can be had (the menus then do not show).
bool saveStrip(Raster& strip) {
  Raster& screen = screenState.screen;
  if (rasterAlloc(strip, screen.planeCount, screen.bounds.w, menuState.barHeight) != 0) {
    return false;
  }
  rasterCopyAligned(screen, 0, 0, strip, 0, 0, screen.bounds.w, menuState.barHeight, false);
  return true;
}

void restoreStrip(Raster& strip) {
  Raster& screen = screenState.screen;
  rasterCopyAligned(strip, 0, 0, screen, 0, 0, screen.bounds.w, menuState.barHeight, false);
  rasterFree(&strip);
}

}  // namespace

uint16_t menuTrack() {
  int16_t x, y;
  pointerPosition(x, y);
  menuTrackPointer(x, y);
  for (;;) {
    InputEvent e;
    const int type = getEvent(kMaskButtons, e);
    menuTrackPointer(e.x, e.y);
    if (type == EV_BUTTON_UP) return menuTrackRelease();
    if (type == EV_NONE) releaseTimeSlice();
  }
}

void menuPress(bool temporary) {
  if (!temporary) {
    runCommand(menuTrack());
    return;
  }
  Raster strip;
  if (!saveStrip(strip)) return;
  drawMenuBar();
  const uint16_t code = menuTrack();
  restoreStrip(strip);
  menuState.invertedTitle = nullptr;
  runCommand(code);
}
