#include "shell/run_state.h"

#include "shell/pending_parts.h"

RunState runState;

void runStateReset() {
  runState = RunState{};
  runState.kerning = true;
  runState.emsSwitch = true;
  runState.currentFormat = kDefaultFormat;
  runState.lastUsedFormat = kDefaultFormat;
  runState.formatArgument = kNoFormat;
}

void requestQuit() { runState.quitLoopRequest = true; }

void requestRestart() {
  runState.restartRequest = true;
  runState.quitLoopRequest = true;
}
