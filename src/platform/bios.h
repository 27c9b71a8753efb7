// BIOS services: keyboard (16h and the shift flags), clock (1Ah), memory size (12h),
// equipment.
#pragma once

#include <cstdint>

bool kbdPeek();            // a key is waiting
uint16_t kbdRead();        // character code, or scan code x 256 when the character is 0
uint8_t kbdShiftState();   // bits 0-1 Shift, 2 Ctrl, 3 Alt
uint32_t clockTicks();     // 18.2 per second
void waitHundredths(int n);  // busy, on the clock
// Whole clock ticks in n hundredths of a second (none for n <= 0), and ticks passed since
// a clockTicks reading, across midnight.
uint32_t ticksOfHundredths(int n);
uint32_t ticksSince(uint32_t start);
uint16_t conventionalMemoryKb();
uint16_t biosEquipmentWord();
void biosSetEquipmentWord(uint16_t value);
