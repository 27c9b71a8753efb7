// BIOS services as the program calls them: INT 11h, 12h, 16h, 1Ah and the data area.
#include "platform/bios.h"

#include "platform/machine_link.h"

namespace {

// The equipment word sits at 0040:0010. INT 11h only reads it, so changing it means writing the
// data area directly.
constexpr uint16_t kBiosDataSegment = 0x40;
constexpr uint16_t kEquipmentOffset = 0x10;
constexpr uint32_t kTicksPerDay = 0x1800B0;

Regs call(uint8_t vector, uint16_t ax) {
  Regs r;
  r.ax = ax;
  softwareInterrupt(vector, r);
  return r;
}

}  // namespace

// Function 01h leaves the key in the buffer, so a following kbdRead still gets it.
bool kbdPeek() { return !call(0x16, 0x0100).zero(); }

uint16_t kbdRead() {
  const uint16_t key = call(0x16, 0x0000).ax;
  return (key & 0xFF) ? uint16_t(key & 0xFF) : uint16_t(key & 0xFF00);
}

uint8_t kbdShiftState() { return peekByte(0, 0x417); }

uint32_t clockTicks() {
  const Regs r = call(0x1A, 0x0000);
  return uint32_t(r.cx) << 16 | r.dx;
}

// At 0.18 ticks per hundredth, 100 gives 18 ticks, while 5 or less truncates to 0 and makes
// waitHundredths return at once.
uint32_t ticksOfHundredths(int n) { return n > 0 ? uint32_t(n) * 9 / 50 : 0; }

// Good for one midnight: from 0x1800A0 to 0x10 gives 0x10 + 0x1800B0 - 0x1800A0 = 0x20 ticks.
uint32_t ticksSince(uint32_t start) {
  const uint32_t now = clockTicks();
  // The count starts again from 0 at midnight.
  return now >= start ? now - start : now + kTicksPerDay - start;
}

void waitHundredths(int n) {
  const uint32_t wait = ticksOfHundredths(n);
  const uint32_t start = clockTicks();
  while (ticksSince(start) < wait) continue;
}

uint16_t conventionalMemoryKb() { return call(0x12, 0).ax; }

uint16_t biosEquipmentWord() { return call(0x11, 0).ax; }

void biosSetEquipmentWord(uint16_t value) { pokeWord(kBiosDataSegment, kEquipmentOffset, value); }
