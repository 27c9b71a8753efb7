#include "shell/main_loop.h"

#include "input/screen_regions.h"
#include "input/tool_state.h"
#include "page/page_document.h"
#include "shell/pending_parts.h"
#include "shell/preferences.h"
#include "shell/run_state.h"

// The verb of the save-changes question.
[[maybe_unused]] static constexpr char kQuittingVerb[] = "qUITTINg?";

bool confirmQuit() {
  removeFeedback();
  static_assert(!kHaveRequesters, "ask the save-changes question (kQuittingVerb) when changed");
  clearChanged();
  static_assert(!kHaveSparePage, "swap to a changed spare page and ask for it too");
  return true;
}

namespace {

bool quitLoopRequested() { return runState.quitLoopRequest; }

}  // namespace

void runMainLoop() {
  for (;;) {
    selectTool(TOOL_FREEHAND);
    runState.restartRequest = false;
    runState.quitLoopRequest = false;
    runEventLoop(quitLoopRequested);
    if (runState.preferencesDirty) prefsWrite();
    toolExit();
    if (confirmQuit()) return;
  }
}
