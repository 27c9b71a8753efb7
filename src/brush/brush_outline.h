// "oUTLINe" (O): the custom brush ringed by a one-pixel border, its four neighbours, in the
// foreground colour.
#pragma once

#include <cstdint>

void outlineBrush();
void commandOutline(uint16_t code);
