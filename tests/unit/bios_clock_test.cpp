/*
 * Checks the BIOS tick clock against a host whose time the test sets by hand. Moving host.now
 * makes ticks due; the next platform call or safe point delivers them through interrupt 8, whose
 * BIOS handler counts them in the data area. The tests follow that path from the due count,
 * through hooked vectors and disabled interrupts, to midnight and the busy wait.
 */
#include <gtest/gtest.h>

#include "device_test_support.h"
#include "machine/bios.h"
#include "platform/bios.h"
#include "platform/machine_link.h"

namespace {

using testing_host::FakeHost;
using testing_host::tickTime;

// 1,573,040 ticks; the count runs from 0 to one less than this.
constexpr uint32_t kTicksPerDay = 0x1800B0;

class BiosClock : public ::testing::Test {
 protected:
  BiosClock() : m(machine::MachineConfig{}, &host) { platformAttach(&m); }

  // Lets time run to tick n, with the program looking at the clock after each tick.
  uint32_t runTo(uint64_t n) {
    // Going one tick at a time gives hooks a chance to run at each tick.
    for (uint64_t t = ticksShown_ + 1; t <= n; ++t) {
      host.now = tickTime(t);
      clockTicks();
    }
    ticksShown_ = n;
    return clockTicks();
  }

  machine::Regs clockInt(uint16_t ax, uint16_t cx = 0, uint16_t dx = 0) {
    return testing_host::intCall(0x1A, ax, 0, cx, dx);
  }

  // A vector takes four bytes, offset first and then segment: vector 8 has its offset at 0:0020h
  // and its segment at 0:0022h.
  FarPtr vector(uint8_t n) { return FarPtr{peekWord(0, uint16_t(n * 4 + 2)), peekWord(0, uint16_t(n * 4))}; }
  void setVector(uint8_t n, FarPtr p) {
    pokeWord(0, uint16_t(n * 4), p.off);
    pokeWord(0, uint16_t(n * 4 + 2), p.seg);
  }

  FakeHost host;
  machine::Machine m;
  uint64_t ticksShown_ = 0;
};

TEST_F(BiosClock, TickFallsDueExactlyEvery65536TimerCycles) {
  for (uint64_t n : {1u, 2u, 18u, 1000u}) {
    host.now = tickTime(n) - 1;
    // Asking takes the ticks already due, so the second call at the same instant must give 0 and
    // one step later exactly 1.
    m.bios().dueTimerTicks();
    host.now = tickTime(n) - 1;
    EXPECT_EQ(m.bios().dueTimerTicks(), 0u) << n;
    host.now = tickTime(n);
    EXPECT_EQ(m.bios().dueTimerTicks(), 1u) << n;
  }
  host.now = tickTime(1000) + 10 * 1000000;  // ten seconds later
  // The timer runs at 1,193,182 Hz, so ten seconds hold 182.07 ticks; three seconds, in the next
  // test, hold 54.6.
  EXPECT_EQ(m.bios().dueTimerTicks(), 182u);
}

TEST_F(BiosClock, TicksDependOnlyOnTheClockNotOnHowOftenItIsAsked) {
  host.now = 3 * 1000000;
  const unsigned once = m.bios().dueTimerTicks();
  FakeHost otherHost;
  machine::Machine other(machine::MachineConfig{}, &otherHost);
  unsigned summed = 0;
  for (int i = 1; i <= 30; ++i) {
    otherHost.now = uint64_t(i) * 100000;
    summed += other.bios().dueTimerTicks();
  }
  EXPECT_EQ(once, 54u);
  EXPECT_EQ(summed, 54u);
}

TEST_F(BiosClock, TimerInterruptCountsIntoTheDataArea) {
  EXPECT_EQ(runTo(37), 37u);
  EXPECT_EQ(peekWord(0x40, 0x6C), 37);
}

TEST_F(BiosClock, CountWrapsAtMidnightAndTheFlagIsClearedOnRead) {
  // CX takes the high word, 0x0018, and DX the low word, 0x00AF.
  clockInt(0x0100, uint16_t((kTicksPerDay - 1) >> 16), uint16_t(kTicksPerDay - 1));
  EXPECT_EQ(clockTicks(), kTicksPerDay - 1);
  host.now = tickTime(1);
  m.safePoint();
  const machine::Regs first = clockInt(0x0000);
  EXPECT_EQ(first.cx, 0);
  EXPECT_EQ(first.dx, 0);
  EXPECT_EQ(first.al(), 1);
  EXPECT_EQ(clockInt(0x0000).al(), 0);
}

TEST_F(BiosClock, SettingTheCountClearsTheMidnightFlag) {
  pokeByte(0x40, 0x70, 1);
  clockInt(0x0100, 0x0001, 0x2345);
  const machine::Regs r = clockInt(0x0000);
  EXPECT_EQ(uint32_t(r.cx) << 16 | r.dx, 0x12345u);
  EXPECT_EQ(r.al(), 0);
}

TEST_F(BiosClock, ProgramHookOnVector8RunsAndChainsToTheBios) {
  const FarPtr old = vector(8);
  int hookRuns = 0;
  setVector(8, makeFarRoutine([&](Regs& r) {
    ++hookRuns;
    farCall(old, r);
  }));
  EXPECT_EQ(runTo(5), 5u);
  EXPECT_EQ(hookRuns, 5);
  setVector(8, old);
  EXPECT_EQ(runTo(7), 7u);
  EXPECT_EQ(hookRuns, 5);
}

TEST_F(BiosClock, HookThatDoesNotChainStopsTheClock) {
  const FarPtr old = vector(8);
  int hookRuns = 0;
  setVector(8, makeFarRoutine([&](Regs&) { ++hookRuns; }));
  EXPECT_EQ(runTo(4), 0u);
  EXPECT_EQ(hookRuns, 4);
  // The hook refers to a local variable, so it is unhooked before that goes away.
  setVector(8, old);
}

TEST_F(BiosClock, UserTimerVector1CRunsOnEveryTick) {
  int runs = 0;
  setVector(0x1C, makeFarRoutine([&](Regs&) { ++runs; }));
  runTo(3);
  EXPECT_EQ(runs, 3);
}

TEST_F(BiosClock, InterruptsOffHoldTicksUntilTurnedBackOn) {
  int hookRuns = 0;
  const FarPtr old = vector(8);
  setVector(8, makeFarRoutine([&](Regs& r) {
    ++hookRuns;
    farCall(old, r);
  }));
  const bool was = interruptsDisable();
  host.now = tickTime(3);
  EXPECT_EQ(clockTicks(), 0u);
  EXPECT_EQ(hookRuns, 0);
  interruptsRestore(was);
  EXPECT_EQ(hookRuns, 3);
  EXPECT_EQ(clockTicks(), 3u);
}

TEST_F(BiosClock, WaitHundredthsBusyWaitsNineFiftiethsOfATickEach) {
  host.step = 1000;
  // 100 x 9 / 50 = 18.
  waitHundredths(100);  // 18 ticks
  EXPECT_EQ(clockTicks(), 18u);
  EXPECT_LT(host.now, tickTime(19));
}

TEST_F(BiosClock, WaitHundredthsRunsAcrossMidnight) {
  clockInt(0x0100, uint16_t((kTicksPerDay - 5) >> 16), uint16_t(kTicksPerDay - 5));
  host.step = 1000;
  waitHundredths(50);  // 9 ticks
  // The count wraps after five of the nine ticks, so the length is judged by host time.
  EXPECT_GE(host.now, tickTime(9));
  EXPECT_LT(host.now, tickTime(10));
}

}  // namespace
