/*
 * Alternates a guard check with a blocking key read until a quit is requested; it compiles only
 * while kHaveInput is false.
 */
#include "shell/event_loop_standin.h"

#include "platform/bios.h"
#include "platform/fatal_exit.h"
#include "raster/scratch.h"
#include "shell/pending_parts.h"
#include "shell/run_state.h"

static_assert(!kHaveInput, "the main loop runs the input room's event loop instead");

void checkScratchGuard() {
  if (!scratchGuardIntact()) fatalExit(kFatalRasterOverflow);
}

void runEventLoopStandIn() {
  // Cleared first, so an earlier request cannot end the loop at once.
  runState.quitLoopRequest = false;
  while (!runState.quitLoopRequest) {
    checkScratchGuard();
    const uint16_t key = kbdRead();  // waits: the machine idles until a key comes
    if (key == 'q' || key == 'Q') requestQuit();
  }
}
