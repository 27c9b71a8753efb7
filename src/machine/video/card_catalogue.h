// The card-specific Super-VGA cards of the card list (b..t), as hardware: the chip behind
// each, with the kind of its bank registers and the extended modes its BIOS knows. Cards
// with the same chip share its BIOS modes.
#pragma once

#include <cstdint>
#include <span>

#include "machine/video/vga_modes.h"

namespace machine::vga {

// How the card pages its memory through the A000 window.
enum class BankKind : uint8_t {
  paradise,  // GC 09 in 4 KB units, unlocked by GC 0F = 05
  ati,       // extended register B2 bits 1-4, at the port named by the word at C000:0010
  et3000,    // port 3CD: write bank bits 0-2, read bank bits 3-5
  video7,    // SR F9 bit 0, misc output bit 5, SR F6 bit 0; SR 06 = EA unlocks
  trident,   // SR 0E (bit 1 inverted) in the extended register set, 64 KB map only
  et4000,    // port 3CD: write bank bits 0-3, read bank bits 4-7
};

struct CardChip {
  BankKind banks;
  bool modeCall6F;  // extended modes only through INT 10h AX = 6F05h
  std::span<const BiosMode> modes;
};

// Card 1..19 of the card list; nullptr for any other number.
const CardChip* cardChip(int card);
// The chip's extended mode, or nullptr.
const BiosMode* findCardMode(const CardChip& chip, uint8_t number);

// The ATI's 4-bit packed 1024 x 768 mode.
inline constexpr uint8_t kAtiNibbleMode = 0x65;

}  // namespace machine::vga
