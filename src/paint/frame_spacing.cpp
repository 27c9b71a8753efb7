/*
 * Maps the requester's three fields to the shared brushSpacing and back; totalDotsMode remembers
 * the chosen mode, since SPACING_CONTINUOUS has no room for it.
 */
#include "paint/frame_spacing.h"

#include "paint/stamp.h"

namespace {

bool totalDotsMode = false;  // the mode while spacing is off

}  // namespace

FrameSpacing frameSpacing() {
  const BrushSpacing& b = brushSpacing;
  const bool on = b.kind != SPACING_CONTINUOUS;
  return FrameSpacing{on, on ? b.kind == SPACING_TOTAL_DOTS : totalDotsMode, b.n};
}

void setFrameSpacing(const FrameSpacing& s) {
  BrushSpacing& b = brushSpacing;
  totalDotsMode = s.totalDots;
  if (s.n >= 1) b.n = s.n;
  b.kind = !s.on ? SPACING_CONTINUOUS : s.totalDots ? SPACING_TOTAL_DOTS : SPACING_EVERY_N;
  chooseStamp();
}
