/*
 * Reads the leading fields of a VESA mode information record and decides how its windows can show
 * 64 KB banks. If window A can be both read and written, it serves alone or as one of two halves;
 * otherwise the two windows must split reading and writing between them. Windows that fit none of
 * these patterns are refused.
 */
#include "display/vesa_windows.h"

namespace {

constexpr uint16_t kSegA000 = 0xA000;
constexpr uint16_t kSegA800 = 0xA800;
constexpr uint8_t kReadWrite = WIN_EXISTS | WIN_READABLE | WIN_WRITABLE;

uint16_t word(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }

// Demands exactly the given access: attributes 0x03 pass for WIN_READABLE, 0x07 do not.
bool only(uint8_t attributes, uint8_t access) {
  return (attributes & kReadWrite) == (WIN_EXISTS | access);
}

bool twoHalves(const VesaModeInfo& m, uint16_t factor) {
  // Window B shows the bank's second half at a position f / 2 further on, so the
  // granularity must be at most 32 KB.
  return (m.winBAttributes & kReadWrite) == kReadWrite && m.winSize == 32 &&
         m.winASegment == kSegA000 && m.winBSegment == kSegA800 && factor >= 2;
}

bool readAndWrite(const VesaModeInfo& m, VesaWindows& out) {
  if (m.winSize != 64 || m.winASegment != kSegA000 || m.winBSegment != kSegA000) return false;
  if (only(m.winAAttributes, WIN_READABLE) && only(m.winBAttributes, WIN_WRITABLE)) {
    out.readWindow = 0;
    return true;
  }
  if (only(m.winAAttributes, WIN_WRITABLE) && only(m.winBAttributes, WIN_READABLE)) {
    out.readWindow = 1;
    return true;
  }
  return false;
}

}  // namespace

VesaModeInfo vesaParseModeInfo(const uint8_t* r) {
  return VesaModeInfo{word(r), r[2], r[3], word(r + 4), word(r + 6), word(r + 8), word(r + 10)};
}

bool vesaWindowsFor(const VesaModeInfo& m, VesaWindows& out) {
  const uint16_t g = m.winGranularity;
  // Banks must start on a window position, so the granularity has to divide 64: 16 gives factor 4,
  // 48 is refused.
  if (g == 0 || g > 64 || 64 % g != 0) return false;
  out = VesaWindows{};
  out.factor = uint16_t(64 / g);
  if (!(m.winAAttributes & WIN_EXISTS)) return false;
  if ((m.winAAttributes & kReadWrite) == kReadWrite) {
    if (m.winSize == 64 && m.winASegment == kSegA000) {
      out.arrangement = VesaArrangement::OneWindow;
      return true;
    }
    out.arrangement = VesaArrangement::TwoHalves;
    return twoHalves(m, out.factor);
  }
  out.arrangement = VesaArrangement::ReadAndWrite;
  return readAndWrite(m, out);
}
