// The event queue and the mouse handler: what the handler posts, what the queue keeps when
// it overflows, and how each way of taking events chooses among them.
#include <vector>

#include "platform/bios.h"
#include "unit/input_test_support.h"

namespace inputtest {
namespace {

struct Input : InputRig {
  Input() { start(7); }  // k: VGA 640 x 480, 16 colours

  // Takes events of the mask until none is left; events outside the mask stay queued for a later
  // call.
  std::vector<InputEvent> drain(int mask = kMaskAll) {
    std::vector<InputEvent> out;
    InputEvent e;
    while (getEvent(mask, e) != EV_NONE) out.push_back(e);
    return out;
  }
};

TEST_F(Input, StartsAtTheCentreWithNothingQueued) {
  InputEvent e;
  EXPECT_TRUE(inputActive());
  EXPECT_EQ(getEvent(kMaskAll, e), EV_NONE);
  // An empty queue still fills in the event: type EV_NONE, with the current place and held
  // buttons. The centre of 640 x 480 is (320, 240).
  EXPECT_EQ(e.type, EV_NONE);
  EXPECT_EQ(e.x, 320);
  EXPECT_EQ(e.y, 240);
  EXPECT_EQ(e.held, 0);
}

TEST_F(Input, TheDriverReportsTheHostPixelAsThePointerPosition) {
  for (const auto& [x, y] : {std::pair{0, 0}, {639, 479}, {1, 2}, {333, 111}}) {
    move(x, y);
    // -1 is none of the expected values, so an output that is never written fails the test.
    int16_t px = -1, py = -1;
    pointerPosition(px, py);
    EXPECT_EQ(px, x);
    EXPECT_EQ(py, y);
  }
}

TEST_F(Input, ButtonChangesArePostedWithPlaceHeldFlagsAndModifiers) {
  move(10, 20);
  shiftFlags(0x02 | 0x08);  // left Shift, Alt
  press(kLeft);
  shiftFlags(0x04);  // Ctrl
  move(30, 40);
  press(kRight);
  release(kLeft);
  // Cleared before the queue is read, so the modifiers checked below must have been stored when
  // each event was posted.
  shiftFlags(0);
  const std::vector<InputEvent> got = drain();
  ASSERT_EQ(got.size(), 3u);
  // value is the button that changed, while held is the state after the change: the left release
  // therefore carries HELD_RIGHT only.
  const InputEvent want[] = {
      {EV_BUTTON_DOWN, BUTTON_LEFT, 10, 20, HELD_LEFT, MOD_SHIFT | MOD_ALT},
      {EV_BUTTON_DOWN, BUTTON_RIGHT, 30, 40, HELD_LEFT | HELD_RIGHT, MOD_CTRL},
      {EV_BUTTON_UP, BUTTON_LEFT, 30, 40, HELD_RIGHT, MOD_CTRL},
  };
  for (size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i].type, want[i].type);
    EXPECT_EQ(got[i].value, want[i].value);
    EXPECT_EQ(got[i].x, want[i].x);
    EXPECT_EQ(got[i].y, want[i].y);
    EXPECT_EQ(got[i].held, want[i].held);
    EXPECT_EQ(got[i].modifiers, want[i].modifiers);
  }
}

TEST_F(Input, MovesAloneAndRepeatedStatesPostNothing) {
  move(5, 5);
  move(6, 7);
  // 48 and 56 are the 6 and 7 of the last move times 8, so this call repeats both the place and
  // the button state.
  mouseEventHandler(0x01, 0, 48, 56);  // a move with the buttons as they were
  EXPECT_TRUE(drain().empty());
}

TEST_F(Input, TwentyOneButtonChangesLeaveTheLastTwenty) {
  // Each change gets its own x, which identifies it after the overflow. Odd numbers press and even
  // ones release, so every call is a real change.
  for (int i = 1; i <= 21; ++i) {
    move(i, 0);
    (i % 2) ? press(kLeft) : release(kLeft);
  }
  const std::vector<InputEvent> got = drain();
  ASSERT_EQ(got.size(), size_t(kEventQueueSize));
  for (int k = 0; k < kEventQueueSize; ++k) {
    // Entry 0 is change 2, a release at x 2, and entry 19 is change 21, a press at x 21.
    const int change = k + 2;  // the first change was dropped
    EXPECT_EQ(got[k].x, change) << k;
    EXPECT_EQ(got[k].type, change % 2 ? EV_BUTTON_DOWN : EV_BUTTON_UP) << k;
  }
}

