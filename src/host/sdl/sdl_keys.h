// Host keys to PC keys: an SDL key goes through the same table as a script's key names.
#pragma once

#include <SDL.h>

#include "host/keys.h"

namespace host {

// The PC key for an SDL key; false for keys a PC keyboard lacks and for modifiers.
bool keyFromSdl(SDL_Keycode sym, KeyPress& out);
// The shift-flag bits (0040:0017) for SDL's modifier state.
uint8_t shiftFlagsFromSdl(Uint16 mod);

}  // namespace host
