// The temporary raster buffer of the screen formats: a screen plane's worth, but never more
// than the one segment its temporary rasters are addressed in.
#include <gtest/gtest.h>

#include "display/screen_setup.h"
#include "display/screen_state.h"
#include "raster/scratch.h"
#include "unit/display_test_support.h"

namespace displaytest {
namespace {

struct ScratchCase {
  int format;
  uint32_t bytes;
};

TEST(DisplayScratch, ScreenPlaneCappedAtOneSegment) {
  DisplayRig rig;
  const ScratchCase cases[] = {
      {7, 38400},  {8, 64000},  {17, 60000},  {18, kScratchMaximum}, {19, kScratchMaximum},
      {20, kScratchMaximum}, {21, kScratchMaximum}, {22, kScratchMaximum}, {5, 31320},
  };
  for (const ScratchCase& c : cases) {
    SCOPED_TRACE(c.format);
    screenSetup(c.format);
    const Rect& s = screenState.screen.bounds;
    ASSERT_EQ(scratchAllocate(s.w, s.h, false, true), 0);
    EXPECT_EQ(scratch.bytes, c.bytes);
    EXPECT_TRUE(scratchGuardIntact());
  }
  scratchFree();
}

}  // namespace
}  // namespace displaytest
