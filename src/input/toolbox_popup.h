// The toolbox's pop-ups: the brush selector, the variants of an icon, the magnifier
// factors, the colour ranges and the fill patterns.
#pragma once

#include <cstdint>

#include "input/popup.h"

inline constexpr int kBrushCells = 18;

// The built-in brush of a brush selector cell, and the cell relative to the selector
// (x and width doubled in the wide toolbox).
uint16_t brushCellCode(int cell);
Rect brushCellRect(int cell, bool wide);

// Whether the icon has a pop-up that opens (the brush selector needs its room's drawing).
bool toolboxPopupAvailable(int icon);
// The icon's pop-up, to the left of the toolbox at the icon's height; not drawn yet.
Popup toolboxPopup(int icon);
