/*
 * Feeds host mouse moves and button changes to the machine and checks what a program gets back,
 * both from INT 33h calls and through an installed handler. A host event changes the driver's
 * position and buttons at once, but the handler is called only at a safe point with interrupts on.
 * So the handler tests set the ranges, install a handler, feed events, reach a safe point and then
 * compare the recorded calls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "device_test_support.h"
#include "machine/machine.h"
#include "machine/mouse.h"
#include "platform/machine_link.h"
#include "platform/mouse.h"

namespace {

// Mask bits are 0x01 moved, 0x02 and 0x04 left button pressed and released, 0x08 and 0x10 the same
// for the right. Equality lets whole lists of calls be compared.
struct Call {
  uint16_t mask, buttons;
  int16_t x, y;
  friend bool operator==(const Call&, const Call&) = default;
};

class Mouse : public ::testing::Test {
 protected:
  Mouse() { platformAttach(&m); }

  // The program's own set-up for a screen of w x h pixels.
  void setUpScreen(int w, int h) {
    // The reset has to come first, as it puts the driver's own ranges and position back.
    ASSERT_NE(mouseReset(), 0);
    // The range ends at 8 times the last pixel: 640 wide gives 639 * 8 = 5112, so one pixel is
    // exactly 8 units.
    mouseSetRangeX(0, int16_t(w * 8 - 8));
    mouseSetRangeY(0, int16_t(h * 8 - 8));
  }

  void record(uint16_t mask) {
    mouseSetHandler(mask, [this](uint16_t ev, uint16_t buttons, int16_t x, int16_t y) {
      calls.push_back(Call{ev, buttons, x, y});
    });
  }

  machine::Regs position() { return testing_host::intCall(0x33, 0x03); }

  machine::Machine m;
  std::vector<Call> calls;
};

TEST_F(Mouse, HostPixelMapsExactlyOntoEightTimesThePixel) {
  struct Size {
    int w, h;
  } sizes[] = {{320, 200}, {640, 350}, {640, 480}, {800, 600}, {1024, 768}, {720, 348}};
  for (const Size s : sizes) {
    setUpScreen(s.w, s.h);
    for (int px : {0, 1, 7, s.w / 3, s.w / 2, s.w - 2, s.w - 1}) {
      // Scales y along with x, so the last column meets the last row: 639 gives 479 on 640 x 480.
      const int py = px * (s.h - 1) / (s.w - 1);
      m.mouse().hostMove(px, py, s.w, s.h);
      const machine::Regs r = position();
      ASSERT_EQ(int16_t(r.cx), px * 8) << s.w << "x" << s.h;
      ASSERT_EQ(int16_t(r.dx), py * 8) << s.w << "x" << s.h;
    }
  }
}

TEST_F(Mouse, PositionsOutsideTheDisplayClampToTheRange) {
  setUpScreen(640, 480);
  m.mouse().hostMove(-5, 900, 640, 480);
  EXPECT_EQ(position().cx, 0);
  EXPECT_EQ(position().dx, 479 * 8);
}

TEST_F(Mouse, RangesMapProportionallyAndSetPositionClamps) {
  ASSERT_NE(mouseReset(), 0);
  mouseSetRangeX(100, 300);
  mouseSetRangeY(-50, 50);
  // Pixel 50 of 0..100 is half way, so 100 + 200 / 2 = 200; pixel 100 of 0..200 gives -50 + 50 =
  // 0.
  m.mouse().hostMove(50, 100, 101, 201);
  EXPECT_EQ(int16_t(position().cx), 200);
  EXPECT_EQ(int16_t(position().dx), 0);
  mouseSetPosition(1000, -1000);
  EXPECT_EQ(int16_t(position().cx), 300);
  EXPECT_EQ(int16_t(position().dx), -50);
  // A range given the wrong way round is taken the right way round.
  mouseSetRangeX(40, 20);
  // The range is now 20..40, and the pointer, left at 300, is pulled in to 40 without any move.
  EXPECT_EQ(int16_t(position().cx), 40);
}

TEST_F(Mouse, ResetAnswersPresenceAndTwoButtons) {
  machine::Regs r;
  softwareInterrupt(0x33, r);
  EXPECT_EQ(r.ax, 0xFFFF);
  EXPECT_EQ(r.bx, 2);
}

TEST_F(Mouse, HandlerGetsEachChangeWithItsConditionBits) {
  setUpScreen(640, 480);
  record(0xFFFF);
  m.mouse().hostMove(10, 20, 640, 480);
  m.mouse().hostButtons(1);
  m.mouse().hostButtons(3);
  m.mouse().hostMove(11, 20, 640, 480);
  m.mouse().hostButtons(0);
  m.safePoint();
  // Letting go of both buttons in one host event makes one call with both release bits, 0x04 +
  // 0x10.
  const std::vector<Call> expected = {
      {0x01, 0, 80, 160}, {0x02, 1, 80, 160}, {0x08, 3, 80, 160},
      {0x01, 3, 88, 160}, {0x14, 0, 88, 160},
  };
  EXPECT_EQ(calls, expected);
  calls.clear();
  m.safePoint();
  EXPECT_TRUE(calls.empty()) << "each event is delivered once";
}

TEST_F(Mouse, HandlerMaskSelectsConditions) {
  setUpScreen(640, 480);
  record(0x02 | 0x04);  // left button only
  m.mouse().hostMove(10, 20, 640, 480);
  m.mouse().hostButtons(2);
  m.mouse().hostButtons(0);
  m.mouse().hostButtons(1);
  m.mouse().hostMove(30, 20, 640, 480);
  m.mouse().hostButtons(0);
  m.safePoint();
  // Masked events make no call, yet the driver still follows them: the release reports x = 30 * 8
  // = 240 from a move the handler never got.
  const std::vector<Call> expected = {{0x02, 1, 80, 160}, {0x04, 0, 240, 160}};
  EXPECT_EQ(calls, expected);
}

TEST_F(Mouse, MaskZeroRemovesTheHandler) {
  setUpScreen(640, 480);
  record(0xFFFF);
  mouseSetHandler(0, nullptr);
  m.mouse().hostButtons(1);
  m.safePoint();
  EXPECT_TRUE(calls.empty());
}

TEST_F(Mouse, ConsecutiveMovesReachTheHandlerAsOne) {
  setUpScreen(640, 480);
  record(0xFFFF);
  for (int x = 0; x < 50; ++x) m.mouse().hostMove(x, 5, 640, 480);
  m.mouse().hostButtons(1);
  m.mouse().hostMove(60, 5, 640, 480);
  m.mouse().hostMove(70, 6, 640, 480);
  m.safePoint();
  // A button change ends a run of moves: the first 50 merge into the last, at 49 * 8 = 392, and
  // the press keeps that position although later moves were queued before delivery.
  const std::vector<Call> expected = {{0x01, 0, 49 * 8, 40}, {0x02, 1, 49 * 8, 40}, {0x01, 1, 560, 48}};
  EXPECT_EQ(calls, expected);
}

TEST_F(Mouse, InterruptsOffHoldHandlerCallsUntilTurnedBackOn) {
  setUpScreen(640, 480);
  record(0xFFFF);
  const bool was = interruptsDisable();
  m.mouse().hostButtons(1);
  m.safePoint();
  machine::Regs r;
  r.ax = 0x03;
  softwareInterrupt(0x33, r);  // a service call is a safe point too
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(r.bx, 1) << "the driver itself knows at once";
  // Turning interrupts back on delivers the held call by itself; no further safe point is needed.
  interruptsRestore(was);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].mask, 0x02);
}

TEST_F(Mouse, HandlerRunsWithInterruptsOff) {
  setUpScreen(640, 480);
  // Starts as true so that a handler that is never called fails the test too.
  bool enabledInside = true;
  mouseSetHandler(0xFFFF, [&](uint16_t, uint16_t, int16_t, int16_t) {
    enabledInside = m.interruptsEnabled();
  });
  m.mouse().hostButtons(1);
  m.safePoint();
  EXPECT_FALSE(enabledInside);
  EXPECT_TRUE(m.interruptsEnabled());
}

TEST_F(Mouse, MickeysFollowTheRatio) {
  setUpScreen(640, 480);
  mouseSetMickeyRatio(8, 16);
  std::vector<machine::Regs> seen;
  // Installed through the raw service because the mickey counts arrive in SI and DI, which the
  // mouseSetHandler callback does not pass on.
  const FarPtr handler = makeFarRoutine([&](Regs& r) { seen.push_back(r); });
  machine::Regs set;
  set.ax = 0x0C;
  set.cx = 0x01;
  set.es = handler.seg;
  set.dx = handler.off;
  softwareInterrupt(0x33, set);
  m.mouse().hostMove(3, 2, 640, 480);  // from the centre it was reset to
  m.safePoint();
  ASSERT_EQ(seen.size(), 1u);
  machine::Regs where = position();
  EXPECT_EQ(where.cx, 24);
  // Reset put the pointer at the centre of 0..639 x 0..199; mickeys are positions x ratio / 8.
  EXPECT_EQ(int16_t(seen[0].si), 24 - 319);
  // With ratio 8 x counts one to one, 24 - 319 = -295; with ratio 16 y counts double, (16 - 99) *
  // 2 = -166.
  EXPECT_EQ(int16_t(seen[0].di), (16 - 99) * 2);
}

TEST_F(Mouse, SwapHandlerAnswersThePreviousOne) {
  setUpScreen(640, 480);
  record(0x02);
  machine::Regs r;
  r.ax = 0x14;
  r.cx = 0x04;
  r.es = 0x1234;
  r.dx = 0x5678;
  softwareInterrupt(0x33, r);
  EXPECT_EQ(r.cx, 0x02);
  EXPECT_EQ(r.es, 0xF100);
  machine::Regs back = r;
  // The copy still holds the mask and address just answered, so the second swap puts the recording
  // handler back. The made-up address 1234:5678 is gone again before any event could call it.
  back.ax = 0x14;
  softwareInterrupt(0x33, back);
  EXPECT_EQ(back.cx, 0x04);
  EXPECT_EQ(back.es, 0x1234);
  EXPECT_EQ(back.dx, 0x5678);
  m.mouse().hostButtons(1);
  m.safePoint();
  EXPECT_EQ(calls.size(), 1u);
}

TEST(MouseAbsent, ResetAnswersZeroAndNothingReachesAHandler) {
  machine::MachineConfig config;
  config.mousePresent = false;
  machine::Machine m(config);
  platformAttach(&m);
  EXPECT_EQ(mouseReset(), 0);
  int calls = 0;
  mouseSetHandler(0xFFFF, [&](uint16_t, uint16_t, int16_t, int16_t) { ++calls; });
  m.mouse().hostMove(10, 10, 640, 480);
  m.mouse().hostButtons(1);
  m.safePoint();
  EXPECT_EQ(calls, 0);
  machine::Regs r;
  r.ax = 0x03;
  // A marker value: if nothing serves the interrupt, it must come back unchanged.
  r.bx = 0x7777;
  softwareInterrupt(0x33, r);
  EXPECT_EQ(r.bx, 0x7777) << "no driver answers";
}

}  // namespace
