// The register file that a software interrupt or far call passes in and out.
#pragma once

#include <cstdint>

namespace machine {

// Only the 16-bit fields are stored; the byte accessors cut their halves out of them, so a change
// to ax shows at once in ah() and al().
struct Regs {
  uint16_t ax = 0, bx = 0, cx = 0, dx = 0;
  uint16_t si = 0, di = 0, bp = 0;
  uint16_t ds = 0, es = 0;
  uint16_t flags = 0;

  // Carry is bit 0 and zero is bit 6, their places in the x86 FLAGS register.
  static constexpr uint16_t kCarry = 0x0001;
  static constexpr uint16_t kZero = 0x0040;

  uint8_t ah() const { return uint8_t(ax >> 8); }
  uint8_t al() const { return uint8_t(ax); }
  uint8_t bh() const { return uint8_t(bx >> 8); }
  uint8_t bl() const { return uint8_t(bx); }
  uint8_t ch() const { return uint8_t(cx >> 8); }
  uint8_t cl() const { return uint8_t(cx); }
  uint8_t dh() const { return uint8_t(dx >> 8); }
  uint8_t dl() const { return uint8_t(dx); }
  // Each byte setter keeps the other half: with ax = 0x1234, setAh(0x90) leaves 0x9034.
  void setAh(uint8_t v) { ax = uint16_t((ax & 0x00FF) | (v << 8)); }
  void setAl(uint8_t v) { ax = uint16_t((ax & 0xFF00) | v); }
  void setBh(uint8_t v) { bx = uint16_t((bx & 0x00FF) | (v << 8)); }
  void setBl(uint8_t v) { bx = uint16_t((bx & 0xFF00) | v); }
  void setCh(uint8_t v) { cx = uint16_t((cx & 0x00FF) | (v << 8)); }
  void setCl(uint8_t v) { cx = uint16_t((cx & 0xFF00) | v); }
  void setDh(uint8_t v) { dx = uint16_t((dx & 0x00FF) | (v << 8)); }
  void setDl(uint8_t v) { dx = uint16_t((dx & 0xFF00) | v); }

  bool carry() const { return flags & kCarry; }
  // Sets or clears this one bit and leaves the other flags as they were.
  void setCarry(bool on) { flags = on ? uint16_t(flags | kCarry) : uint16_t(flags & ~kCarry); }
  bool zero() const { return flags & kZero; }
  void setZero(bool on) { flags = on ? uint16_t(flags | kZero) : uint16_t(flags & ~kZero); }
};

}  // namespace machine
