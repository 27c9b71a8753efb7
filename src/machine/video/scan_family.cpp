/*
 * Picks the scan-out routine for a register state and supplies what the routines share: the 16
 * attribute colours and a cleared frame. The tests in scanFamilyFor run in order and the first
 * match wins.
 */
#include "machine/video/scan_family.h"

#include "machine/video/palettes.h"
#include "machine/video/scan_layout.h"

namespace machine::vga {

// A 6845 card's graphics come from its own mode register; its text modes, like every
// other card's, from the VGA registers its BIOS sets.
const ScanFamily* scanFamilyFor(const Registers& r) {
  if (r.crt.card != crt::Card::none && (r.crt.mode & crt::kModeGraphics)) return &kCrtFamily;
  // From here on the state is graphics, so the later bits are not consulted for text.
  if (!graphicsMode(r)) return &kTextFamily;
  if (r.packedNibbles) return &kNibbleFamily;
  if (eightBitColour(r)) return &kPacked256Family;
  if (!(r.crtc[crtc::kModeControl] & crtc::kModeControlNoCgaBanks)) return &kCgaCompatFamily;
  // Planar needs odd/even addressing off and no shift interleave; other remaining states have no
  // family.
  const bool planes = (r.seq[seq::kMemoryMode] & seq::kMemoryOddEvenOff) && !(r.gc[gc::kMode] & gc::kModeShiftInterleave);
  return planes ? &kPlanar16Family : nullptr;
}

std::array<uint32_t, 16> attributeColours(const ScanSource& s, int pictureLines) {
  // Lies between 200 and 350 lines, so it tells the two monitor modes apart.
  constexpr int kEga350Lines = 300;
  std::array<uint32_t, 16> colours{};
  for (uint8_t i = 0; i < 16; ++i) {
    if (!s.egaMonitor) {
      colours[i] = dacRgb(s.regs.dac, attributeDacIndex(s.regs, i));
      continue;
    }
    const uint8_t value = egaPaletteValue(s.regs, i);
    colours[i] = dacColourRgb(pictureLines >= kEga350Lines ? egaColour(value) : cgaColour(value));
  }
  return colours;
}

void blankFrame(Frame& frame, int width, int height) {
  frame.width = width;
  frame.height = height;
  // Clears old pixels and sizes the buffer to exactly width x height, which lets scan routines
  // write through a running pointer.
  frame.rgb.assign(size_t(width) * size_t(height), 0);
  // The shape is fixed at 4:3 whatever the pixel counts, so 640 x 200 gets tall pixels.
  frame.aspectWidth = 4;
  frame.aspectHeight = 3;
}

}  // namespace machine::vga
