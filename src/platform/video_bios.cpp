#include "platform/video_bios.h"

#include "platform/machine_link.h"

void videoSetMode(uint8_t mode) {
  Regs regs;
  regs.ax = mode;  // AH = 00h
  softwareInterrupt(0x10, regs);
}

uint8_t videoGetMode() {
  Regs regs;
  regs.ax = 0x0F00;
  softwareInterrupt(0x10, regs);
  return regs.al();
}
