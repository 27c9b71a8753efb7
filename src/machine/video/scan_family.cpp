#include "machine/video/scan_family.h"

#include "machine/video/scan_layout.h"

namespace machine::vga {

const ScanFamily* scanFamilyFor(const Registers& r) {
  if (!graphicsMode(r)) return &kTextFamily;
  if (eightBitColour(r)) return &kPacked256Family;
  return nullptr;
}

void blankFrame(Frame& frame, int width, int height) {
  frame.width = width;
  frame.height = height;
  frame.rgb.assign(size_t(width) * size_t(height), 0);
  frame.aspectWidth = 4;
  frame.aspectHeight = 3;
}

}  // namespace machine::vga
