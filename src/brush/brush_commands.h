// The "bRUSh" menu's commands and keys that are not size changes, flips or turns: restore,
// the interactive transform tools, and the pick-up's Exclude Edge switch.
#pragma once

#include <cstdint>

// "reSTORe" (B): back to the base copy, or to painting with the custom brush.
void restoreBrush();
void commandRestoreBrush(uint16_t code);
// Stretch (Z and the menu), rotation by any angle, shear and bend: their tools.
void commandTransformTool(uint16_t code);
void commandExcludeEdge(uint16_t code);
bool excludeEdgeOn(uint16_t code);
// "bRUSh hANDLe": the handles between the brushes' centres and bottom-right pixels; the
// brush on the perspective plane stays where it is in space.
void commandBrushHandle(uint16_t code);
bool brushHandleOn(uint16_t code);
