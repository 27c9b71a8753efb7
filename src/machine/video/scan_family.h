// Scan-out families: one way each of turning video memory into a picture. The family is
// chosen from the registers at every scan-out (scan_family.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "machine/video/video.h"
#include "machine/video/vga_registers.h"

namespace machine::vga {

// Bytes per glyph in the character generator, as in plane 2 of a VGA.
inline constexpr int kGlyphBytes = 32;
inline constexpr int kGlyphCount = 256;

struct ScanSource {
  const Registers& regs;
  const uint8_t* memory;
  uint32_t memoryBytes;
  uint32_t planeBytes;     // planar modes: plane p starts at p x planeBytes
  const uint8_t* charGen;  // kGlyphCount glyphs of kGlyphBytes
  bool egaMonitor;         // palette registers drive the monitor directly, no DAC
};

struct ScanFamily {
  const char* name;
  bool text;
  void (*scanOut)(const ScanSource& source, Frame& frame);
};

extern const ScanFamily kTextFamily;
extern const ScanFamily kPacked256Family;  // mode 13h and the banked Super-VGA modes
extern const ScanFamily kPlanar16Family;   // EGA/VGA planes, 2 to 16 colours
extern const ScanFamily kCgaCompatFamily;  // the CGA's modes on the EGA and VGA
extern const ScanFamily kNibbleFamily;     // two 4-bit pixels a byte (ATI)
extern const ScanFamily kCrtFamily;        // the 6845 cards' graphics modes

// The RGB of the 16 attribute colours: through the palette registers to the DAC, or on
// an EGA to the monitor, whose 200-line mode knows only the 16 CGA colours.
std::array<uint32_t, 16> attributeColours(const ScanSource& source, int pictureLines);

// The family that shows what the registers describe, or nullptr for a state none models
// (the scan-out then shows black).
const ScanFamily* scanFamilyFor(const Registers& r);

// The text page as UTF-8 lines, trailing blanks trimmed, joined with "\n".
std::string textScreenUtf8(const ScanSource& source);

// A black picture of the given size.
void blankFrame(Frame& frame, int width, int height);

}  // namespace machine::vga
