/*
 * Holds the run's single state record, resets it and raises the flags that end the event loop.
 */
#include "shell/run_state.h"

#include "display/screen_formats.h"

RunState runState;

void runStateReset() {
  runState = RunState{};
  runState.kerning = true;
  runState.emsSwitch = true;
  runState.currentFormat = kFormatDefault;
  runState.lastUsedFormat = kFormatDefault;
  runState.formatArgument = kNoFormat;
}

void requestQuit() { runState.quitLoopRequest = true; }

void requestRestart() {
  // programMain looks at this flag only after the loop has ended, so both are set.
  runState.restartRequest = true;
  runState.quitLoopRequest = true;
}
