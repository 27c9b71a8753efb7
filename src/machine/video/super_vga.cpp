/*
 * Translates CPU offsets in the A000 window into video memory addresses, and describes the windows
 * in VESA terms. Both sides work from the same SuperVgaConfig, so what is reported to a program
 * matches where its accesses land. Window positions come from the caller; nothing is stored here.
 */
#include "machine/video/super_vga.h"

#include <cstddef>

namespace machine::vga {

namespace {
constexpr uint16_t kSegmentA000 = 0xA000;
constexpr uint16_t kSegmentA800 = 0xA800;
constexpr uint32_t kHalfWindow = 0x8000;
constexpr uint8_t kReadWrite = kWindowExists | kWindowReadable | kWindowWritable;

uint32_t windowBase(const SuperVgaConfig& c, const WindowPositions& positions, int window) {
  // Widened before multiplying: position 16 at 4 KB granularity is byte 10000h.
  return uint32_t(positions[size_t(window)]) * c.granularityKb * 1024;
}
}  // namespace

uint8_t windowAttributes(const SuperVgaConfig& c, int window) {
  switch (c.windows) {
    case WindowLayout::single: return window == kWindowA ? kReadWrite : 0;
    case WindowLayout::twoHalves: return kReadWrite;
    case WindowLayout::readWriteSplit: break;
  }
  // True for exactly one of the two windows, so one reads and the other writes.
  const bool reads = (window == kWindowA) == c.windowAReads;
  return uint8_t(kWindowExists | (reads ? kWindowReadable : kWindowWritable));
}

uint16_t windowSegment(const SuperVgaConfig& c, int window) {
  // Only window B of the single layout lacks the exists bit, and so reports segment 0.
  if (!(windowAttributes(c, window) & kWindowExists)) return 0;
  return c.windows == WindowLayout::twoHalves && window == kWindowB ? kSegmentA800 : kSegmentA000;
}

uint16_t windowSizeKb(const SuperVgaConfig& c) { return c.windows == WindowLayout::twoHalves ? 32 : 64; }

WindowTarget windowTarget(const SuperVgaConfig& c, const WindowPositions& positions, uint32_t offset) {
  switch (c.windows) {
    case WindowLayout::single: {
      const uint32_t at = windowBase(c, positions, kWindowA) + offset;
      return {at, at};
    }
    case WindowLayout::twoHalves: {
      const bool inB = offset >= kHalfWindow && offset < 2 * kHalfWindow;
      // B's own base starts at its first byte, so the half window is taken off: offset 9000h is
      // B's base + 1000h.
      const uint32_t at = inB ? windowBase(c, positions, kWindowB) + offset - kHalfWindow
                              : windowBase(c, positions, kWindowA) + offset;
      return {at, at};
    }
    case WindowLayout::readWriteSplit: break;
  }
  const int reader = c.windowAReads ? kWindowA : kWindowB;
  // 1 - reader names the other window, which relies on A and B being 0 and 1.
  return {windowBase(c, positions, reader) + offset, windowBase(c, positions, 1 - reader) + offset};
}

}  // namespace machine::vga
