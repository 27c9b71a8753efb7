#include "shell/main_loop.h"

#include "input/commands.h"
#include "input/screen_regions.h"
#include "input/tool_state.h"
#include "page/page_document.h"
#include "page/spare_page.h"
#include "platform/alert_messages.h"
#include "platform/close_aware.h"
#include "shell/pending_parts.h"
#include "shell/preferences.h"
#include "shell/run_state.h"
#include "shell/spare_commands.h"

bool confirmQuit() {
  removeFeedback();
  if (picture.changed && !askSaveBeforeQuitting()) return false;
  clearChanged();
  // A changed spare is shown and asked about; staying stays on it.
  if (!sparePage.spareExists || !sparePage.spareChanged) return true;
  commandSwapSpare(CMD_SWAP_SPARE);
  if (!askSaveBeforeQuitting()) return false;
  clearChanged();
  return true;
}

namespace {

// The window's close button is the Quit command.
bool quitLoopRequested() {
  if (closeRequested()) {
    closeAcknowledge();
    runCommand(CMD_QUIT);
  }
  return runState.quitLoopRequest;
}

}  // namespace

void runMainLoop() {
  // Only the event loop answers the close button; elsewhere it still switches off.
  closeAwareEnable(true);
  for (;;) {
    selectTool(TOOL_FREEHAND);
    runState.restartRequest = false;
    runState.quitLoopRequest = false;
    runEventLoop(quitLoopRequested);
    if (runState.preferencesDirty) prefsWrite();
    toolExit();
    if (confirmQuit()) break;
  }
  closeAwareEnable(false);
}
