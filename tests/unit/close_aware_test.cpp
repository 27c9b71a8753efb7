// The window's close button through the close-aware multiplex calls: ignored until the
// program enables close, then held until the program acknowledges it; other multiplex
// calls go on to whoever answered them before.
#include <gtest/gtest.h>

#include <memory>

#include "machine/close_aware.h"
#include "machine/machine.h"
#include "platform/close_aware.h"
#include "platform/machine_link.h"

namespace {

struct CloseAwareCalls : ::testing::Test {
  std::unique_ptr<machine::Machine> m;
  CloseAwareCalls() {
    machine::MachineConfig cfg;
    cfg.emsKb = 0;
    m = std::make_unique<machine::Machine>(cfg);
    platformAttach(m.get());
  }
  machine::CloseAware& close() { return m->closeAware(); }
};

TEST_F(CloseAwareCalls, TheButtonIsIgnoredUntilCloseIsEnabled) {
  close().requestClose();
  EXPECT_FALSE(closeRequested());
  closeAwareEnable(true);
  EXPECT_TRUE(close().enabled());
  EXPECT_FALSE(closeRequested());
}

TEST_F(CloseAwareCalls, ARequestStaysUntilAcknowledged) {
  closeAwareEnable(true);
  close().requestClose();
  EXPECT_TRUE(closeRequested());
  EXPECT_TRUE(closeRequested());
  closeAcknowledge();
  EXPECT_FALSE(closeRequested());
  close().requestClose();
  EXPECT_TRUE(closeRequested());
}

TEST_F(CloseAwareCalls, DisablingDropsAPendingRequest) {
  closeAwareEnable(true);
  close().requestClose();
  closeAwareEnable(false);
  EXPECT_FALSE(close().enabled());
  EXPECT_FALSE(close().requested());
  closeAwareEnable(true);
  EXPECT_FALSE(closeRequested());
}

TEST_F(CloseAwareCalls, CancelDropsTheRequestAndOtherFunctionsPassThrough) {
  closeAwareEnable(true);
  close().requestClose();
  machine::Regs r;
  r.ax = 0x168F;
  r.dx = 0x0300;
  m->interrupt(0x2F, r);
  EXPECT_EQ(r.ax, 0);
  EXPECT_FALSE(close().requested());
  r = machine::Regs{};
  r.ax = 0x1234;
  m->interrupt(0x2F, r);
  EXPECT_EQ(r.ax, 0x1234);
}

TEST(CloseAwareChain, CallsOfOtherFunctionsReachTheEarlierHandler) {
  machine::MachineConfig cfg;
  cfg.emsKb = 0;
  machine::Machine m(cfg);
  int earlier = 0;
  // A handler installed before the close-aware one, as a driver loaded first would be.
  const machine::FarAddr first = m.registerNative([&earlier](machine::Regs& r) {
    ++earlier;
    r.bx = 0x4242;
  });
  m.setVector(0x2F, first);
  machine::CloseAware chained(m);
  machine::Regs r;
  r.ax = 0x1680;
  m.interrupt(0x2F, r);
  EXPECT_EQ(earlier, 1);
  EXPECT_EQ(r.bx, 0x4242);
  r.ax = 0x168F;
  r.dx = 0x0100;
  m.interrupt(0x2F, r);
  EXPECT_EQ(earlier, 1);
}

}  // namespace
