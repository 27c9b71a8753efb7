/*
 * Carries CPU bytes to and from four planes held as one 32-bit word. update turns the registers
 * into masks and must run after any change to them, since read and write look only at those
 * copies. read fills the latches, and write later mixes them with new data, so the order of the
 * CPU's reads and writes matters.
 */
#include "machine/video/planar_path.h"

namespace machine::vga {

namespace {
enum Function : uint8_t { kReplace, kAnd, kOr, kXor };

// Each of the four low bits of `bits` as a whole byte of the word.
constexpr uint32_t expandPlanes(uint8_t bits) {
  // For example 0101b gives 00FF00FFh: planes 0 and 2 full, 1 and 3 empty.
  uint32_t word = 0;
  for (int p = 0; p < 4; ++p) {
    if (bits & (1 << p)) word |= 0xFFu << (8 * p);
  }
  return word;
}

constexpr uint32_t everyPlane(uint8_t byte) { return uint32_t(byte) * 0x01010101u; }

constexpr uint8_t rotateRight(uint8_t v, int n) { return n ? uint8_t(v >> n | v << (8 - n)) : v; }

int singlePlane(uint8_t mask) {
  switch (mask & seq::kMapMaskPlanes) {
    case 0x01: return 0;
    case 0x02: return 1;
    case 0x04: return 2;
    case 0x08: return 3;
    // No plane or several planes give -1, as one byte pointer cannot stand for them.
    default: return -1;
  }
}

// Plane p's byte lands in bits 8p to 8p + 7. The offset is not wrapped here, so it must be below
// planeBytes.
uint32_t gather(const Planes& m, uint32_t offset) {
  const uint8_t* p = m.base + offset;
  const uint32_t n = m.planeBytes;
  return uint32_t(p[0]) | uint32_t(p[n]) << 8 | uint32_t(p[2 * n]) << 16 | uint32_t(p[3 * n]) << 24;
}
}  // namespace

void PlanarPath::update(const Registers& r) {
  setReset_ = expandPlanes(r.gc[gc::kSetReset]);
  enableSetReset_ = expandPlanes(r.gc[gc::kEnableSetReset]);
  compare_ = expandPlanes(r.gc[gc::kColourCompare]);
  care_ = expandPlanes(r.gc[gc::kColourDontCare]);
  bitMask8_ = r.gc[gc::kBitMask];
  bitMask_ = everyPlane(bitMask8_);
  mapMask_ = r.seq[seq::kMapMask] & seq::kMapMaskPlanes;
  rotate_ = r.gc[gc::kRotate] & gc::kRotateCountMask;
  function_ = uint8_t((r.gc[gc::kRotate] >> gc::kRotateFunctionShift) & 0x03);
  writeMode_ = r.gc[gc::kMode] & gc::kModeWriteMask;
  readCompare_ = r.gc[gc::kMode] & gc::kModeReadCompare;
  readMap_ = r.gc[gc::kReadMap] & gc::kReadMapMask;

  const int plane = singlePlane(mapMask_);
  // Set/reset matters only for planes the map mask lets through; enabled on others, it leaves
  // writes plain.
  const bool plainWrites = writeMode_ == 0 && rotate_ == 0 && function_ == kReplace && bitMask8_ == 0xFF &&
                           !(r.gc[gc::kEnableSetReset] & mapMask_);
  const bool plainReads = !readCompare_ && readMap_ == plane;
  pointerPlane_ = plainWrites && plainReads ? plane : -1;
}

uint32_t PlanarPath::alu(uint32_t data) const {
  switch (function_) {
    case kAnd: return data & latch_;
    case kOr: return data | latch_;
    case kXor: return data ^ latch_;
    default: return data;
  }
}

uint8_t PlanarPath::read(const Planes& planes, uint32_t offset) {
  // The latches load in both read modes, even when the CPU discards the byte.
  latch_ = gather(planes, offset);
  if (!readCompare_) return uint8_t(latch_ >> (8 * readMap_));
  // A bit is set where every plane that counts matches the compare colour.
  const uint32_t match = ~(latch_ ^ compare_) | ~care_;
  // Folding the four bytes together keeps a bit only if it is set for all planes; with no plane
  // cared for, the result is FFh.
  return uint8_t(match & match >> 8 & match >> 16 & match >> 24);
}

void PlanarPath::write(const Planes& planes, uint32_t offset, uint8_t value) {
  uint32_t data = 0;
  uint32_t mask = bitMask_;
  switch (writeMode_) {
    case 0: {
      const uint32_t rotated = everyPlane(rotateRight(value, rotate_));
      data = alu((rotated & ~enableSetReset_) | (setReset_ & enableSetReset_));
      break;
    }
    // A latch copy: the CPU value, function and bit mask play no part, but the map mask still
    // does.
    case 1:
      data = latch_;
      mask = ~0u;
      break;
    case 2: data = alu(expandPlanes(value)); break;
    default:
      // Here the CPU byte narrows the bit mask and the colour comes from set/reset for all planes,
      // whatever its enable bits say.
      data = alu(setReset_);
      mask = everyPlane(uint8_t(rotateRight(value, rotate_) & bitMask8_));
      break;
  }
  // Protected bits come from the latches, not from memory, so they keep their old contents only if
  // the same offset was read last.
  const uint32_t result = (data & mask) | (latch_ & ~mask);
  uint8_t* p = planes.base + offset;
  for (int plane = 0; plane < 4; ++plane) {
    if (mapMask_ & (1 << plane)) p[plane * planes.planeBytes] = uint8_t(result >> (8 * plane));
  }
}

}  // namespace machine::vga
