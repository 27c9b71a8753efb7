// Helpers of the video tests: INT 10h in a line, register and data-area reads.
#pragma once

#include <cstdint>
#include <vector>

#include "machine/machine.h"

namespace video_test {

inline machine::Regs int10(machine::Machine& m, uint16_t ax, uint16_t bx = 0, uint16_t cx = 0,
                           uint16_t dx = 0, uint16_t es = 0) {
  machine::Regs r;
  r.ax = ax;
  r.bx = bx;
  r.cx = cx;
  r.dx = dx;
  r.es = es;
  m.interrupt(0x10, r);
  return r;
}

inline uint8_t crtcRead(machine::Machine& m, uint16_t indexPort, uint8_t index) {
  m.portOut(indexPort, index);
  return m.portIn(uint16_t(indexPort + 1));
}

inline uint8_t bda8(machine::Machine& m, uint16_t offset) { return m.memory().read8(0x400u + offset); }
inline uint16_t bda16(machine::Machine& m, uint16_t offset) { return m.memory().read16(0x400u + offset); }

inline std::vector<uint8_t> bytesAt(machine::Machine& m, uint32_t linear, size_t count) {
  std::vector<uint8_t> bytes(count);
  m.memory().readBlock(linear, bytes.data(), count);
  return bytes;
}

}  // namespace video_test
