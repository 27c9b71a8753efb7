// Video BIOS services (interrupt 10h) around the display drivers: the mode set and the
// mode query, the EGA palette registers, and the VESA BIOS extension's mode set, mode
// information and window position.
#pragma once

#include <cstdint>

#include "platform/machine_link.h"

void videoSetMode(uint8_t mode);  // function 00h
uint8_t videoGetMode();           // function 0Fh, AL
// Function 0Bh: `which` 0 sets the background colour (and the palette's intensity, bit
// 4), 1 the palette of the CGA's 4-colour mode.
void videoSetColourSelect(uint8_t which, uint8_t value);
// Function 6F05h, BL = mode: the Video 7's mode set for its own modes.
void videoSetModeVideo7(uint8_t mode);
// Function 10h: AL = 00h, palette register `index` (0-15) to a 6-bit value; AL = 01h, the
// overscan (border) register.
void videoSetPaletteRegister(uint8_t index, uint8_t value);
void videoSetOverscan(uint8_t value);

inline constexpr uint16_t kVesaSuccess = 0x004F;
inline constexpr int kVesaInfoBytes = 256;

// Function 4F00h: the controller information into a 256-byte buffer; AX as returned.
uint16_t vesaControllerInfo(FarPtr buffer);
// Function 4F02h, BX = mode: AX as returned.
uint16_t vesaSetMode(uint16_t mode);
// Function 4F01h: the mode's information record into a 256-byte buffer; AX as returned.
uint16_t vesaModeInfo(uint16_t mode, FarPtr buffer);
// Function 4F05h, BH = 0: window 0 (A) or 1 (B) to a position in granularity units.
void vesaSetWindow(uint8_t window, uint16_t position);
