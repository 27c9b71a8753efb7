// Video BIOS services (interrupt 10h) around the display drivers: the mode set and the
// mode query, and the VESA BIOS extension's mode set, mode information and window
// position.
#pragma once

#include <cstdint>

#include "platform/machine_link.h"

void videoSetMode(uint8_t mode);  // function 00h
uint8_t videoGetMode();           // function 0Fh, AL

inline constexpr uint16_t kVesaSuccess = 0x004F;
inline constexpr int kVesaInfoBytes = 256;

// Function 4F02h, BX = mode: AX as returned.
uint16_t vesaSetMode(uint16_t mode);
// Function 4F01h: the mode's information record into a 256-byte buffer; AX as returned.
uint16_t vesaModeInfo(uint16_t mode, FarPtr buffer);
// Function 4F05h, BH = 0: window 0 (A) or 1 (B) to a position in granularity units.
void vesaSetWindow(uint8_t window, uint16_t position);
