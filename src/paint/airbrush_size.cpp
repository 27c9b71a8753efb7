/*
 * Holds the shared airbrush radius, clamped before it is narrowed to 16 bits.
 */
#include "paint/airbrush_size.h"

#include <algorithm>

int16_t airbrushRadius = kAirbrushDefaultRadius;

void setAirbrushRadius(int r) { airbrushRadius = int16_t(std::clamp(r, 2, 128)); }
