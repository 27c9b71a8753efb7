#include <gtest/gtest.h>

#include <string>

#include "machine/host_link.h"
#include "machine/machine.h"
#include "platform/fatal_exit.h"
#include "platform/machine_link.h"
#include "raster/scratch.h"
#include "input/screen_regions.h"

namespace {

int cleanups = 0;

void countingCleanup() {
  ++cleanups;
  // A failing clean-up step ends in the fatal exit again: it must not loop.
  if (cleanups == 1) fatalExit("second\n");
}

class ShellFatalExit : public ::testing::Test {
 protected:
  ShellFatalExit() { platformAttach(&m); }
  ~ShellFatalExit() override {
    fatalExitSetCleanup(nullptr);
    scratchFree();
  }

  // Runs `body`, which must end in the fatal exit; answers what it printed.
  template <typename Body>
  std::string fatalOutput(Body body) {
    ::testing::internal::CaptureStdout();
    int status = -1;
    try {
      body();
    } catch (const machine::ProgramExit& e) {
      status = e.status;
    }
    EXPECT_EQ(status, 0) << "the fatal exit returns to DOS with status 0";
    return ::testing::internal::GetCapturedStdout();
  }

  machine::Machine m;
};

TEST_F(ShellFatalExit, PrintsTheMessageAndExitsWithStatusZero) {
  EXPECT_EQ(fatalOutput([] { fatalExit(kFatalNoMemory); }),
            "Not enough memory to run qUOl-pAINt! in that screen format.\n");
}

TEST_F(ShellFatalExit, CleanUpRunsOnceEvenWhenItFailsItself) {
  cleanups = 0;
  fatalExitSetCleanup(countingCleanup);
  EXPECT_EQ(fatalOutput([] { fatalExit("first\n"); }), "second\n");
  EXPECT_EQ(cleanups, 1);
}

TEST_F(ShellFatalExit, PrintModuleMessageNamesTheFile) {
  EXPECT_EQ(fatalOutput([] { fatalExitPrintModule("PRINTER2.BIN"); }),
            "Print Module File \"PRINTER2.BIN\" nOt fOUNd iN qUOl-pAINt!'Z dIRECTORy.\n");
}

int loopTurns = 0;
// Lets the event loop run `loopTurns` turns.
bool afterTurns() { return loopTurns-- <= 0; }

TEST_F(ShellFatalExit, OverwrittenGuardWordIsFatalInTheEventLoop) {
  ASSERT_EQ(scratchAllocate(320, 200, false, false), 0);
  loopTurns = 3;
  runEventLoop(afterTurns);  // intact: the loop goes on until asked to stop
  EXPECT_LT(loopTurns, 0);
  const uint16_t seg = uint16_t(scratch.segment + (scratch.bytes >> 4));
  pokeByte(seg, uint16_t(scratch.bytes & 15), 0x35);
  loopTurns = 3;
  EXPECT_EQ(fatalOutput([] { runEventLoop(afterTurns); }),
            "Program bug: temporary raster overflow.\n");
  EXPECT_EQ(loopTurns, 2) << "fatal on the first turn";
}

}  // namespace
