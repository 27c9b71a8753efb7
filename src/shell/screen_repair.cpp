/*
 * Connects the requesters to the main screen by filling their hook record, and empties that record
 * again at shut-down.
 */
#include "shell/screen_repair.h"

#include "input/main_screen.h"
#include "input/menu_bar.h"
#include "input/screen_regions.h"
#include "paint/surface.h"
#include "raster/rect.h"
#include "requesters/alert_requester.h"
#include "requesters/requester.h"

namespace {

// The regions under each rectangle, and the menu bar (no region) when one reaches it.
void redrawRects(const Rect* rects, int count) {
  // Collected over the whole loop so that the bar is drawn once, after the regions, however many
  // rectangles start above its bottom edge.
  bool bar = false;
  for (int i = 0; i < count; ++i) {
    screenRefresh(rects[i]);
    bar = bar || rects[i].y < menuBarBottom();
  }
  if (bar) menuBarDraw();
}

int repairsByRects() { return 1; }

void keepScreenWork() { commit(false); }

}  // namespace

void requesterHooksInstall() {
  requesterScreenHooks = RequesterScreenHooks{redrawRects, mainScreenRedraw, repairsByRects, keepScreenWork};
  alertRequesterInstall();
}

void requesterHooksRemove() {
  alertRequesterRemove();
  requesterScreenHooks = RequesterScreenHooks{};
}
