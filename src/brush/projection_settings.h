// The perspective record; also the body of a picture file's MVPS chunk.
#pragma once

#include <cstdint>

#include "brush/fixed.h"

struct PerspectiveSettings {
  int16_t rotationMode = 2;  // 2: rotations follow the screen, 3: they follow the brush
  Fixed angleX = 0;
  Fixed angleY = 0;
  Fixed angleZ = 0;
  Fixed eyeDistance = 360 << 16;
  int16_t centreX = 0;
  int16_t centreY = 0;
  int16_t moveAxis = 2;
  int16_t angleStep = 15;
  Fixed spacing[3] = {64 << 16, 64 << 16, 64 << 16};
  Fixed homeOrigin[3] = {};
  Fixed anchorOrigin[3] = {};
  Fixed lastOrigin[3] = {};
  Fixed matrix[3][3] = {};  // m[row][column]
};
