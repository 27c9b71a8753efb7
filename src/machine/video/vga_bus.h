// What a program reaches of the adapter on the I/O bus. The adapter model behind it is
// always the full VGA register set (its own BIOS programs it directly, as a card's ROM
// knows its hardware), but each kind of card exposes only its own ports: the EGA has no
// DAC and write-only registers, the MCGA only its CRT controller and DAC, the CGA-class
// and Hercules cards only a 6845 at 3D4 or 3B4, whose cursor and light-pen registers
// alone read back, and their own mode and colour ports; a card-specific Super-VGA adds
// its bank registers.
#pragma once

#include <cstdint>

#include "machine/machine.h"
#include "machine/video/adapter.h"
#include "machine/video/crt_ports.h"
#include "machine/video/svga_card.h"
#include "machine/video/vga_ports.h"

namespace machine::vga {

class Bus : public PortDevice {
 public:
  // `card` is null but on a card-specific Super-VGA.
  Bus(Ports& ports, Registers& regs, Adapter adapter, SuperVgaCard* card);

  void attach(Machine& m);

  uint8_t in(uint16_t port) override;
  void out(uint16_t port, uint8_t value) override;

  // The card's own ports beside the VGA registers (6845 mode and colour registers, the
  // Super-VGA bank ports), as the BIOS and programs alike reach them; false elsewhere.
  bool cardOut(uint16_t port, uint8_t value);
  bool cardIn(uint16_t port, uint8_t& value);

 private:
  bool crtcDataReadable() const;

  Ports& ports_;
  Registers& regs_;
  Adapter adapter_;
  CrtPorts crt_;
  SuperVgaCard* card_;
};

}  // namespace machine::vga
