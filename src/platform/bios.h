// BIOS services: keyboard (16h and the shift flags), clock (1Ah), memory size (12h),
// equipment.
#pragma once

#include <cstdint>

bool kbdPeek();            // a key is waiting
uint16_t kbdRead();        // character code, or scan code x 256 when the character is 0
uint8_t kbdShiftState();   // bits 0-1 Shift, 2 Ctrl, 3 Alt
uint32_t clockTicks();     // 18.2 per second
void waitHundredths(int n);
uint16_t conventionalMemoryKb();
uint16_t biosEquipmentWord();
void biosSetEquipmentWord(uint16_t value);
