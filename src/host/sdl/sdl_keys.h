// Host keys to PC keys: SDL's description of a key going down becomes the window key that
// TypedKeys turns into buffer entries, named keys through the script language's names.
#pragma once

#include <SDL.h>

#include "host/typed_keys.h"

namespace host {

// Shift, Ctrl, Alt, AltGr, Caps Lock and the like: they only change the shift flags.
bool isModifierKey(SDL_Scancode scancode);
// The window key for an SDL key going down.
WindowKey windowKeyFromSdl(const SDL_Keysym& keysym);
// The shift-flag bits (0040:0017) for SDL's modifier state.
uint8_t shiftFlagsFromSdl(Uint16 mod);

}  // namespace host
