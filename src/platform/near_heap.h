// The program's near heap: small blocks in its own data segment, the segment right after
// its PSP. Names and other small buffers that DOS reads through DS:DX live here.
#pragma once

#include <cstdint>

#include "platform/machine_link.h"

uint16_t dataSegment();
// A block of at least `bytes` bytes in the data segment; {0, 0} when the heap is full.
FarPtr nearAlloc(uint16_t bytes);
// Blocks not from nearAlloc, and {0, 0}, are ignored.
void nearFree(FarPtr block);
