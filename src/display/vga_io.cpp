/*
 * Performs each indexed register access as an uninterrupted pair: an interrupt handler that wrote
 * the same index port in between would send the data to another register.
 */
#include "display/vga_io.h"

#include "platform/machine_link.h"

void indexedWrite(uint16_t indexPort, uint8_t index, uint8_t value) {
  const bool wasEnabled = interruptsDisable();
  portOut(indexPort, index);
  portOut(uint16_t(indexPort + 1), value);
  interruptsRestore(wasEnabled);
}

uint8_t indexedRead(uint16_t indexPort, uint8_t index) {
  const bool wasEnabled = interruptsDisable();
  portOut(indexPort, index);
  const uint8_t value = portIn(uint16_t(indexPort + 1));
  interruptsRestore(wasEnabled);
  return value;
}

void graphicsControllerReset() {
  gcWrite(GC_SET_RESET, 0);
  gcWrite(GC_ENABLE_SET_RESET, 0);
  gcWrite(GC_DATA_ROTATE, 0);
  gcWrite(GC_MODE, 0);
  // All eight bits open, so writes reach every pixel of a byte.
  gcWrite(GC_BIT_MASK, 0xFF);
}
