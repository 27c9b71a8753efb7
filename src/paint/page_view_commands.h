// The keys of the page view and the magnifier, and the toolbox's magnifier pop-up.
#pragma once

#include <cstdint>

// Arrows: the view under the pointer by one step.
void commandScrollView(uint16_t code);
// 1-8, <, >, m and n at the pointer.
void commandMagnifierKey(uint16_t code);
void pageViewCommandsInstall();
