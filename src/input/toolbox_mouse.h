// The toolbox groups' mouse handler: a press highlights the icon, holding the left button
// opens its pop-up, the release runs the icon's action.
#pragma once

#include <cstdint>

#include "input/screen_regions.h"

// Region tag: the group, 0..2.
void toolboxMouse(ScreenRegion& region, int code, int button, int16_t x, int16_t y);

// The hold that opens a pop-up, in clock ticks: 33 hundredths of a second.
inline constexpr uint32_t kPopupDelayTicks = 33 * 9 / 50;
