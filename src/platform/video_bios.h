// Video BIOS services (interrupt 10h) that the shell needs around the display drivers:
// the mode set and the mode query.
#pragma once

#include <cstdint>

void videoSetMode(uint8_t mode);  // function 00h
uint8_t videoGetMode();           // function 0Fh, AL
