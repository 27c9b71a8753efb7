// The toolbox's brush selector: each cell shows the built-in brush its code builds, and a
// cell chosen becomes the brush.
#pragma once

#include <cstdint>

#include "raster/rect.h"

// The code's brush centred in a screen cell, in the interface's ink.
void drawBrushCell(uint16_t code, const Rect& cell);
void chooseBrushCell(uint16_t code);
