// The filled polygon (28, then 29) and the filled freehand shape (59). Their outlines are
// shown as rubber bands while the points are collected in the point list; closing erases
// the bands and fills the figure.
#pragma once

void filledPolygonToolsInstall();
