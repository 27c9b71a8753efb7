/*
 * Wraps video BIOS calls: each function fills a fresh register file, raises interrupt 10h on the
 * attached machine and, for queries and most VESA calls, hands back a register. No state is kept
 * here, so the current mode is whatever the BIOS says. VESA statuses are returned raw for the
 * caller to compare with kVesaSuccess.
 */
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

void videoSetColourSelect(uint8_t which, uint8_t value) {
  Regs regs;
  regs.ax = 0x0B00;
  regs.setBh(which);
  regs.setBl(value);
  softwareInterrupt(0x10, regs);
}

void videoSetModeVideo7(uint8_t mode) {
  Regs regs;
  regs.ax = 0x6F05;
  regs.setBl(mode);
  softwareInterrupt(0x10, regs);
}

// The index goes in BL and the value in BH, the reverse of videoSetColourSelect, where the
// selector is in BH.
void videoSetPaletteRegister(uint8_t index, uint8_t value) {
  Regs regs;
  regs.ax = 0x1000;
  regs.setBl(index);
  regs.setBh(value);
  softwareInterrupt(0x10, regs);
}

void videoSetOverscan(uint8_t value) {
  Regs regs;
  regs.ax = 0x1001;
  regs.setBh(value);
  softwareInterrupt(0x10, regs);
}

uint16_t vesaSetMode(uint16_t mode) {
  Regs regs;
  regs.ax = 0x4F02;
  regs.bx = mode;
  softwareInterrupt(0x10, regs);
  return regs.ax;
}

// The BIOS writes through ES:DI, so the buffer has to lie in the machine's memory and not in a
// host array.
uint16_t vesaControllerInfo(FarPtr buffer) {
  Regs regs;
  regs.ax = 0x4F00;
  regs.es = buffer.seg;
  regs.di = buffer.off;
  softwareInterrupt(0x10, regs);
  return regs.ax;
}

uint16_t vesaModeInfo(uint16_t mode, FarPtr buffer) {
  Regs regs;
  regs.ax = 0x4F01;
  regs.cx = mode;
  regs.es = buffer.seg;
  regs.di = buffer.off;
  softwareInterrupt(0x10, regs);
  return regs.ax;
}

// With a granularity of 64 KB, position 2 shows video memory from 128 KB on. Pointers taken with
// farPointer before this call must be fetched again. The status in AX is not passed on.
void vesaSetWindow(uint8_t window, uint16_t position) {
  Regs regs;
  regs.ax = 0x4F05;
  regs.bx = window;  // BH = 0: set
  regs.dx = position;
  softwareInterrupt(0x10, regs);
}
