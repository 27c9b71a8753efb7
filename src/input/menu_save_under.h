// The storage for the screen under an open pull-down and its sub-menu, sized once per
// screen format by the largest boxes (with their shadows).
#pragma once

#include "raster/raster.h"
#include "raster/rect.h"

// Off-screen video memory when the format has it and the boxes fit, else expanded memory,
// else DOS blocks; fatal when none can be had.
void menuSaveUnderTake(int pullDownW, int pullDownH, int subMenuW, int subMenuH);
void menuSaveUnderRelease();

// The screen block into the storage, and back.
void menuSaveScreen(Raster& save, const Rect& area);
void menuRestoreScreen(Raster& save, const Rect& area);
