// The commands of keys that have no menu item, for the input room's own operations:
// tools, the toolbox, the palette panel, the grid and the bars.
#pragma once

#include <cstdint>

// The key's tool (d, s, v, q, r, R, c, C, e, E, w, W, D, t and ,).
void keySelectTool(uint16_t code);
// f, b and Insert: what a click on the fill, brush pick-up and perspective icons does.
void keyToolboxIcon(uint16_t code);
void keyFinishTool(uint16_t code);
// F8: the pointer stays over the page while the brush is shown there.
void keyPointerOverBrush(uint16_t code);
// g; G keeps the pointer's snapped position.
void keyGrid(uint16_t code);
// ( ) [ ] { }: the foreground colour by a panel column or by one, the background by one.
void keyColourStep(uint16_t code);
// F10: the menu bar and the toolbox off or on together.
void keyHideBars(uint16_t code);
