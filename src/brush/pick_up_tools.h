// The brush pick-up tools: a dragged rectangle (14, and 54, 55 of the toolbox's other
// pictures) and a freehand outline (34, 56, 57, continued by 35), drawn by dragging or
// click by click and closed near its first point or with Space.
#pragma once

void pickUpToolsInstall();
