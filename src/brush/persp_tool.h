// The perspective tool (36), which moves the brush in space with the pointer and the keys
// and stamps it, and the tool that places the vanishing centre (37).
#pragma once

#include <cstdint>

enum : int { TOOL_PLACE_CENTRE = 37 };

void perspMoveTo(int x, int y);
// Along moveAxis by its spacing or by 8.0, backward when direction is negative.
void perspStep(int direction, bool bySpacing);
// The tool's key filter: 0 when the key was taken.
int perspKeys(uint16_t key);

// The tools, the toolbox's check and the hooks of the painting engine.
void perspectiveStart();
void perspectiveStop();
