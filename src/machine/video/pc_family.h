// The Tandy 1000 and Amstrad PC carry their video on the main board, and programs tell
// them apart by marks of the system ROM: the Tandy's byte at F000:C000, the Amstrad's
// ROM-version call (interrupt 15h, function 06h). Both report the PC's model byte.
#pragma once

#include "machine/video/adapter.h"

namespace machine {
class Machine;
}

namespace machine::vga {

void installPcFamilyMarks(Machine& m, Adapter adapter);

}  // namespace machine::vga
