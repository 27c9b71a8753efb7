// BIOS calls that identify the display hardware (interrupts 10h and 15h), and the text
// cursor shape. A BIOS that does not know a call leaves the registers as they were, and
// every answer below then reads as "absent".
#pragma once

#include <cstdint>

#include "platform/machine_link.h"

// Function 12h, BL = 10h: true when the EGA BIOS answers a memory size 0-3 and a
// colour/mono value 0-1.
bool videoEgaPresent();
// Function 1A00h: the active display combination code (BL), 0 when unanswered.
uint8_t videoDisplayCombination();
// Function 4F00h with a 256-byte buffer: AX as returned (0x004F when a VESA BIOS answers).
uint16_t vesaControllerInfo(FarPtr buffer);
// Interrupt 15h function 06h: true when it returns carry clear with BX nonzero.
bool biosRomVersionAnswers();
// Function 01h: cursor start and end lines (start 15, end 0 hides it on these screens).
void videoSetCursorShape(uint8_t startLine, uint8_t endLine);
