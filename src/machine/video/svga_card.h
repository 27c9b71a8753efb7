// A card-specific Super-VGA card's own registers: its bank registers (at the VGA's index
// ports past the standard indices, at port 3CD, or at the ATI's extended register port),
// their locks, and what they make of the windows at A000. The card's BIOS and programs
// reach them alike.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "machine/video/card_catalogue.h"
#include "machine/video/super_vga.h"
#include "machine/video/vga_ports.h"
#include "machine/video/vga_registers.h"

namespace machine::vga {

class SuperVgaCard : public ExtendedRegisters {
 public:
  using SetWindow = std::function<void(int window, uint16_t position)>;
  SuperVgaCard(const CardChip& chip, Registers& regs, SetWindow setWindow);

  const CardChip& chip() const { return chip_; }
  // How the windows of this card's banks lie over A000 (one window, or a read window A
  // and a write window B), for a card of `memoryKb`.
  SuperVgaConfig windows(uint32_t memoryKb) const;

  // Ports 3CD and the ATI's extended register port; false for any other.
  bool out(uint16_t port, uint8_t value);
  bool in(uint16_t port, uint8_t& value);

  void write(uint16_t indexPort, uint8_t index, uint8_t value) override;
  uint8_t read(uint16_t indexPort, uint8_t index) override;
  void standardWritten() override { remap(); }

  // A mode set: bank 0 everywhere, the locks closed, the pixel form of `mode`.
  void reset(uint8_t mode);

 private:
  bool separateBanks() const { return chip_.banks == BankKind::et3000 || chip_.banks == BankKind::et4000; }
  uint8_t writeBank() const;
  uint8_t readBank() const;
  void remap();

  const CardChip& chip_;
  Registers& r_;
  SetWindow setWindow_;
  std::array<uint8_t, 256> seqExt_{};
  std::array<uint8_t, 256> gcExt_{};
  std::array<uint8_t, 256> ati_{};
  uint8_t atiIndex_ = 0;
  uint8_t segments_ = 0;  // port 3CD
  bool tridentExtended_ = false;
  WindowPositions positions_{};  // as last given to the windows
};

// The word at C000:0010 of the ATI's ROM: its extended register port.
inline constexpr uint16_t kAtiExtendedPort = 0x1CE;
inline constexpr uint32_t kAtiPortWordOffset = 0x10;

}  // namespace machine::vga
