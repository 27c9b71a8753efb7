// The dot spacing of outlines as the frame-type requester edits it: spacing on or off,
// N total dots or every N pixels, and N. The mode is kept while spacing is off.
#pragma once

#include <cstdint>

struct FrameSpacing {
  bool on = false;
  bool totalDots = false;  // N total dots; otherwise every N pixels
  int16_t n = 8;
};

FrameSpacing frameSpacing();
// N below 1 leaves N as it was; the stamp routine is chosen again.
void setFrameSpacing(const FrameSpacing& s);
