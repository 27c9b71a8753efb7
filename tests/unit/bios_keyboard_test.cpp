/*
 * Checks the BIOS keyboard from both ends: keystrokes and shift flags are put in through the
 * machine's BIOS and read back through the platform calls, interrupt 16h or the data area. Reading
 * an empty buffer idles the host until a key comes, while peeking polls it once.
 */
#include <gtest/gtest.h>

#include "device_test_support.h"
#include "machine/bios.h"
#include "platform/bios.h"
#include "platform/machine_link.h"

namespace {

using testing_host::FakeHost;

class BiosKeyboard : public ::testing::Test {
 protected:
  BiosKeyboard() : m(machine::MachineConfig{}, &host) { platformAttach(&m); }
  FakeHost host;
  machine::Machine m;
};

TEST_F(BiosKeyboard, ReadGivesCharacterOrScanCodeTimes256) {
  struct Case {
    uint8_t scan, ascii;
    uint16_t read;
  } cases[] = {
      {0x1E, 'a', 'a'},      {0x1C, 0x0D, 0x0D},    {0x48, 0, 0x4800}, {0x4B, 0, 0x4B00},
      {0x4D, 0, 0x4D00},     {0x50, 0, 0x5000},     {0x3B, 0, 0x3B00}, {0x39, ' ', ' '},
  };
  for (const Case& c : cases) m.bios().keyStroke(c.scan, c.ascii);
  for (const Case& c : cases) {
    ASSERT_TRUE(kbdPeek());
    EXPECT_EQ(kbdRead(), c.read) << "scan " << int(c.scan);
  }
  EXPECT_FALSE(kbdPeek());
  EXPECT_TRUE(m.bios().keyBufferEmpty());
}

TEST_F(BiosKeyboard, PeekLeavesTheKeyAndReportsScanAndCharacter) {
  m.bios().keyStroke(0x1E, 'a');
  machine::Regs r;
  r.ax = 0x0100;
  softwareInterrupt(0x16, r);
  EXPECT_FALSE(r.zero());
  // The scan code is in the high byte and the character in the low one, 'a' being 0x61. A clear
  // zero flag means a key is waiting.
  EXPECT_EQ(r.ax, 0x1E61);
  EXPECT_EQ(kbdRead(), 'a');
}

TEST_F(BiosKeyboard, FullBufferDropsFurtherKeys) {
  // Sixteen slots, one always empty to tell full from empty.
  for (int i = 0; i < 20; ++i) m.bios().keyStroke(0x10, uint8_t('A' + i));
  // Of the twenty keys 'A' to 'T', the first fifteen, up to 'O', are kept.
  for (int i = 0; i < 15; ++i) EXPECT_EQ(kbdRead(), 'A' + i);
  EXPECT_FALSE(kbdPeek());
  // The ring keeps working after wrapping round.
  m.bios().keyStroke(0x10, 'z');
  EXPECT_EQ(kbdRead(), 'z');
}

TEST_F(BiosKeyboard, BufferPointersLiveInTheDataArea) {
  // Head and tail are offsets in segment 40h; equal values mean empty. One key fills the word at
  // 0x1E and moves the tail by two, to 0x20.
  EXPECT_EQ(peekWord(0x40, 0x1A), 0x1E);
  EXPECT_EQ(peekWord(0x40, 0x1C), 0x1E);
  m.bios().keyStroke(0x1E, 'a');
  EXPECT_EQ(peekWord(0x40, 0x1E), 0x1E61);
  EXPECT_EQ(peekWord(0x40, 0x1C), 0x20);
}

TEST_F(BiosKeyboard, ReadWaitsThroughIdleUntilAKeyArrives) {
  host.onIdle = [](machine::Machine& mm) {
    // The key arrives on the third idle call, so the read must have idled exactly three times.
    if (static_cast<FakeHost*>(mm.host())->idleCalls == 3) mm.bios().keyStroke(0x01, 0x1B);
  };
  EXPECT_EQ(kbdRead(), 0x1B);
  EXPECT_EQ(host.idleCalls, 3);
  EXPECT_EQ(host.pollCalls, 0);
}

TEST_F(BiosKeyboard, PeekOnAnEmptyBufferPollsOnceWithoutIdling) {
  // A check is no wait: the host may put input in (a script's `poll` step), nothing more.
  EXPECT_FALSE(kbdPeek());
  EXPECT_EQ(host.pollCalls, 1);
  host.onPoll = [](machine::Machine& mm) { mm.bios().keyStroke(0x39, ' '); };
  EXPECT_TRUE(kbdPeek());
  EXPECT_EQ(host.pollCalls, 2);
  // A waiting key means no poll.
  EXPECT_TRUE(kbdPeek());
  EXPECT_EQ(host.pollCalls, 2);
  EXPECT_EQ(host.idleCalls, 0);
  EXPECT_EQ(kbdRead(), ' ');
}

TEST_F(BiosKeyboard, ShiftFlagsReachDataAreaAndServices) {
  m.bios().setShiftFlags(0x0A);  // left Shift + Alt
  EXPECT_EQ(kbdShiftState(), 0x0A);
  EXPECT_EQ(m.bios().shiftFlags(), 0x0A);
  machine::Regs r;
  r.ax = 0x0200;
  softwareInterrupt(0x16, r);
  EXPECT_EQ(r.al(), 0x0A);
  m.bios().setShiftFlags(0x04);
  EXPECT_EQ(kbdShiftState(), 0x04);
}

}  // namespace
