// The menu bar: drawing it, running the menus from a press in it, and showing or hiding it.
#pragma once

#include <cstdint>

// The bar across the top of the screen, no title open.
void menuBarDraw();
// After a command: the title the menus left inverted is shown normally again.
void menuCommandDone();
// Bottom of the bar while it is shown, 0 while hidden.
int16_t menuBarBottom();
// Runs the menus from a press in the bar (the event loop's hook); `temporary`: the bar is
// hidden and shows only while the menus run. Then runs the chosen command.
void menuPress(bool temporary);
// Takes events until the button is released; answers the chosen command or 0.
uint16_t menuTrack();
