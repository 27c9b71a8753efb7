// The View Page command (menu item and V): the whole picture on the screen until a click
// or a key, then the main screen again.
#pragma once

#include <cstdint>

void viewPage(uint16_t code);
// The overview's hooks into the input room and the alerts; the toolbox's right click on
// the magnifier runs the same command.
void viewPageInstall();
