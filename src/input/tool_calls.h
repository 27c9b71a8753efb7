// Inside the tool state machine: calling slots and hooks that may be the no-op.
#pragma once

#include "input/tool_state.h"

inline void runSlot(ToolSlot slot) {
  if (slot) slot();
}

// The symmetric copies of the feedback, when the tool's flags ask for them.
inline void symmetricCopies(uint16_t flag, bool dragging) {
  if ((toolState.currentFlags & flag) && toolHooks.symmetricFeedback) {
    toolHooks.symmetricFeedback(dragging);
  }
}

inline void setToolPointer(int shape) {
  if (toolHooks.setPointer) toolHooks.setPointer(shape);
}
