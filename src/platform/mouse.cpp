// Mouse driver services (INT 33h) as the program calls them.
#include "platform/mouse.h"

#include <utility>

#include "platform/machine_link.h"

namespace {

// For functions that take their arguments in CX and DX and whose answer is not needed: the
// register file is local and dropped.
void call(uint16_t function, uint16_t cx, uint16_t dx) {
  Regs r;
  r.ax = function;
  r.cx = cx;
  r.dx = dx;
  softwareInterrupt(0x33, r);
}

}  // namespace

int mouseReset() {
  Regs r;
  r.ax = 0x0000;
  softwareInterrupt(0x33, r);
  return r.ax;
}

void mouseSetPosition(int16_t x, int16_t y) { call(0x04, uint16_t(x), uint16_t(y)); }
void mouseSetRangeX(int16_t min, int16_t max) { call(0x07, uint16_t(min), uint16_t(max)); }
void mouseSetRangeY(int16_t min, int16_t max) { call(0x08, uint16_t(min), uint16_t(max)); }

void mouseSetMickeyRatio(int16_t horizontal, int16_t vertical) {
  call(0x0F, uint16_t(horizontal), uint16_t(vertical));
}

void mouseSetSpeedThreshold(int16_t mickeysPerSecond) {
  // Function 13h reads the threshold from DX, so CX is just filled with 0.
  call(0x13, 0, uint16_t(mickeysPerSecond));
}

void mouseSetHandler(uint16_t mask, MouseHandler handler) {
  Regs r;
  r.ax = 0x0C;
  r.cx = mask;
  // A zero mask and an empty handler take the same path: no routine is registered and CX goes out
  // as 0, which asks for no events.
  if (mask != 0 && handler) {
    // The handler moves into the routine because events come after this call has returned. CX and
    // DX are cast back to signed, so 0xFFFF arrives as -1.
    const FarPtr routine = makeFarRoutine([handler = std::move(handler)](Regs& h) {
      handler(h.ax, h.bx, int16_t(h.cx), int16_t(h.dx));
    });
    r.es = routine.seg;
    r.dx = routine.off;
  } else {
    r.cx = 0;
  }
  softwareInterrupt(0x33, r);
}
