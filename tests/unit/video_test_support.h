// Helpers of the video tests: INT 10h in a line, register and data-area reads, machines
// of each adapter kind.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "machine/machine.h"
#include "machine/video/video.h"

namespace video_test {

// Registers go in by argument and the returned set is what the BIOS left in them, so callers read
// results from it.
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

// Works for the colour and the monochrome index port, since the data port follows the index port.
// The index stays selected afterwards.
inline uint8_t crtcRead(machine::Machine& m, uint16_t indexPort, uint8_t index) {
  m.portOut(indexPort, index);
  return m.portIn(uint16_t(indexPort + 1));
}

inline machine::MachineConfig videoConfig(const char* kind) {
  machine::MachineConfig c;
  c.video = kind;
  return c;
}

inline void seqWrite(machine::Machine& m, uint8_t index, uint8_t value) {
  m.portOut(0x3C4, index);
  m.portOut(0x3C5, value);
}

inline void gcWrite(machine::Machine& m, uint8_t index, uint8_t value) {
  m.portOut(0x3CE, index);
  m.portOut(0x3CF, value);
}

// The three writes must come in this order after the index; components are 6-bit, 0 to 3Fh.
inline void setDac(machine::Machine& m, uint8_t index, uint8_t r, uint8_t g, uint8_t b) {
  m.portOut(0x3C8, index);
  m.portOut(0x3C9, r);
  m.portOut(0x3C9, g);
  m.portOut(0x3C9, b);
}

inline machine::Frame scan(machine::Machine& m) {
  machine::Frame f;
  m.video().scanOut(f);
  return f;
}

// A w x h corner of a frame at (x0, y0), every colour replaced by its letter in `key`.
inline std::vector<std::string> corner(const machine::Frame& f, int x0, int y0, int w, int h,
                                       const std::vector<std::pair<uint32_t, char>>& key) {
  // The rectangle must lie inside the frame, because the pixel index is not checked.
  std::vector<std::string> rows;
  for (int y = y0; y < y0 + h; ++y) {
    std::string row;
    for (int x = x0; x < x0 + w; ++x) {
      const uint32_t c = f.rgb[size_t(y * f.width + x)];
      // A colour missing from the key shows as '?', so a mismatch is visible in the failure text.
      char letter = '?';
      for (const auto& [colour, l] : key) {
        if (colour == c) letter = l;
      }
      row += letter;
    }
    rows.push_back(row);
  }
  return rows;
}

// The BIOS data area starts at linear 400h: offset 49h is read from 449h.
inline uint8_t bda8(machine::Machine& m, uint16_t offset) { return m.memory().read8(0x400u + offset); }
inline uint16_t bda16(machine::Machine& m, uint16_t offset) { return m.memory().read16(0x400u + offset); }

// Copies by linear address, not segment and offset.
inline std::vector<uint8_t> bytesAt(machine::Machine& m, uint32_t linear, size_t count) {
  std::vector<uint8_t> bytes(count);
  m.memory().readBlock(linear, bytes.data(), count);
  return bytes;
}

}  // namespace video_test
