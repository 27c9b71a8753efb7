// The direction drag of the shaped gradients (tool 41): once a figure is known it stays
// shown while the user drags from its centre. The release sets the gradient's direction,
// pointing away from the pointer, and for the radial kinds the highlight point at the
// pointer; then the figure is finished with the tool points it was known by. Space, or
// choosing another tool, ends the figure without painting.
#pragma once

#include "input/tool_state.h"

// outline shows the figure at once and hide removes it (before finish paints it, or when
// the figure is abandoned). Tool 41 is the next tool.
void gradientDirectionDrag(Point centre, ToolSlot outline, ToolSlot hide, ToolSlot finish);
void directionDragInstall();
