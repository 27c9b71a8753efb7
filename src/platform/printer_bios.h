// The BIOS printer service (interrupt 17h).
#pragma once

#include <cstdint>

// Printer status bits of the service.
enum : uint8_t { PRINTER_TIME_OUT = 0x01 };

// Function 0: sends one byte to printer port 0 (LPT1) or 1 (LPT2); answers the status.
uint8_t printerSendByte(int port, uint8_t byte);
