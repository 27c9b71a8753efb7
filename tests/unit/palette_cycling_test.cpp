// Colour cycling: the tick's accumulator, rate and direction on cyclePalette alone; the
// entries the tick hands back to the hardware; cycling on the machine's DAC and EGA
// registers through the timer vector, chained to the BIOS, and the exact colours back when
// it stops; suspend and resume nesting, and Tab while suspended.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "display/colour_cycling.h"
#include "display/cycle_ranges.h"
#include "display/palette_commands.h"
#include "display/palette_kinds.h"
#include "display/palette_slots.h"
#include "input/commands.h"
#include "input/key_table.h"
#include "input/menu_marks.h"
#include "input/menu_records.h"
#include "platform/dos.h"
#include "shell/commands_install.h"
#include "shell/fatal_cleanup.h"
#include "unit/palette_test_support.h"

namespace {
using namespace palettetest;

constexpr uint8_t kTimerVector = 0x08;


void resetCycling() {
  cycleState = CycleState{};
  paletteState = PaletteState{};
  paletteHooks = PaletteHooks{};
  paletteSlotsDelete();
}

// cyclePalette entries 0..n-1 hold their own index, so a rotation shows as moved indexes.
std::vector<uint32_t> identityForms(int n) {
  for (int i = 0; i < PALETTE_SIZE; ++i) cycleState.cyclePalette[i] = uint32_t(i);
  std::vector<uint32_t> v(static_cast<size_t>(n));
  std::iota(v.begin(), v.end(), 0u);
  return v;
}

std::vector<uint32_t> forms(int n) {
  return std::vector<uint32_t>(cycleState.cyclePalette, cycleState.cyclePalette + n);
}

struct TickCase {
  const char* name;
  CycleRange r;
  int ticks;
  int steps;  // rotations expected over the ticks
  int phase;  // the accumulator after them
};

TEST(ColourCycling, TickStepsWhenThePhasePassesAStep) {
  const TickCase cases[] = {
      {"fastest", cycleRange(2, 5, 16384), 6, 6, 0},
      {"half", cycleRange(2, 5, 8192), 6, 3, 0},
      {"quarter", cycleRange(2, 5, 4096), 7, 1, 12288},
      {"three quarters", cycleRange(2, 5, 12288), 4, 3, 0},
      {"8193, a file's 2458", cycleRange(2, 5, 8193), 4, 2, 4},
      {"above the fastest", cycleRange(2, 5, 30000), 5, 5, 16383},
      {"rate 0", cycleRange(2, 5, 0), 9, 0, 0},
      {"5..5 at the fastest", cycleRange(5, 5, 16384), 9, 0, 0},
      {"low above high", cycleRange(6, 2, 16384), 3, 0, 0},
  };
  for (const TickCase& c : cases) {
    SCOPED_TRACE(c.name);
    resetCycling();
    paletteState.cycleRanges[3] = c.r;
    std::vector<uint32_t> expected = identityForms(8);
    for (int t = 0; t < c.ticks; ++t) cycleTick();
    const int low = std::min(c.r.low, c.r.high), high = std::max(c.r.low, c.r.high);
    if (c.r.low < c.r.high) {
      for (int s = 0; s < c.steps; ++s) {
        std::rotate(expected.begin() + low, expected.begin() + high, expected.begin() + high + 1);
      }
    }
    EXPECT_EQ(forms(8), expected);
    EXPECT_EQ(paletteState.cycleRanges[3].phase, c.phase);
  }
  resetCycling();
}

TEST(ColourCycling, ForwardAndReverseSteps) {
  resetCycling();
  paletteState.cycleRanges[0] = cycleRange(1, 4, 16384);
  paletteState.cycleRanges[1] = cycleRange(6, 9, 16384, CRF_REVERSE);
  identityForms(11);
  cycleTick();
  // Forward: 1..3 move up, 4 comes round to 1. Reverse: 7..9 move down, 6 goes to 9.
  EXPECT_EQ(forms(11), (std::vector<uint32_t>{0, 4, 1, 2, 3, 5, 7, 8, 9, 6, 10}));
  cycleTick();
  EXPECT_EQ(forms(11), (std::vector<uint32_t>{0, 3, 4, 1, 2, 5, 8, 9, 6, 7, 10}));
  resetCycling();
}

struct Reload {
  int lowest, highest;
  friend bool operator==(const Reload&, const Reload&) = default;
};
std::vector<Reload> reloads;

void recordReload(const uint32_t*, int lowest, int highest) { reloads.push_back({lowest, highest}); }
constexpr PaletteKindOps kRecordingKind{nullptr, nullptr, nullptr, recordReload};

// The hardware gets the entries from the lowest rotated range's low to the highest one's
// high, and nothing on a tick that rotates nothing.
TEST(ColourCycling, TickReloadsFromTheLowestToTheHighestRotated) {
  resetCycling();
  cycleState.kind = &kRecordingKind;
  paletteState.cycleRanges[0] = cycleRange(20, 30, 8192);
  paletteState.cycleRanges[5] = cycleRange(3, 6, 16384);
  paletteState.cycleRanges[9] = cycleRange(40, 50, 0);
  reloads.clear();
  cycleTick();
  cycleTick();
  EXPECT_EQ(reloads, (std::vector<Reload>{{3, 6}, {3, 30}}));
  paletteState.cycleRanges[5].rate = 0;
  reloads.clear();
  cycleTick();
  cycleTick();
  EXPECT_EQ(reloads, (std::vector<Reload>{{20, 30}}));
  resetCycling();
}

struct CyclingMachine : PaletteMachine {
  PaletteEntry document[PALETTE_SIZE] = {};

