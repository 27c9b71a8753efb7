// Mouse driver services (interrupt 33h).
#pragma once

#include <cstdint>
#include <functional>

// Called at interrupt time with (event mask, buttons, x, y).
using MouseHandler = std::function<void(uint16_t mask, uint16_t buttons, int16_t x, int16_t y)>;

int mouseReset();  // nonzero when a driver is present
void mouseSetPosition(int16_t x, int16_t y);
void mouseSetRangeX(int16_t min, int16_t max);
void mouseSetRangeY(int16_t min, int16_t max);
void mouseSetMickeyRatio(int16_t horizontal, int16_t vertical);
void mouseSetSpeedThreshold(int16_t mickeysPerSecond);
void mouseSetHandler(uint16_t mask, MouseHandler handler);  // mask 0 removes it
