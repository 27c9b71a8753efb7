// Scan-out families: one way each of turning video memory into a picture. The family is
// chosen from the registers at every scan-out; further families (planar 16 colours, CGA
// interleave, Hercules, banked Super-VGA) join the table in scan_family.cpp, each in a
// file of its own.
#pragma once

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
  const uint8_t* charGen;  // kGlyphCount glyphs of kGlyphBytes
};

struct ScanFamily {
  const char* name;
  bool text;
  void (*scanOut)(const ScanSource& source, Frame& frame);
};

extern const ScanFamily kTextFamily;
extern const ScanFamily kPacked256Family;

// The family that shows what the registers describe, or nullptr for a state none models
// (the scan-out then shows black).
const ScanFamily* scanFamilyFor(const Registers& r);

// The text page as UTF-8 lines, trailing blanks trimmed, joined with "\n".
std::string textScreenUtf8(const ScanSource& source);

// A black picture of the given size.
void blankFrame(Frame& frame, int width, int height);

}  // namespace machine::vga
