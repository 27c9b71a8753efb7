#include "platform/printer_bios.h"

#include "platform/machine_link.h"

uint8_t printerSendByte(int port, uint8_t byte) {
  Regs r;
  r.ax = byte;  // AH 0: print the character in AL
  r.dx = uint16_t(port);
  softwareInterrupt(0x17, r);
  return r.ah();
}
