// The overview: a picture larger than the screen reduced by a whole step over a stipple,
// in pieces the disk window can hold; a picture that fits shown as it is; the click that
// picks the point to centre on, the key that picks none, and the abort.
#include <gtest/gtest.h>

#include <vector>

#include "display/screen_state.h"
#include "display/show_whole_page.h"
#include "platform/alerts.h"
#include "raster/pixel_layout.h"
#include "raster/raster_draw.h"
#include "unit/display_test_support.h"

namespace displaytest {
namespace {

// The hook lambdas capture nothing, so what they record lives at namespace scope; the fixture
// constructor resets it before each test. This list takes the first row asked of the disk window,
// in call order.
std::vector<int> covered;
int restores = 0;
int waits = 0;
int aborts = 0;
// Number of abort polls answered with no before one says yes; -1 means the user never aborts.
int abortAfter = -1;
std::vector<std::pair<int, int>> centred;
const char* alerted = nullptr;

struct DisplayWholePage : ::testing::Test {
  DisplayRig rig;
  Raster page;
  Raster reference;  // what the screen held before

  DisplayWholePage() {
    pixelLayoutInit(1, 1);
    covered.clear();
    centred.clear();
    restores = waits = aborts = 0;
    abortAfter = -1;
    alerted = nullptr;
    WholePageHooks& h = wholePageHooks;
    h = WholePageHooks{};
    // Returning the row unchanged means the window starts exactly where it was asked to; a real
    // window might have to start elsewhere.
    h.windowCover = [](int row) { covered.push_back(row); return row; };
    h.windowRestore = [] { ++restores; };
    // The canned click is at screen position 100,50. With step 3 it must come back as picture
    // point 300,150, with step 1 as 100,50.
    h.waitClickOrKey = [](int* x, int* y) { ++waits; *x = 100; *y = 50; return true; };
    h.centreOn = [](int x, int y) { centred.emplace_back(x, y); };
    AlertForms forms;
    // Keeps the pointer to the first line, not a copy of the text.
    forms.alert = [](const char* line1, const char*) { alerted = line1; };
    alertFormsInstall(forms);
    // With abortAfter at 2 the counter reads 0, 1, 2, so the third poll is the first to answer
    // true. While abortAfter is negative the short circuit leaves the counter alone.
    h.abortPressed = [] { return abortAfter >= 0 && aborts++ >= abortAfter; };
  }
  // Hooks, alert forms and the screen raster are global and outlive the fixture, so they are put
  // back here or the next test would inherit them.
  ~DisplayWholePage() override {
    wholePageHooks = WholePageHooks{};
    alertFormsReset();
    rasterFree(&page);
    rasterFree(&screenState.screen);
    rasterFree(&reference);
  }
  void makeScreen(int w, int h) {
    // A memory raster of its own, whatever screen an earlier test left described there.
    rasterClear(screenState.screen);
    // A failed ASSERT only leaves this helper, not the test that called it.
    ASSERT_EQ(rasterAlloc(screenState.screen, 1, w, h), 0);
    ASSERT_EQ(rasterAlloc(reference, 1, w, h), 0);
    rasterStipple(reference, true);
  }
  void makePage(int w, int h) { ASSERT_EQ(rasterAllocChained(page, 1, w, h), 0); }
  Raster& screen() { return screenState.screen; }
  // Describes a picture held wholly in memory with its full width usable; tests change single
  // fields for the other cases. It points at the fixture's page.
  WholePageSource source(int w, int h) {
    WholePageSource s;
    s.page = &page;
    s.pictureWidth = s.requestedWidth = s.usableWidth = w;
    s.pictureHeight = s.windowHeight = h;
    return s;
  }
};

TEST_F(DisplayWholePage, LargePictureIsReducedByItsStep) {
  // The larger ratio decides and is rounded up: 1600/640 is 2.5 and 1200/480 is 2.5, so 3. One row
  // too many, 481 against 480, already gives 2.
  EXPECT_EQ(wholePageStep(1600, 1200, 640, 480), 3);
  EXPECT_EQ(wholePageStep(640, 481, 640, 480), 2);
  makeScreen(640, 480);
  makePage(1600, 1200);
  rasterZero(page);
  // Only pixels at multiples of 3 are sampled: columns 0, 300 and 1596 land on 0, 100 and 532.
  // Column 1599 would be 533, past the 533 whole steps in 1600, and row 1199 falls between
  // samples, so neither may show.
  for (int x : {0, 300, 1596, 1599}) columnFill(page, x, 0, 1199, colourPattern[1]);
  spanFill(page, 0, 1599, 150, colourPattern[1]);
  spanFill(page, 0, 1599, 1199, colourPattern[1]);
  const WholePageResult r = showWholePage(source(1600, 1200));
  EXPECT_TRUE(r.shown);
  EXPECT_FALSE(r.aborted);
  EXPECT_EQ(r.step, 3);
  const int columns = 533;
  for (int y = 0; y < 400; ++y) {
    for (int x = 0; x < columns; ++x) {
      const int expected = x == 0 || x == 100 || x == 532 || y == 50;
      ASSERT_EQ(getPixel(screen(), x, y), expected) << x << "," << y;
    }
  }
  // Beyond the reduced picture the stipple stays.
  for (int y : {0, 399, 400, 479})
    for (int x : {533, 600, 639}) EXPECT_EQ(getPixel(screen(), x, y), getPixel(reference, x, y));
  for (int x : {0, 100, 200}) EXPECT_EQ(getPixel(screen(), x, 400), getPixel(reference, x, 400));
  EXPECT_EQ(covered, (std::vector<int>{0}));
  EXPECT_EQ(restores, 1);
  EXPECT_EQ(centred, (std::vector<std::pair<int, int>>{{300, 150}}));
}

TEST_F(DisplayWholePage, DiskWindowIsMovedPieceByPiece) {
  makeScreen(640, 480);
  makePage(1600, 300);  // the window the page raster holds
  rasterFill(page, 1);
  WholePageSource s = source(1600, 1200);
  s.onDisk = true;
  s.windowHeight = 300;
  showWholePage(s);
  // A window of 300 rows at step 3 yields 100 screen rows, so 1200 rows take four moves.
  EXPECT_EQ(covered, (std::vector<int>{0, 300, 600, 900}));
  EXPECT_EQ(getPixel(screen(), 532, 399), 1);
}

TEST_F(DisplayWholePage, AbortLeavesAPartialOverviewAndGoesToTheCorner) {
  makeScreen(640, 480);
  makePage(1600, 300);
  rasterFill(page, 1);
  WholePageSource s = source(1600, 1200);
  s.onDisk = true;
  s.windowHeight = 300;
  abortAfter = 2;
  const WholePageResult r = showWholePage(s);
  EXPECT_TRUE(r.aborted);
  // The third poll stops the work before the window moves to row 600. Two pieces of 100 rows are
  // drawn, so row 199 is picture and row 200 still stipple.
  EXPECT_EQ(covered, (std::vector<int>{0, 300}));
  EXPECT_EQ(getPixel(screen(), 10, 199), 1);
  EXPECT_EQ(getPixel(screen(), 10, 200), getPixel(reference, 10, 200));
  EXPECT_EQ(waits, 0);
  EXPECT_EQ(restores, 1);
  EXPECT_EQ(centred, (std::vector<std::pair<int, int>>{{0, 0}}));
}

TEST_F(DisplayWholePage, FittingPictureIsShownAsItIsAndTheClickIsThePoint) {
  makeScreen(64, 48);
  makePage(48, 30);
  rasterFill(page, 1);
  // The screen starts all set, so the loop below also proves that the area outside the picture is
  // cleared, including the 8 columns cut off by usableWidth.
  rasterFill(screen(), 1);
  WholePageSource s = source(48, 30);
  s.usableWidth = 40;
  const WholePageResult r = showWholePage(s);
  EXPECT_EQ(r.step, 1);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x)
      ASSERT_EQ(getPixel(screen(), x, y), x < 40 && y < 30) << x << "," << y;
  EXPECT_EQ(centred, (std::vector<std::pair<int, int>>{{100, 50}}));
  EXPECT_TRUE(covered.empty());
}

TEST_F(DisplayWholePage, KeyPicksNoPoint) {
  makeScreen(64, 48);
  makePage(48, 30);
  // Leaves x and y unwritten, so the code must not use them once the answer is false.
  wholePageHooks.waitClickOrKey = [](int*, int*) { return false; };
  const WholePageResult r = showWholePage(source(48, 30));
  EXPECT_FALSE(r.hasTarget);
  EXPECT_TRUE(centred.empty());
}

TEST_F(DisplayWholePage, PictureAlreadyFillingTheViewIsOnlyAnAlert) {
  makeScreen(64, 48);
  makePage(48, 30);
  rasterFill(screen(), 1);
  WholePageSource s = source(48, 30);
  s.wholeScreenIsView = true;
  const WholePageResult r = showWholePage(s);
  EXPECT_FALSE(r.shown);
  ASSERT_NE(alerted, nullptr);
  EXPECT_STREQ(alerted, "Entire page is already");
  // The corner pixel is still set: the alert path returns before the screen is cleared.
  EXPECT_EQ(getPixel(screen(), 63, 47), 1);
  EXPECT_EQ(waits, 0);
}

}  // namespace
}  // namespace displaytest
