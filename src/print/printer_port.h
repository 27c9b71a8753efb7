// putPrinterByte: the one routine the printer module sends its bytes through, to the
// chosen port with the BIOS printer service, asking whether to try again while the
// printer does not answer.
#pragma once

#include <cstdint>

#include "platform/machine_link.h"

// Sends the byte while printing goes on (status 0, or 255: the band is still finished);
// answers the print status so that the module can stop early.
uint16_t putPrinterByte(uint8_t byte);
// The far address the module calls: AL the byte, AX the status back.
FarPtr printerByteRoutine();
