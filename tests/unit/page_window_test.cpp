// The window of a picture in the page file: which rows and columns it holds after an
// access, that its pixels travel to the file and back exactly, and the temporary shapes.
#include <gtest/gtest.h>

#include <string>

#include "machine/host_link.h"
#include "page/page_window.h"
#include "platform/fatal_exit.h"
#include "page_test_support.h"
#include "raster/raster_address.h"

namespace {

using pagetest::k16;
using pagetest::k256;
using pagetest::Memory;

// Drives a picture of 1000 x 1700 that is too big for memory and checks the window through which
// it is reached. Tests place the window, write pixels with put, then move the window so that
// changed contents go to the file and other parts are loaded. Results are read back through the
// window code or straight from the host file. A change is in the file only after the window
// holding it has been written back, which is why several tests move the window before they look.
constexpr int kBackground = 3;

// A 256-colour picture of 1000 x 1700 seen through a 320 x 200 window in conventional memory.
class PageFileWindow : public pagetest::PageRig {
 protected:
  // No expanded memory is given, so the 1,700,000-byte picture cannot stay in memory. The last
  // check fixes the starting window that the tests' numbers assume: 320 x 200, or 64000 bytes, at
  // the origin.
  void SetUp() override {
    start(Memory{560, 0, std::nullopt}, k256, 320, 200);
    picture.backgroundColour = kBackground;
    ASSERT_EQ(setSize(1000, 1700), PAGE_OK);
    ASSERT_TRUE(picture.pageOnDisk);
    ASSERT_EQ(picture.pageWindow, (Rect{0, 0, 320, 200}));
  }
  // Spreads values 0 to 250 over the picture. A mark can equal the background: at (425, 814) it is
  // (2975 + 10582) % 251 = 3.
  static uint8_t mark(int x, int y) { return uint8_t((x * 7 + y * 13) % 251); }
};

// In each case row equals y - newTop, since the answer is the picture row counted from the moved
// window's top.
struct RowCase {
  const char* name;
  int top;  // the window's top before
  int y;
  bool atTop, force;
  int row;     // answered
  int newTop;  // the window's top after
};

class PageFileRows : public PageFileWindow, public ::testing::WithParamInterface<RowCase> {};

TEST_P(PageFileRows, RowsOutsideMoveTheWindow) {
  const RowCase& c = GetParam();
  // Places the window first; the assertion makes sure the starting top was not clamped to another
  // row.
  pageFileWindowMove(0, c.top);
  ASSERT_EQ(picture.pageWindow.y, c.top);
  EXPECT_EQ(pageFileRowInWindow(c.y, c.atTop, c.force), c.row);
  EXPECT_EQ(picture.pageWindow, (Rect{0, int16_t(c.newTop), 320, 200}));
  EXPECT_FALSE(pageFile.movingWindow);
}

// A row above the window becomes its last row: 1000 - 199 = 801. A row below becomes its first,
// but the top cannot pass 1700 - 200 = 1500, so row 1650 is answered as 150.
const RowCase kRowCases[] = {
    {"AboveEndsOnTheLastRow", 1200, 1000, false, false, 199, 801},
    {"BelowStartsTheWindow", 1200, 1400, false, false, 0, 1400},
    {"BelowIsClampedToThePictureEnd", 1200, 1650, false, false, 150, 1500},
    {"AboveIsClampedToTheTop", 400, 50, false, false, 50, 0},
    {"InsideStays", 1200, 1300, false, false, 100, 1200},
    {"AtTopPutsTheRowFirst", 1200, 1300, true, false, 0, 1300},
    {"ForceReloadsInPlace", 1200, 1300, false, true, 100, 1200},
};
std::string rowCaseName(const ::testing::TestParamInfo<RowCase>& info) { return info.param.name; }
INSTANTIATE_TEST_SUITE_P(Page, PageFileRows, ::testing::ValuesIn(kRowCases), rowCaseName);

TEST_F(PageFileWindow, ColumnsOutsideMoveTheWindowOnWholeWords) {
  // A window starting at 700 would end past column 1000, so it stops at 1000 - 320 = 680. Column
  // 333 is rounded down to a multiple of 4, 332, and that window reaches column 651, which covers
  // 500.
  pageFileColumnInWindow(700);
  EXPECT_EQ(picture.pageWindow, (Rect{680, 0, 320, 200})) << "no further than the picture's edge";
  pageFileColumnInWindow(333);
  EXPECT_EQ(picture.pageWindow, (Rect{332, 0, 320, 200}));
  pageFileColumnInWindow(500);
  EXPECT_EQ(picture.pageWindow.x, 332) << "inside: no move";
}

TEST_F(PageFileWindow, PixelsTravelToTheFileAndBack) {
  for (int y = 0; y < 1700; y += 37)
    for (int x = 3; x < 1000; x += 211) put(x, y, mark(x, y));
  // Leaves the last marked window so that its pixels are in the file before the file is read from
  // the host.
  pageFileWindowMove(0, 0);
  const std::vector<uint8_t> file = pageFileBytes();
  ASSERT_EQ(file.size(), 1000u * 1700u);
  int changed = 0;
  for (size_t i = 0; i < file.size(); ++i) changed += file[i] != kBackground;
  int marked = 0;
  // Goes from the last marked row, 1665, upwards, so reading back moves the window in the opposite
  // direction to the writing.
  for (int y = 1699 - 1699 % 37; y >= 0; y -= 37) {
    for (int x = 3; x < 1000; x += 211) {
      EXPECT_EQ(file[size_t(y) * 1000 + x], mark(x, y)) << x << "," << y;
      EXPECT_EQ(pageGetPixel(x, y), mark(x, y)) << x << "," << y;
      // Marks that equal the background were not counted as changed bytes above, so they are left
      // out here too.
      marked += mark(x, y) != kBackground;
    }
  }
  EXPECT_EQ(changed, marked) << "nothing else in the file changed";
}

TEST_F(PageFileWindow, AnUnchangedWindowIsNotWrittenBack) {
  put(10, 10, 200);
  // put has set windowDirty; clearing it makes the move drop the pixel, and the later read loads
  // the old background from the file.
  picture.windowDirty = 0;
  pageFileWindowMove(0, 500);
  EXPECT_EQ(pageGetPixel(10, 10), kBackground);
}

TEST_F(PageFileWindow, FullWidthAndFullHeightShapesKeepThePicture) {
  put(990, 5, 9);
  put(5, 1690, 8);
  // Gives the window a column and a row that differ from zero, so the checks show what a reshape
  // and a restore keep: column 320 returns, row 1400 does not.
  pageFileWindowMove(320, 1400);
  pageFileReshapeFullWidth();
  EXPECT_TRUE(pageFile.reshaped);
  EXPECT_EQ(picture.pageWindow, (Rect{0, 0, 1000, 64})) << "the same 64000 bytes";
  EXPECT_EQ(getPixel(picture.page, 990, 5), 9);
  pageFileRestoreShape();
  EXPECT_FALSE(pageFile.reshaped);
  EXPECT_EQ(picture.pageWindow, (Rect{320, 0, 320, 200})) << "the first shape, at row 0";
  EXPECT_EQ(picture.page.rowBytes, 320);

  pageFileReshapeFullHeight();
  // 64000 bytes over 1700 rows: 37 bytes, rounded down to 36.
  EXPECT_EQ(picture.pageWindow, (Rect{320, 0, 36, 1700})) << "the column stays";
  // Column 5 starts the narrow window at 4, so the pixel is at window column 1. The restore below
  // still returns to column 320, not to 4.
  pageFileColumnInWindow(5);
  EXPECT_EQ(picture.pageWindow.x, 4);
  EXPECT_EQ(getPixel(picture.page, 1, 1690), 8);
  pageFileRestoreShape();
  EXPECT_EQ(picture.pageWindow, (Rect{320, 0, 320, 200}));
  EXPECT_EQ(pageGetPixel(990, 5), 9);
  EXPECT_EQ(pageGetPixel(5, 1690), 8);
}

TEST_F(PageFileWindow, ALoadWritesEveryWindowBack) {
  Raster& alias = pageLoadMode();
  EXPECT_EQ(alias.bounds.h, 1700);
  EXPECT_EQ(alias.rowBytes, 1000);
  // Writes one byte a row along a diagonal, such as column 234 in row 1234. The test never sets
  // windowDirty itself, so these bytes must reach the file without its help.
  for (int y = 0; y < 1700; ++y) {
    const FarPtr row = pageAliasRowAddress(alias, y, 0);
    pokeByte(row.seg, uint16_t(row.off + y % 1000), mark(y % 1000, y));
  }
  pageNormalMode();
  EXPECT_FALSE(pageFile.forceWriteBack);
  EXPECT_EQ(picture.pageWindow, (Rect{0, 0, 320, 200}));
  for (int y = 1699; y >= 0; y -= 7) EXPECT_EQ(pageGetPixel(y % 1000, y), mark(y % 1000, y)) << y;
}

TEST_F(PageFileWindow, ClearingThePageFillsTheFile) {
  // Leaves an unsaved pixel in a window far from the origin; the count below covers all 1,700,000
  // bytes, so this pixel must not survive the clear.
  put(700, 1600, 1);
  picture.backgroundColour = 77;
  pageClear(true);
  EXPECT_EQ(getPixel(picture.page, 0, 0), 77);
  const std::vector<uint8_t> file = pageFileBytes();
  EXPECT_EQ(std::count(file.begin(), file.end(), 77), 1700 * 1000);
}

// A window that cannot be read back (the file lost its end) stops the program with "MV1";
// the clean-up takes the file along.
TEST_F(PageFileWindow, AFailedTransferIsFatal) {
  // Only rows 0 to 99 remain, while the move asks for data from byte 1,000,000 on.
  std::filesystem::resize_file(pageFilePath(), 1000 * 100);
  fatalExitSetCleanup([] { pageFileDelete(); });
  ::testing::internal::CaptureStdout();
  EXPECT_THROW(pageFileWindowMove(0, 1000), machine::ProgramExit);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "MV1");
  // The clean-up hook outlives the test, so it is taken out again.
  fatalExitSetCleanup(nullptr);
  EXPECT_FALSE(pageFileThere());
  EXPECT_FALSE(picture.pageOnDisk);
}

