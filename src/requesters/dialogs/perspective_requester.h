// The "pERSPECTIVe oPTIONz" requester: the perspective anti-aliasing level, the grid
// spacing along the plane's three axes, whether rotations follow the screen or the brush,
// the angle step of the rotation keys, and the button that goes on to place the vanishing
// centre. A right click on the toolbox's perspective icon opens it.
#pragma once

void perspOptions();
void perspOptionsInstall();
void perspOptionsFree();
