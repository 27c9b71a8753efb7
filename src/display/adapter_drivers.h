// The adapter families behind modeSet and memoryCheck: each mode set answers 1 when its
// mode is set.
#pragma once

#include <cstdint>

// The formats whose mode the BIOS sets by number; 0 for formats of other families.
int biosModeSet(int format);
// Hercules 720 x 348: the CRT controller programmed directly, memory cleared.
int herculesModeSet();
// Amstrad 640-dot mode with all four planes shown.
int amstradModeSet();
// The extra-VGA formats through the VESA BIOS, or through the driver of the chosen card
// (svgaCard); both install the bank driver.
int vesaModeSet(int format);
int cardModeSet(int format);
// Sets the mode with function 00h; true when function 0Fh then reports it.
bool biosModeSetVerified(uint8_t mode);
// The Trident's extended register set and its 64 KB window at A000, which its banks need.
void tridentExtendedRegisters();
// Banks 3 and 7 are separate memory: at least 512 KB (the word at bank 3's start survives
// a write to bank 7's, and words written beside it read back).
bool videoMemoryHolds512k();
