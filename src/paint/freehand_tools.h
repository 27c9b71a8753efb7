// The freehand tools: continuous freehand (2, the default tool), dotted freehand (1) and a
// single dab per click (40). Between strokes the brush's ghost follows the pointer.
#pragma once

// One stamp of the brush at a point, as the effects allow.
void dab(int x, int y);

void freehandToolsInstall();