  // A format ready to cycle, as start-up leaves it, with interrupts off so that ticks come
  // only when the test raises them.
  void startCycling(const char* video, int format, int kind) {
    resetCycling();
    start(video, format, kind);
    paletteAttach(document);
    paletteSlotsCreate(document);
    cycleInit();
    paletteInstallDefault(document);
    interruptsDisable();
  }
  ~CyclingMachine() override { resetCycling(); }

  void timerInterrupt() {
    Regs regs;
    softwareInterrupt(kTimerVector, regs);
  }
  uint32_t biosTicks() { return uint32_t(peekWord(0x40, 0x6E)) << 16 | peekWord(0x40, 0x6C); }
  std::vector<PaletteEntry> dacEntries(int count) {
    std::vector<PaletteEntry> v;
    for (int i = 0; i < count; ++i) v.push_back(dac(i));
    return v;
  }
  std::vector<uint8_t> attributes() {
    std::vector<uint8_t> v;
    for (uint8_t i = 0; i < 16; ++i) v.push_back(attribute(i));
    return v;
  }
};

struct DacCyclingCase {
  int format;
  int low, high;
};

TEST_F(CyclingMachine, DacRotatesOnTimerTicksAndStoppingPutsTheColoursBack) {
  for (const DacCyclingCase& c : {DacCyclingCase{FMT_VGA_640x480, 1, 4},
                                  DacCyclingCase{FMT_MCGA_256, 16, 31}}) {
    SCOPED_TRACE(c.format);
    startCycling("vga", c.format, PALETTE_VGA);
    const int count = pixelLayout.colourCount;
    const std::vector<PaletteEntry> colours = someColours(PALETTE_SIZE);
    paletteApply(colours.data());
    CycleRange ranges[CYCLE_RANGE_COUNT] = {};
    ranges[0] = cycleRange(c.low, c.high, 16384);
    ranges[1] = cycleRange(c.high + 2, c.high + 2, 16384);  // never rotates
    cycleRangesSet(ranges);
    const std::vector<PaletteEntry> before = dacEntries(count);
    const std::vector<PaletteEntry> hardwareBefore(paletteState.hardwarePalette,
                                                   paletteState.hardwarePalette + count);
    const FarPtr biosTimer = dosGetVector(kTimerVector);

    cycleToggle();
    ASSERT_TRUE(cycleIsOn());
    EXPECT_NE(dosGetVector(kTimerVector), biosTimer);
    std::vector<PaletteEntry> expected = before;
    for (int t = 1; t <= 3; ++t) {
      const uint32_t ticksBefore = biosTicks();
      timerInterrupt();
      EXPECT_EQ(biosTicks(), ticksBefore + 1) << "chained to the BIOS";
      std::rotate(expected.begin() + c.low, expected.begin() + c.high, expected.begin() + c.high + 1);
      EXPECT_EQ(dacEntries(count), expected) << "tick " << t;
    }
    EXPECT_EQ(std::vector<PaletteEntry>(paletteState.hardwarePalette, paletteState.hardwarePalette + count),
              hardwareBefore);

    cycleToggle();
    EXPECT_FALSE(cycleIsOn());
    EXPECT_EQ(dosGetVector(kTimerVector), biosTimer);
    EXPECT_EQ(dacEntries(count), before);
    timerInterrupt();
    EXPECT_EQ(dacEntries(count), before);
  }
}

struct EgaCyclingCase {
  int format;
  int kind;
};

TEST_F(CyclingMachine, EgaRegistersRotateAndComeBack) {
  for (const EgaCyclingCase& c : {EgaCyclingCase{FMT_EGA_640x350, PALETTE_EGA_64},
                                  EgaCyclingCase{FMT_EGA_640x200, PALETTE_EGA_16}}) {
    SCOPED_TRACE(c.format);
    startCycling("ega", c.format, c.kind);
    CycleRange ranges[CYCLE_RANGE_COUNT] = {};
    ranges[0] = cycleRange(9, 12, 16384, CRF_REVERSE);
    cycleRangesSet(ranges);
    const std::vector<uint8_t> before = attributes();
    cycleStart();
    timerInterrupt();
    std::vector<uint8_t> expected = before;
    std::rotate(expected.begin() + 9, expected.begin() + 10, expected.begin() + 13);
    EXPECT_EQ(attributes(), expected);
    cycleStop();
    EXPECT_EQ(attributes(), before);
  }
}

struct NoCyclingCase {
  const char* video;
  int format;
  int kind;
};

// The 2-colour MCGA mode cannot cycle, nor can a kind without cycling operations.
TEST_F(CyclingMachine, FormatsWithoutCyclingLeaveTheTimerAlone) {
  const NoCyclingCase cases[] = {
      {"vga", FMT_MCGA_2, PALETTE_VGA},
      {"vga", FMT_VGA_640x480, PALETTE_NONE},
  };
  for (const NoCyclingCase& c : cases) {
    SCOPED_TRACE(c.format);
    startCycling(c.video, c.format, c.kind);
    const FarPtr biosTimer = dosGetVector(kTimerVector);
    cycleToggle();
    EXPECT_FALSE(cycleIsOn());
    EXPECT_EQ(dosGetVector(kTimerVector), biosTimer);
  }
}

// Starting again after a stop begins from the colours in force, with every phase cleared.
TEST_F(CyclingMachine, StartClearsThePhases) {
  startCycling("vga", FMT_VGA_640x480, PALETTE_VGA);
  CycleRange ranges[CYCLE_RANGE_COUNT] = {};
  ranges[0] = cycleRange(1, 3, 8192);
  ranges[0].phase = 12000;  // as a file may carry it
  cycleRangesSet(ranges);
  const std::vector<PaletteEntry> before = dacEntries(16);
  cycleStart();
  timerInterrupt();
  EXPECT_EQ(dacEntries(16), before);
  EXPECT_EQ(paletteState.cycleRanges[0].phase, 8192);
  cycleStop();
}

TEST_F(CyclingMachine, SuspendsNestAndTabWhileSuspendedChangesTheWish) {
  startCycling("vga", FMT_VGA_640x480, PALETTE_VGA);
  const FarPtr biosTimer = dosGetVector(kTimerVector);
  auto hooked = [&] { return dosGetVector(kTimerVector) != biosTimer; };

  cycleStart();
  cycleSuspend();
  EXPECT_FALSE(hooked());
  cycleSuspend();
  cycleResume();
  EXPECT_FALSE(hooked()) << "the inner resume does not start";
  EXPECT_TRUE(cycleIsOn());
  cycleResume();
  EXPECT_TRUE(hooked());
  EXPECT_TRUE(cycleState.on);

  cycleSuspend();
  cycleToggle();
  EXPECT_FALSE(cycleIsOn());
  cycleResume();
  EXPECT_FALSE(hooked());

  cycleSuspend();
  cycleToggle();
  EXPECT_TRUE(cycleIsOn());
  cycleResume();
  EXPECT_TRUE(hooked());

  // A resume without a suspend, and a stop during a suspension, leave nothing to resume.
  cycleResume();
  EXPECT_TRUE(hooked());
  cycleSuspend();
  cycleStop();
  EXPECT_FALSE(cycleIsOn());
  cycleResume();
  EXPECT_FALSE(hooked());
}

// A palette change while cycling runs: cycling goes on from the new colours, and stopping
// shows them, not the ones in force when cycling started.
TEST_F(CyclingMachine, ApplyingWhileCyclingStartsFromTheNewColours) {
  startCycling("vga", FMT_VGA_640x480, PALETTE_VGA);
  CycleRange ranges[CYCLE_RANGE_COUNT] = {};
  ranges[0] = cycleRange(1, 4, 16384);
  cycleRangesSet(ranges);
  cycleStart();
  timerInterrupt();
  const std::vector<PaletteEntry> colours = someColours(PALETTE_SIZE);
  paletteApply(colours.data());
  EXPECT_TRUE(cycleState.on);
  const std::vector<PaletteEntry> applied = dacEntries(16);
  for (int i = 0; i < 15; ++i) EXPECT_EQ(applied[size_t(i)], sixBit(colours[size_t(i)])) << i;
  timerInterrupt();
  EXPECT_NE(dacEntries(16), applied);
  cycleStop();
  EXPECT_EQ(dacEntries(16), applied);
}

// The fatal exit only gives the timer back.
TEST_F(CyclingMachine, ReleasingTheTimerUnhooksOnly) {
  startCycling("vga", FMT_VGA_640x480, PALETTE_VGA);
  CycleRange ranges[CYCLE_RANGE_COUNT] = {};
  ranges[0] = cycleRange(1, 4, 16384);
  cycleRangesSet(ranges);
  const FarPtr biosTimer = dosGetVector(kTimerVector);
  cycleStart();
  timerInterrupt();
  const std::vector<PaletteEntry> rotated = dacEntries(16);
  cycleReleaseTimer();
  EXPECT_EQ(dosGetVector(kTimerVector), biosTimer);
  EXPECT_EQ(dacEntries(16), rotated);
  cycleReleaseTimer();
  EXPECT_EQ(dosGetVector(kTimerVector), biosTimer);
}

// The fatal exit's clean-up gives the timer back before the text screen returns.
TEST_F(CyclingMachine, FatalCleanUpUnhooksTheTimer) {
  startCycling("vga", FMT_VGA_640x480, PALETTE_VGA);
  const FarPtr biosTimer = dosGetVector(kTimerVector);
  cycleStart();
  ASSERT_NE(dosGetVector(kTimerVector), biosTimer);
  shellFatalCleanup();
  EXPECT_EQ(dosGetVector(kTimerVector), biosTimer);
  EXPECT_FALSE(cycleState.on);
}

// Tab and the cYCLe cLRs item run one command, which keeps the item's check mark; the
// Palette submenu's items reach their operations.
TEST_F(CyclingMachine, TabAndTheMenuItemGoThroughTheCommandTable) {
  startCycling("vga", FMT_VGA_640x480, PALETTE_VGA);
  menuTreeBuild();
  installCommands();
  runCommand(keyCommand(KEY_TAB));
  EXPECT_TRUE(cycleState.on);
  EXPECT_TRUE(itemMarked(CMD_CYCLE_COLOURS));
  runCommand(CMD_CYCLE_COLOURS);
  EXPECT_FALSE(cycleState.on);
  EXPECT_FALSE(itemMarked(CMD_CYCLE_COLOURS));

  const std::vector<PaletteEntry> colours = someColours(PALETTE_SIZE);
  paletteApply(colours.data());
  runCommand(CMD_PALETTE_DEFAULT);
  EXPECT_EQ(document[1], standardColours[1]);
  runCommand(CMD_PALETTE_RESTORE);
  EXPECT_EQ(document[1], colours[1]);
  commandTableClear();
}

}  // namespace