// The key is typed first, so taking button events has to pass over it without losing it or letting
// it block them.
TEST_F(Input, AKeyStaysQueuedWhileOnlyMouseEventsAreTaken) {
  typeKey('a', 0x1E);
  press(kLeft);
  release(kLeft);
  InputEvent e;
  EXPECT_EQ(getEvent(kMaskButtons, e), EV_BUTTON_DOWN);
  EXPECT_EQ(getEvent(kMaskButtons, e), EV_BUTTON_UP);
  EXPECT_EQ(getEvent(kMaskButtons, e), EV_NONE);
  ASSERT_EQ(getEvent(kMaskKeys, e), EV_KEY);
  EXPECT_EQ(e.value, 'a');
}

TEST_F(Input, KeysComeFromTheBiosBufferInOrderWithScanCodesForSpecialKeys) {
  typeKey('x', 0x2D);
  typeKey(0, 0x48);  // Up
  const std::vector<InputEvent> got = drain(kMaskKeys);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].value, 'x');
  // A key without a character reports its scan code in the high byte: 0x48 becomes 0x4800.
  EXPECT_EQ(uint16_t(got[1].value), 0x4800);
  EXPECT_FALSE(kbdPeek());
}

TEST_F(Input, SpaceTakesTheKeysBeforeItAndLeavesTheRest) {
  EXPECT_FALSE(spacePressed());
  typeKey('a', 0x1E);
  press(kLeft);
  typeKey(' ', 0x39);
  typeKey('b', 0x30);
  // Takes 'a' and the space itself. The mouse press between them and the 'b' after them must
  // survive, in that order.
  EXPECT_TRUE(spacePressed());
  const std::vector<InputEvent> got = drain();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].type, EV_BUTTON_DOWN);
  EXPECT_EQ(got[1].value, 'b');
  EXPECT_FALSE(spacePressed());
}

TEST_F(Input, WaitingForTheButtonsTakesEventsUntilBothAreUp) {
  press(kLeft);
  press(kRight);
  release(kRight);
  release(kLeft);
  typeKey('k', 0x25);
  press(kLeft);  // after the release: stays
  // The left button is down again by now, so the wait has to go by the held flags of the events it
  // takes. It stops at the left release, the first event with both buttons up.
  waitButtonsReleased();
  // The key reached the queue with the first take, behind the mouse events then queued.
  const std::vector<InputEvent> got = drain();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].type, EV_BUTTON_DOWN);
  EXPECT_EQ(got[1].type, EV_KEY);
}

TEST_F(Input, WaitingForAClickAnswersTheReleasePlaceOrMinusOneForAKey) {
  move(50, 60);
  press(kLeft);
  move(70, 80);
  release(kLeft);
  int16_t x = 0, y = 0;
  // The press at (50, 60) is taken on the way; the answer is where the button came up.
  waitClickOrKey(x, y);
  EXPECT_EQ(x, 70);
  EXPECT_EQ(y, 80);
  typeKey('z', 0x2C);
  waitClickOrKey(x, y);
  EXPECT_EQ(x, -1);
  EXPECT_EQ(y, -1);
}

TEST_F(Input, WaitEventAnswersOnlyAnEventOfTheMask) {
  typeKey('a', 0x1E);
  press(kRight);
  InputEvent e;
  // The older key is not in the mask and is kept for the next call. Both events are queued
  // beforehand, so neither call depends on later input.
  EXPECT_EQ(waitEvent(kMaskButtons, e), EV_BUTTON_DOWN);
  EXPECT_EQ(e.value, BUTTON_RIGHT);
  EXPECT_EQ(waitEvent(kMaskAll, e), EV_KEY);
}

TEST_F(Input, PostedEventsCarryThePlaceAndFlagsOfTheirTime) {
  move(9, 8);
  press(kLeft);
  // Removes the press, so the posted key is the next event while the button is still held.
  drain();
  postEvent(EV_KEY, 'q');
  InputEvent e;
  ASSERT_EQ(getEvent(kMaskAll, e), EV_KEY);
  EXPECT_EQ(e.x, 9);
  EXPECT_EQ(e.held, HELD_LEFT);
  EXPECT_EQ(heldButtons(), HELD_LEFT);
}

TEST_F(Input, AfterTheStopTheHandlerIsGoneAndNothingIsPosted) {
  inputStop();
  EXPECT_FALSE(inputActive());
  press(kLeft);
  // A direct call, so the result does not rest on the driver alone: the handler itself must post
  // nothing after the stop.
  mouseEventHandler(0x02, 1, 0, 0);
  EXPECT_TRUE(drain().empty());
}

}  // namespace
}  // namespace inputtest
