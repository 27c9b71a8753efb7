#include "shell/spare_commands.h"

#include "input/main_screen.h"
#include "input/tool_state.h"
#include "page/spare_page.h"
#include "paint/page_view.h"
#include "paint/stencil_commands.h"
#include "paint/surface.h"
#include "requesters/dialogs/spare_preferences.h"
#include "shell/preferences.h"

namespace {

// The scroll in picture coordinates, which the views keep.
void viewGet(PageView& view) {
  view.scroll[0] = pageView.sx;
  view.scroll[1] = pageView.sy;
  stencilSwitchesGet(view.state);
}

void viewSet(const PageView& view) {
  pageView.sx = view.scroll[0];
  pageView.sy = view.scroll[1];
  clampViews(VIEW_NORMAL);
  stencilSwitchesSet(view.state);
}

}  // namespace

// Every spare page command reads or replaces the picture: what the screen shows becomes
// permanent first.
void commandSwapSpare(uint16_t) {
  commit(true);
  spareExchange();
}

void commandCopyToSpare(uint16_t) {
  commit(true);
  spareCopyFromPage();
}

void commandDeletePage(uint16_t) {
  commit(true);
  deleteThisPage();
}

// OK writes the preferences file at once, changed or not.
void commandSparePreferences(uint16_t) {
  if (!sparePreferences()) return;
  prefs.sparePageDrive = sparePage.spareDrivePref;
  prefsWrite();
}

void spareHooksInstall() {
  pageHooks.endToolFeedback = removeFeedback;
  spareHooks.viewGet = viewGet;
  spareHooks.viewSet = viewSet;
  spareHooks.rebuild = mainScreenRedraw;
  spareHooks.releaseStencil = stencilPageDeleted;
}
