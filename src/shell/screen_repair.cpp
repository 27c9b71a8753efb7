#include "shell/screen_repair.h"

#include "input/main_screen.h"
#include "input/screen_regions.h"
#include "raster/rect.h"
#include "requesters/alert_requester.h"
#include "requesters/requester.h"

namespace {

void redrawRects(const Rect* rects, int count) {
  for (int i = 0; i < count; ++i) screenRefresh(rects[i]);
}

// Every region redraws its own part of what a requester covered.
int repairsByRects() { return 1; }

}  // namespace

void requesterHooksInstall() {
  requesterScreenHooks = RequesterScreenHooks{redrawRects, mainScreenRedraw, repairsByRects};
  alertRequesterInstall();
}

void requesterHooksRemove() {
  alertRequesterRemove();
  requesterScreenHooks = RequesterScreenHooks{};
}
