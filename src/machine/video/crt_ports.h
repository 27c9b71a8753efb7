// The own ports of the 6845 cards, beside their CRT controller: mode control and colour
// select (CGA, Tandy, Amstrad at 3D8/3D9; the Hercules's mode control at 3B8 and its
// configuration switch at 3BF), the Tandy's video gate array (index 3DA, data 3DE) and
// the Amstrad's plane ports (write mask 3DD, read select 3DE). The Amstrad's planes are
// the engine's own, so its plane ports become the sequencer's map mask and the graphics
// controller's read map. The card's BIOS and programs reach them alike.
#pragma once

#include <cstdint>

#include "machine/video/vga_ports.h"
#include "machine/video/vga_registers.h"

namespace machine::vga {

class CrtPorts {
 public:
  CrtPorts(Registers& regs, Ports& ports) : r_(regs), ports_(ports) {}

  // False for a port that is not one of the card's own (nothing is written then).
  bool out(uint16_t port, uint8_t value);

 private:
  bool cgaOut(uint16_t port, uint8_t value);
  bool herculesOut(uint16_t port, uint8_t value);
  bool tandyOut(uint16_t port, uint8_t value);
  bool amstradOut(uint16_t port, uint8_t value);
  // A register of the engine behind an index port, its index left as it was.
  void engineWrite(uint16_t indexPort, uint8_t& index, uint8_t reg, uint8_t value);

  Registers& r_;
  Ports& ports_;
};

}  // namespace machine::vga
