// The adapter families behind modeSet: each answers 1 when its mode is set.
#pragma once

#include <cstdint>

// EGA, VGA and MCGA modes through the BIOS; 0 for formats of other families.
int vgaModeSet(int format);
// The extra-VGA formats through the VESA BIOS; installs the bank driver.
int vesaModeSet(int format);
// Sets the mode with function 00h; true when function 0Fh then reports it.
bool biosModeSetVerified(uint8_t mode);
// Banks 3 and 7 are separate memory: at least 512 KB (the word at bank 3's start survives
// a write to bank 7's, and words written beside it read back).
bool videoMemoryHolds512k();
