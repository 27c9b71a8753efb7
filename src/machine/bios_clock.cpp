// BIOS clock: the 18.2 Hz timer interrupt (8, chaining to 1Ch), the tick count in the data
// area and INT 1Ah. Ticks follow the machine clock only, so runs are reproducible.
#include <algorithm>
#include <climits>

#include "machine/bios.h"
#include "machine/bios_data.h"
#include "machine/machine.h"

namespace machine {

namespace {

// The timer chip runs at 1193182 Hz and the BIOS programs it to divide by 65536.
constexpr uint64_t kPitHz = 1193182;
constexpr uint64_t kMicrosPerPitDivide = 65536ull * 1000000;

// Whole ticks in `us` microseconds, split so that the product cannot overflow.
uint64_t ticksIn(uint64_t us) {
  return us / kMicrosPerPitDivide * kPitHz + us % kMicrosPerPitDivide * kPitHz / kMicrosPerPitDivide;
}

}  // namespace

unsigned Bios::dueTimerTicks() {
  const uint64_t now = ticksIn(m_.microseconds());
  if (now <= ticksSeen_) return 0;
  const uint64_t due = now - ticksSeen_;
  ticksSeen_ = now;
  return unsigned(std::min<uint64_t>(due, UINT_MAX));
}

void Bios::timerInterrupt(Regs& r) {
  Memory& mem = m_.memory();
  uint32_t ticks = bda::dword(mem, bda::kTickCount) + 1;
  if (ticks >= bda::kTicksPerDay) {
    ticks = 0;
    bda::setByte(mem, bda::kMidnight, 1);
  }
  bda::setDword(mem, bda::kTickCount, ticks);
  m_.interrupt(0x1C, r);
}

void Bios::clockService(Regs& r) {
  Memory& mem = m_.memory();
  switch (r.ah()) {
    case 0x00: {
      const uint32_t ticks = bda::dword(mem, bda::kTickCount);
      r.cx = uint16_t(ticks >> 16);
      r.dx = uint16_t(ticks);
      r.setAl(bda::byte(mem, bda::kMidnight));
      bda::setByte(mem, bda::kMidnight, 0);
      return;
    }
    case 0x01:
      bda::setDword(mem, bda::kTickCount, uint32_t(r.cx) << 16 | r.dx);
      bda::setByte(mem, bda::kMidnight, 0);
      return;
    default:
      // No real-time clock chip in this machine.
      r.setCarry(true);
      return;
  }
}

}  // namespace machine
