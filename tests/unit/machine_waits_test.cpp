#include <gtest/gtest.h>

#include "device_test_support.h"
#include "machine/bios.h"
#include "machine/mouse.h"
#include "platform/dos.h"
#include "platform/machine_link.h"

namespace {

using testing_host::FakeHost;
using testing_host::intCall;

class MachineWaits : public ::testing::Test {
 protected:
  MachineWaits() : m(machine::MachineConfig{}, &host) { platformAttach(&m); }
  FakeHost host;
  machine::Machine m;
};

// Which calls are waits (the host may feed input and let time pass) and which are polls
// (the program goes on working; the host may only feed input).
TEST_F(MachineWaits, OnlyTheIdleCallsWaitAndStatusReadsPoll) {
  struct Case {
    const char* what;
    uint8_t vector;
    uint16_t ax;
    int idles, polls;
    uint16_t axAfter;
  };
  const Case cases[] = {
      {"release time slice", 0x2F, 0x1680, 1, 0, 0x1600},
      {"DOS idle interrupt", 0x28, 0x0000, 1, 0, 0x0000},
      {"another multiplex call finds nobody", 0x2F, 0x1600, 0, 0, 0x1600},
      {"XMS installation check finds nobody", 0x2F, 0x4300, 0, 0, 0x4300},
      {"keyboard status", 0x16, 0x0100, 0, 1, 0x0100},
      {"enhanced keyboard status", 0x16, 0x1100, 0, 1, 0x1100},
      {"shift flags", 0x16, 0x0200, 0, 0, 0x0200},
      {"clock ticks", 0x1A, 0x0000, 0, 0, 0x0000},
  };
  for (const Case& c : cases) {
    host.idleCalls = host.pollCalls = 0;
    const machine::Regs r = intCall(c.vector, c.ax);
    EXPECT_EQ(host.idleCalls, c.idles) << c.what;
    EXPECT_EQ(host.pollCalls, c.polls) << c.what;
    EXPECT_EQ(r.ax, c.axAfter) << c.what;
  }
}

TEST_F(MachineWaits, AMouseStatusReadPollsAndSeesWhatThePollBrought) {
  intCall(0x33, 0x0000);
  host.onPoll = [](machine::Machine& mm) { mm.mouse().hostButtons(2); };
  const machine::Regs r = intCall(0x33, 0x0003);
  EXPECT_EQ(host.pollCalls, 1);
  EXPECT_EQ(host.idleCalls, 0);
  EXPECT_EQ(r.bx, 2);
}

TEST_F(MachineWaits, AnIdleCallRunsWithInterruptsOnAndDeliversDueTicks) {
  // The tick count moves only through the timer interrupt, which needs interrupts on;
  // the service itself runs with them off, as every INT handler does.
  host.onIdle = [](machine::Machine& mm) {
    static_cast<FakeHost*>(mm.host())->now = testing_host::tickTime(3);
    EXPECT_TRUE(mm.interruptsEnabled());
  };
  releaseTimeSlice();
  EXPECT_EQ(peekWord(0x40, 0x6C), 3);
  EXPECT_EQ(host.idleCalls, 1);
}

TEST_F(MachineWaits, AProgramHookOnTheIdleInterruptChainsToTheWait) {
  // A resident program hooks 28h and chains on: the wait still happens.
  const FarPtr old = dosGetVector(0x28);
  int hookCalls = 0;
  dosSetVector(0x28, makeFarRoutine([&](Regs& r) {
                 ++hookCalls;
                 farCall(old, r);
               }));
  Regs r;
  softwareInterrupt(0x28, r);
  EXPECT_EQ(hookCalls, 1);
  EXPECT_EQ(host.idleCalls, 1);
}

}  // namespace
