// BIOS calls that identify the display hardware (interrupts 10h and 15h; the VESA probe
// is with the other VESA calls in video_bios.h), and the text cursor shape. A BIOS that
// does not know a call leaves the registers as they were, and every answer below then
// reads as "absent".
#pragma once

#include <cstdint>

#include "platform/machine_link.h"

// Function 12h, BL = 10h: true when the EGA BIOS answers a memory size 0-3 and a
// colour/mono value 0-1.
bool videoEgaPresent();
// Function 1A00h: the active display combination code (BL), 0 when unanswered.
uint8_t videoDisplayCombination();
// Interrupt 15h function 06h: true when it returns carry clear with BX nonzero.
bool biosRomVersionAnswers();
// Function 01h: cursor start and end lines (start 15, end 0 hides it on these screens).
void videoSetCursorShape(uint8_t startLine, uint8_t endLine);
