// The grid cell tool (19): the pointer drags out four by four grid cells from an origin,
// shown as a lattice in complement; the release makes them the grid.
#pragma once

void gridToolInstall();
