// The 18.2 Hz clock tick of the PC timer, in host microseconds: when the next tick of the
// BIOS falls, so a host can sleep or jump exactly to it.
#pragma once

#include <cstdint>

namespace host {

// The timer chip counts at 1193182 Hz and the BIOS divides by 65536.
inline constexpr uint64_t kTimerHz = 1193182;
inline constexpr uint64_t kMicrosPerTimerDivide = 65536ull * 1000000;

// Whole ticks in `us` (split so that the product cannot overflow).
constexpr uint64_t ticksAt(uint64_t us) {
  return us / kMicrosPerTimerDivide * kTimerHz +
         us % kMicrosPerTimerDivide * kTimerHz / kMicrosPerTimerDivide;
}

// The first microsecond at which `tick` ticks have passed.
constexpr uint64_t microsecondsOfTick(uint64_t tick) {
  return tick / kTimerHz * kMicrosPerTimerDivide +
         (tick % kTimerHz * kMicrosPerTimerDivide + kTimerHz - 1) / kTimerHz;
}

constexpr uint64_t microsecondsOfNextTick(uint64_t now) {
  return microsecondsOfTick(ticksAt(now) + 1);
}

}  // namespace host
