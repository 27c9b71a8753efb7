// What gradient fills use besides the current colour range (paletteState.currentRange and
// the range records, cycle_ranges.h): the spatter amount. The palette requester sets it;
// fills read it as they paint, so a change reaches the next figure at once.
#pragma once

#include <cstdint>

// The spatter slider's unit: the amount is the slider's value times this.
inline constexpr int16_t kSpatterUnit = 256;
inline constexpr int kSpatterMaximum = 64;  // slider values 0..64

struct GradientSettings {
  int16_t spatter = 8 * kSpatterUnit;
};

extern GradientSettings gradientSettings;
