// The painting engine's commands of the keys and menus: undo, clear and the brush keys.
#pragma once

#include <cstdint>

void commandUndo(uint16_t code);
void commandClear(uint16_t code);
// The larger and smaller brush keys (the airbrush radius while the airbrush is current).
void commandBrushSize(uint16_t code);
// Between the one-pixel brush and the brush before it.
void commandOnePixelBrush(uint16_t code);

// Puts them in the command table.
void paintCommandsInstall();