struct ReadCase {
  const char* name;
  pagetest::Layout layout;
  bool dosMemory;  // free DOS memory while the window loads
};
const ReadCase kReadCases[] = {
    {"k256", k256, true}, {"k256_no_dos_memory", k256, false},
    {"k16", k16, true},   {"k16_no_dos_memory", k16, false},
};

// Derives from PageRig directly because the layout varies with the parameter, while
// PageFileWindow's SetUp fixes 256 colours.
class PageFileReads : public pagetest::PageRig, public ::testing::WithParamInterface<ReadCase> {
 protected:
  static int mark(int x, int y) { return (x * 7 + y * 13) % pixelLayout.colourCount; }
  // Every mark and the unmarked pixel right of it that the window holds.
  static void expectMarksInWindow() {
    const Rect& w = picture.pageWindow;
    for (int y = w.y; y < w.y + w.h; ++y) {
      if (y % 3) continue;
      for (int x = 1; x < 1000; x += 97) {
        // Skips a mark unless its right neighbour is in the window too. With columns 640 to 959
        // this leaves 680, 777 and 874.
        if (x < w.x || x + 1 >= w.x + w.w) continue;
        ASSERT_EQ(getPixel(picture.page, x - w.x, y - w.y), mark(x, y)) << x << "," << y;
        ASSERT_EQ(getPixel(picture.page, x + 1 - w.x, y - w.y), 0) << x + 1 << "," << y;
      }
    }
  }
};

