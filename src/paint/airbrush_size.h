// The airbrush's radius, which the brush-size tool and the airbrush-size keys set.
#pragma once

#include <cstdint>

inline constexpr int kAirbrushDefaultRadius = 24;

extern int16_t airbrushRadius;
// Kept within 2..128.
void setAirbrushRadius(int r);
