/*
 * Each function fills a fresh register set, raises one BIOS interrupt and, for the probes, judges
 * what comes back.
 */
#include "platform/adapter_bios.h"

bool videoEgaPresent() {
  Regs regs;
  regs.ax = 0x1200;
  // BL starts at 16, so an unanswered call fails the 0-3 test.
  regs.bx = 0x0010;
  softwareInterrupt(0x10, regs);
  return regs.bl() <= 3 && regs.bh() <= 1;
}

uint8_t videoDisplayCombination() {
  Regs regs;
  regs.ax = 0x1A00;
  softwareInterrupt(0x10, regs);
  return regs.bl();
}


bool biosRomVersionAnswers() {
  Regs regs;
  regs.ax = 0x0600;
  regs.setCarry(true);  // an unanswered call must not look like success
  softwareInterrupt(0x15, regs);
  return !regs.carry() && regs.bx != 0;
}

void videoSetCursorShape(uint8_t startLine, uint8_t endLine) {
  Regs regs;
  regs.ax = 0x0100;
  regs.setCh(startLine);
  regs.setCl(endLine);
  softwareInterrupt(0x10, regs);
}
