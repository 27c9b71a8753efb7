// Feedback drawn in complement: drawn a second time it is gone again.
#pragma once

#include "paint/line_routines.h"
#include "paint/paint_mode.h"

// Complement mode for the life of the guard.
struct ComplementMode {
  uint8_t mode = paintModes.mode;
  ComplementMode() { setPaintMode(MODE_COMPLEMENT); }
  ComplementMode(const ComplementMode&) = delete;
  ComplementMode& operator=(const ComplementMode&) = delete;
  ~ComplementMode() { setPaintMode(mode); }
};
