#include "shell/screen_repair.h"

#include "page/page_document.h"
#include "raster/rect.h"
#include "requesters/alert_requester.h"
#include "requesters/requester.h"
#include "shell/pending_parts.h"

namespace {

// Until the main screen exists, the picture fills the screen.
void redrawWhole() {
  static_assert(!kHaveMainScreen, "redraw every screen region instead");
  showPageOnScreen();
}

void redrawRects(const Rect*, int count) {
  static_assert(!kHaveMainScreen, "screenRefresh each rectangle instead");
  if (count > 0) showPageOnScreen();
}

int repairsByRects() { return 0; }

}  // namespace

void requesterHooksInstall() {
  requesterScreenHooks = RequesterScreenHooks{redrawRects, redrawWhole, repairsByRects};
  alertRequesterInstall();
}

void requesterHooksRemove() {
  alertRequesterRemove();
  requesterScreenHooks = RequesterScreenHooks{};
}
