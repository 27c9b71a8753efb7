// The Tandy 1000 and Amstrad PC carry their video on the main board, and programs tell
// them apart by marks of the system ROM: the Tandy's byte at F000:C000, the Amstrad's
// ROM-version call (interrupt 15h, function 06h). Both report the PC's model byte.
//
// The Tandy's video memory is the top of its RAM: the 32 KB that B800 shows are also the
// last 32 KB of conventional memory (9800:0000-9FFF:000F), which its BIOS leaves to DOS
// like the rest, so a program drawing there must first keep DOS from handing it out.
#pragma once

#include <cstdint>

#include "machine/video/adapter.h"

namespace machine {
class Machine;
}

namespace machine::vga {

inline constexpr uint32_t kTandyRamVideo = 0x98000;

// `videoMemory` is the adapter's own memory, which the Tandy shares with conventional RAM.
void installPcFamilyMarks(Machine& m, Adapter adapter, uint8_t* videoMemory);

}  // namespace machine::vga
