// The headless machine clock: it moves only when asked, so runs repeat exactly.
#pragma once

#include <cstdint>

#include "host/timer_ticks.h"

namespace host {

class VirtualClock {
 public:
  // Every reading moves the clock a little, so a program that busy-waits on it gets on.
  uint64_t microseconds() {
    now_ += kQuantumMicros;
    return now_;
  }
  // Lets time run up to the next clock tick.
  void passTick() { now_ = microsecondsOfNextTick(now_); }

  static constexpr uint64_t kQuantumMicros = 20;

 private:
  uint64_t now_ = 0;
};

}  // namespace host
