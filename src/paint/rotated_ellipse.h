// The ellipse with rotation (48 and 49, then 50 and 51): the first drag sets the radii
// from the centre, the second turns the ellipse so that the dragged corner follows the
// pointer round the centre. The rotation stays for the next ellipse.
#pragma once

#include <cstdint>

// The first stage, outlined or filled: the e and E keys and the toolbox's rotated ellipse
// variants. Chosen again during the rotation stage, it turns the rotation off: the stage
// is left and the next ellipse starts upright.
void selectRotatedEllipse(bool filled);
void keyRotatedEllipse(uint16_t code);

void rotatedEllipseInstall();