// Windows narrower than the picture load every plane of every row, whether the rows come
// many at a time through a DOS block or, with no DOS memory for one, row by row.
TEST_P(PageFileReads, NarrowWindowsLoadEveryRowAndPlane) {
  start(Memory{560, 0, std::nullopt}, GetParam().layout, 320, 200);
  picture.backgroundColour = 0;
  ASSERT_EQ(setSize(1000, 1700), PAGE_OK);
  ASSERT_TRUE(picture.pageOnDisk);
  for (int x = 1; x < 1000; x += 97)
    for (int y = 0; y < 1700; y += 3) put(x, y, mark(x, y));
  // Writes the last marks back and takes the window away from the area loaded next, before DOS
  // memory is used up.
  pageFileWindowMove(0, 0);
  std::vector<uint16_t> hogs;
  // Takes DOS blocks until an allocation answers 0. The blocks are held through the window move
  // and the reshape, and freed only afterwards.
  uint16_t got = 0;
  while (!GetParam().dosMemory && (hogs.empty() || hogs.back())) hogs.push_back(dosAllocUpto(0xFFFF, &got));
  pageFileWindowMove(640, 900);
  expectMarksInWindow();
  pageFileReshapeFullHeight();
  ASSERT_EQ(picture.pageWindow.h, 1700);
  expectMarksInWindow();
  for (const uint16_t hog : hogs) dosFree(hog);
  pageFileRestoreShape();
}
INSTANTIATE_TEST_SUITE_P(Page, PageFileReads, ::testing::ValuesIn(kReadCases),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
