// Inside the input room: the pointer as a software sprite on the screen raster. The
// screen under it is saved per bit plane, then each byte becomes (screen AND mask) XOR
// mask with the masks expanded to the screen's pixel width and pre-shifted to the
// pointer's place inside its byte, clipped at every screen edge. Callers hold interrupts
// off and the adapter state saved (pointerRedraw does both).
#pragma once

#include <cstdint>

#include "input/input_events.h"

// Two mask buffers and one save-under buffer per plane, for the current screen.
bool pointerBuffersAllocate();
void pointerBuffersFree();

// The shape the next spriteDraw uses.
void spriteLoad(const PointerShape& shape);
// Saves the screen under the shape with its hot spot at (x, y), then draws it.
void spriteDraw(int16_t x, int16_t y);
// Puts the saved screen back.
void spriteErase();

// Erases the pointer where it was drawn and draws it where it is now, when it is shown;
// the adapter state is saved around the drawing. Does not re-enter itself.
void pointerRedraw();
// For a new screen: no shape loaded yet, and the hooks of the raster, page and display
// rooms that keep the pointer off their work installed; the stop takes the hooks away.
void pointerStart();
void pointerStop();
