// What a program reaches of the adapter on the I/O bus. The adapter model behind it is
// always the full VGA register set (its own BIOS programs it directly, as a card's ROM
// knows its hardware), but each kind of card exposes only its own ports: the EGA has no
// DAC and write-only registers, the MCGA only its CRT controller and DAC, the CGA-class
// and Hercules cards only a 6845 at 3D4 or 3B4 whose cursor and light-pen registers
// alone read back.
#pragma once

#include <cstdint>

#include "machine/machine.h"
#include "machine/video/adapter.h"
#include "machine/video/vga_ports.h"

namespace machine::vga {

class Bus : public PortDevice {
 public:
  Bus(Ports& ports, const Registers& regs, Adapter adapter);

  void attach(Machine& m);

  uint8_t in(uint16_t port) override;
  void out(uint16_t port, uint8_t value) override { ports_.out(port, value); }

 private:
  bool crtcDataReadable() const;

  Ports& ports_;
  const Registers& regs_;
  Adapter adapter_;
};

}  // namespace machine::vga
