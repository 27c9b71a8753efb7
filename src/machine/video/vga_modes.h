// The video BIOS's table of modes: the register values of each mode and what the BIOS
// records about it in its data area.
#pragma once

#include <array>
#include <cstdint>

#include "machine/video/adapter.h"
#include "machine/video/vga_registers.h"

namespace machine::vga {

struct ModeRegisters {
  uint8_t misc;
  std::array<uint8_t, seq::kCount - 1> seq;  // registers 1-4; 0 is the reset register
  std::array<uint8_t, crtc::kCount> crtc;
  std::array<uint8_t, ac::kCount> ac;
  std::array<uint8_t, gc::kCount> gc;
};

enum class ModePalette { egaText, cga200, monoText, vga256 };

// What a mode sets in a 6845 card's own registers (crt_ports.h); the colour select is
// also the BIOS's record of it on every card.
struct CrtModeRegisters {
  uint8_t mode = 0;          // mode control, 3D8 or 3B8
  uint8_t colourSelect = 0;  // 3D9
  bool sixteenColours = false;  // the Tandy's 4 bits a pixel
};

struct BiosMode {
  uint8_t number;
  bool text;
  uint16_t segment;    // video memory window
  uint16_t columns;
  uint8_t rows;
  uint8_t charHeight;  // font loaded into the character generator (text), BIOS font height
  uint16_t pageBytes;
  uint32_t clearBytes;  // video memory cleared by the mode set
  uint16_t cursorShape;  // start line in the high byte, end line in the low byte
  ModePalette palette;
  const ModeRegisters* regs;
  uint16_t adapters;  // adapterBit of every kind that has the mode
  CrtModeRegisters crt{};
};

// nullptr for a mode this adapter's BIOS does not know.
const BiosMode* findBiosMode(uint8_t number, Adapter adapter);

inline constexpr int kTextPages = 8;

}  // namespace machine::vga
