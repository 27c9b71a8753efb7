// A sample of the fill type, drawn in a screen box beside the picture (the colour
// indicator, the information bar): patterns and gradients as they would fill a figure of
// that box, the shaped kinds as the horizontal gradient.
#pragma once

#include "raster/rect.h"

// False, drawing nothing, for the kinds without a sample: the solid colour, the perspective
// and the brush wrap.
bool fillSampleDraw(const Rect& box);
