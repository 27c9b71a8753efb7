// Device test helpers: a host with a clock the test sets and idle and poll steps it
// scripts, and a one-line software interrupt.
#pragma once

#include <cstdint>
#include <functional>

#include "machine/host_link.h"
#include "machine/machine.h"
#include "platform/machine_link.h"

namespace testing_host {

class FakeHost : public machine::HostLink {
 public:
  uint64_t microseconds() override {
    now += step;
    return now;
  }
  void idle(machine::Machine& m) override {
    ++idleCalls;
    if (onIdle) onIdle(m);
  }
  void poll(machine::Machine& m) override {
    ++pollCalls;
    if (onPoll) onPoll(m);
  }

  uint64_t now = 0;
  uint64_t step = 0;  // time that passes with every look at the clock
  int idleCalls = 0;
  int pollCalls = 0;
  std::function<void(machine::Machine&)> onIdle;
  std::function<void(machine::Machine&)> onPoll;
};

// Machine time at which tick n of the 18.2 Hz timer falls due (rounded up to a microsecond).
constexpr uint64_t tickTime(uint64_t n) { return (n * 65536 * 1000000 + 1193181) / 1193182; }

// INT n with the given registers; answers the registers as the service left them.
inline machine::Regs intCall(uint8_t vector, uint16_t ax, uint16_t bx = 0, uint16_t cx = 0,
                             uint16_t dx = 0) {
  machine::Regs r;
  r.ax = ax;
  r.bx = bx;
  r.cx = cx;
  r.dx = dx;
  softwareInterrupt(vector, r);
  return r;
}

}  // namespace testing_host
