#include <gtest/gtest.h>

#include <string>

#include "page/page_document.h"
#include "page/page_file.h"
#include "page_test_support.h"
#include "platform/dos.h"

namespace {

using pagetest::k16;
using pagetest::k2;
using pagetest::k256;
using pagetest::Layout;
using pagetest::Memory;

class PagePlacement : public pagetest::PageRig {
 protected:
  void start(unsigned conventionalKb, unsigned emsKb, Layout layout, int screenW, int screenH) {
    PageRig::start(Memory{conventionalKb, emsKb, std::nullopt}, layout, screenW, screenH);
  }
  // The picture's size, and that the page raster holds all of it.
  void expectWholePicture(int w, int h) {
    EXPECT_EQ(picture.pictureWidth, w);
    EXPECT_EQ(picture.pictureHeight, h);
    EXPECT_EQ(picture.pageWindow, (Rect{0, 0, int16_t(w), int16_t(h)}));
    EXPECT_EQ(picture.page.bounds.h, h);
    EXPECT_FALSE(picture.pageOnDisk);
  }
};

TEST_F(PagePlacement, LargePictureLivesWholeInExpandedMemory) {
  start(560, 8192, k256, 640, 480);
  EXPECT_EQ(setSize(2000, 2000), PAGE_OK);
  EXPECT_TRUE(inEms());
  expectWholePicture(2000, 2000);
  EXPECT_EQ(picture.usableWidth, 2000);
  EXPECT_EQ(picture.pageAlias.planeBase[0], picture.page.planeBase[0]);
}

TEST_F(PagePlacement, LargestTwoColourPictureLivesInExpandedMemory) {
  // 1000 bytes a row by 8000 rows is the largest plane a raster may have.
  start(560, 8192, k2, 640, 480);
  EXPECT_EQ(setSize(8000, 8000), PAGE_OK);
  EXPECT_TRUE(inEms());
  expectWholePicture(8000, 8000);
}

// Pictures too large for memory: the page is a window and the picture is in the page
// file; with no room on the drive the page becomes screen-sized.
struct WindowCase {
  const char* name;
  unsigned emsKb;
  Layout layout;
  int w, h;
  int windowW, windowH;
  bool windowInEms;
};

class PageWindow : public PagePlacement, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(PageWindow, PictureTooLargeForMemoryGoesToThePageFile) {
  const WindowCase& c = GetParam();
  start(560, c.emsKb, c.layout, 640, 480);
  EXPECT_EQ(setSize(c.w, c.h), PAGE_OK);
  EXPECT_TRUE(picture.pageOnDisk);
  EXPECT_EQ(picture.pictureWidth, c.w);
  EXPECT_EQ(picture.pictureHeight, c.h);
  EXPECT_EQ(picture.pageWindow, (Rect{0, 0, int16_t(c.windowW), int16_t(c.windowH)}));
  EXPECT_EQ(picture.pageRect, picture.pageWindow);
  EXPECT_EQ(inEms(), c.windowInEms);
  EXPECT_EQ(picture.usableWidth, c.windowW);
  EXPECT_EQ(picture.pageAlias.bounds.h, c.h) << "the alias counts picture rows";
  const uint32_t stride = uint32_t(rowBytes(c.w)) * uint32_t(c.layout.planes);
  EXPECT_EQ(std::filesystem::file_size(pageFilePath()), stride * uint32_t(c.h));
  pageRelease();
  EXPECT_FALSE(pageFileThere());
  EXPECT_FALSE(picture.pageOnDisk);
}

TEST_P(PageWindow, FullDriveGivesAScreenSizedPage) {
  const WindowCase& c = GetParam();
  PageRig::start(Memory{560, c.emsKb, 100}, c.layout, 640, 480);
  EXPECT_EQ(setSize(c.w, c.h), PAGE_SCREEN_SIZED);
  expectWholePicture(640, 480);
  EXPECT_EQ(picture.pageRect, (Rect{0, 0, 640, 480}));
  EXPECT_EQ(picture.usableWidth, 640);
  EXPECT_FALSE(pageFileThere());
}

TEST_P(PageWindow, ReadOnlyStartDriveGivesAScreenSizedPage) {
  const WindowCase& c = GetParam();
  start(560, c.emsKb, c.layout, 640, 480);
  std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
  EXPECT_EQ(setSize(c.w, c.h), PAGE_SCREEN_SIZED);
  expectWholePicture(640, 480);
  EXPECT_EQ(lastCriticalError(), 0) << "the write-protect error was taken";
}

const WindowCase kWindowCases[] = {
    // 64,000,000 bytes a plane: over the raster limit, so not even EMS can hold it whole;
    // the window is a screen in EMS.
    {"Colours256AboveTheRasterLimit", 8192, k256, 8000, 8000, 640, 480, true},
    {"Colours256WithoutEms", 0, k256, 8000, 8000, 640, 480, false},
    // Fits conventional memory, but has too many pixels for a whole-picture try.
    {"Colours16At1024x768WithoutEms", 0, k16, 1024, 768, 640, 480, false},
};
std::string windowCaseName(const ::testing::TestParamInfo<WindowCase>& info) {
  return info.param.name;
}
INSTANTIATE_TEST_SUITE_P(Page, PageWindow, ::testing::ValuesIn(kWindowCases), windowCaseName);

// 8000 x 2000 in two colours is a file of 2,000,000 bytes, which needs 4,000,000 free
// bytes; the drive counts in 512-byte sectors.
TEST_F(PagePlacement, ThePageFileNeedsTwiceItsSizeFree) {
  for (const auto& [capKb, onDisk] : {std::pair{3906u, false}, std::pair{3907u, true}}) {
    PageRig::start(Memory{560, 0, capKb}, k2, 640, 480);
    EXPECT_EQ(setSize(8000, 2000), onDisk ? PAGE_OK : PAGE_SCREEN_SIZED) << capKb << " KB";
    EXPECT_EQ(bool(picture.pageOnDisk), onDisk);
    pageRelease();
  }
}

TEST_F(PagePlacement, AbortKeyWhileTheFileFillsLeavesThePictureOfTheWindow) {
  start(560, 0, k256, 640, 480);
  pageHooks.abortPressed = [] { return true; };
  EXPECT_EQ(setSize(8000, 8000), PAGE_INTERRUPTED);
  EXPECT_FALSE(pageFileThere());
  EXPECT_EQ(picture.pageRect, (Rect{0, 0, 640, 480}));
  expectWholePicture(640, 480);
  EXPECT_EQ(picture.pageAlias.planeBase[0], picture.page.planeBase[0]);
  EXPECT_EQ(getPixel(picture.page, 639, 479), picture.backgroundColour);
}

TEST_F(PagePlacement, SmallSixteenColourPictureIsTriedWholeBeforeAWindow) {
  // A 320 x 200 screen would give a 320 x 200 window; 640 x 480 is small enough to try whole.
  start(560, 0, k16, 320, 200);
  EXPECT_EQ(setSize(640, 480), PAGE_OK);
  EXPECT_FALSE(inEms());
  expectWholePicture(640, 480);
  EXPECT_EQ(picture.page.bounds.w, 640);
}

TEST_F(PagePlacement, NoMemoryForEvenAScreenSizedPage) {
  PageRig::start(Memory{64, 0, 0}, k256, 640, 480);
  EXPECT_EQ(setSize(640, 480), PAGE_NONE);
  // The page keeps the last window it had, and the picture says so.
  EXPECT_EQ(picture.page.bounds.w, picture.pictureWidth);
  EXPECT_EQ(picture.page.bounds.h, picture.pictureHeight);
  EXPECT_LT(picture.pictureHeight, 480);
}

TEST_F(PagePlacement, PlacementLeavesTheReserveFree) {
  start(560, 0, k256, 640, 480);
  ASSERT_EQ(setSize(640, 480), PAGE_OK);
  EXPECT_GE(dosFreeMemory(), 3000u);
  EXPECT_FALSE(rasterPlacement.emsPlacement);
  EXPECT_TRUE(rasterPlacement.reserveCheck);
}

TEST_F(PagePlacement, NarrowRequestKeepsAScreenWideRaster) {
  start(560, 0, k256, 640, 480);
  ASSERT_EQ(setSize(101, 50), PAGE_OK);
  EXPECT_EQ(picture.requestedWidth, 101);
  EXPECT_EQ(picture.pageRect, (Rect{0, 0, 640, 50}));
  EXPECT_EQ(picture.usableWidth, 101);
}

TEST_F(PagePlacement, WidthIsRoundedToTheWidthUnit) {
  start(560, 0, k2, 640, 480);  // 16 pixels a word
  ASSERT_EQ(setSize(1001, 100), PAGE_OK);
  EXPECT_EQ(picture.pageRect.w, 1008);
  EXPECT_EQ(picture.usableWidth, 1001);
}

TEST_F(PagePlacement, SameSizeAgainChangesNothing) {
  start(560, 0, k256, 640, 480);
  ASSERT_EQ(setSize(300, 200), PAGE_OK);
  const uint16_t segment = picture.page.planeBase[0];
  setPixel(picture.page, 5, 5, 7);
  EXPECT_EQ(setSize(300, 200), PAGE_OK);
  EXPECT_EQ(picture.page.planeBase[0], segment);
  EXPECT_EQ(getPixel(picture.page, 5, 5), 7);
}

TEST_F(PagePlacement, NewPageIsClearedToTheBackground) {
  start(560, 0, k256, 640, 480);
  picture.backgroundColour = 9;
  ASSERT_EQ(setSize(640, 480), PAGE_OK);
  EXPECT_EQ(getPixel(picture.page, 0, 0), 9);
  EXPECT_EQ(getPixel(picture.page, 639, 479), 9);
}

TEST_F(PagePlacement, FirstPageSetsTheLimitOfLaterWindows) {
  start(560, 0, k256, 640, 480);
  ASSERT_EQ(setSize(640, 300), PAGE_OK);
  EXPECT_FALSE(picture.firstPage);
  EXPECT_EQ(picture.lastMemoryWidth, 640);
  EXPECT_EQ(picture.lastMemoryHeight, 300);
  ASSERT_EQ(setSize(200, 100), PAGE_OK);
  EXPECT_EQ(picture.lastMemoryHeight, 300) << "only the run's first page counts";
}

TEST_F(PagePlacement, ChangedFlags) {
  start(560, 0, k256, 640, 480);
  markChanged();
  EXPECT_TRUE(picture.changed);
  EXPECT_TRUE(picture.windowDirty);
  clearChanged();
  EXPECT_FALSE(picture.changed);
  EXPECT_FALSE(picture.windowDirty);
}

TEST_F(PagePlacement, ReleaseFreesThePageAndForgetsTheAlias) {
  start(560, 0, k256, 640, 480);
  const uint32_t before = dosFreeMemory();
  ASSERT_EQ(setSize(640, 480), PAGE_OK);
  pageRelease();
  EXPECT_FALSE(rasterHasMemory(picture.page));
  EXPECT_FALSE(rasterHasMemory(picture.pageAlias));
  EXPECT_EQ(dosFreeMemory(), before);
}

}  // namespace

namespace {

// A memory raster stands in for the screen: the content-keeping resize only copies blocks.
// Sixteen colours, so that pages larger than the first one are tried whole in memory.
class PageKeepContent : public PagePlacement {
 protected:
  void SetUp() override {
    start(560, 0, k16, 64, 40);
    ASSERT_EQ(rasterAlloc(screen, 4, 64, 40), 0);
    rasterFill(screen, 0);
    picture.screen = &screen;
    picture.backgroundColour = 2;
  }
  void TearDown() override {
    picture.screen = nullptr;
    rasterFree(&screen);
    PagePlacement::TearDown();
  }
  Raster screen;
};

TEST_F(PageKeepContent, VisiblePartBecomesTheTopLeftOfTheNewPage) {
  ASSERT_EQ(setSize(64, 40), PAGE_OK);
  setPixel(picture.page, 3, 4, 5);
  setPixel(picture.page, 63, 39, 6);
  clearChanged();
  ASSERT_EQ(pageSetSize(128, 20, 4, true), PAGE_OK);
  EXPECT_EQ(getPixel(picture.page, 3, 4), 5);
  EXPECT_EQ(getPixel(picture.page, 100, 10), 2) << "the rest is the background colour";
  EXPECT_TRUE(picture.changed);
  EXPECT_EQ(getPixel(screen, 63, 39), 6) << "the screen showed the old page";
}

TEST_F(PageKeepContent, PageLessTallThanTheScreenLeavesTheBackgroundBelowIt) {
  ASSERT_EQ(setSize(64, 20), PAGE_OK);
  setPixel(screen, 10, 30, 7);
  ASSERT_EQ(pageSetSize(64, 40, 4, true), PAGE_OK);
  EXPECT_EQ(getPixel(screen, 10, 30), 2);
  EXPECT_EQ(getPixel(picture.page, 10, 30), 2);
}

TEST_F(PageKeepContent, WithoutAnOldPageNothingIsKept) {
  setPixel(screen, 1, 1, 7);
  ASSERT_EQ(pageSetSize(64, 40, 4, true), PAGE_OK);
  EXPECT_EQ(getPixel(picture.page, 1, 1), 2);
  EXPECT_FALSE(picture.changed);
}

}  // namespace

namespace {

// A picture in the page file: the view showed a part of it away from the window's
// top-left corner, or the window was elsewhere, and what the view showed is what is kept.
class PageKeepContentOnDisk : public PageKeepContent {
 protected:
  void SetUp() override {
    PageKeepContent::SetUp();
    ASSERT_EQ(setSize(2000, 2000), PAGE_OK);
    ASSERT_TRUE(picture.pageOnDisk);
    pageHooks.viewScroll = [](int* x, int* y) {
      *x = viewX - picture.pageWindow.x;
      *y = viewY - picture.pageWindow.y;
    };
  }
  void TearDown() override {
    pageHooks.viewScroll = nullptr;
    PageKeepContent::TearDown();
  }
  // Colour c at picture point (x, y).
  void paint(int x, int y, int c) {
    pageFileColumnInWindow(x);
    setPixel(picture.page, x - picture.pageWindow.x, pageRowToWindow(y), c);
    picture.windowDirty = 1;
  }
  static inline int viewX = 0, viewY = 0;
};

TEST_F(PageKeepContentOnDisk, TheViewsPartOfThePictureBecomesTheTopLeftOfTheNewPage) {
  const struct {
    const char* what;
    int viewX, viewY;
    int windowX, windowY;
  } cases[] = {
      {"inside the window", 336, 220, 320, 200},
      {"the window elsewhere", 1200, 900, 0, 0},
      {"at the picture's far corner", 2000 - 64, 2000 - 40, 1800, 1900},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(setSize(2000, 2000), PAGE_OK);
    paint(c.viewX + 3, c.viewY + 4, 5);
    paint(c.viewX + 63, c.viewY + 39, 6);
    paint(c.viewX + 64, c.viewY, 7);  // right of the screen
    pageFileWindowMove(c.windowX, c.windowY);
    viewX = c.viewX;
    viewY = c.viewY;
    ASSERT_EQ(pageSetSize(100, 60, 4, true), PAGE_OK);
    ASSERT_FALSE(picture.pageOnDisk);
    EXPECT_EQ(getPixel(picture.page, 3, 4), 5);
    EXPECT_EQ(getPixel(picture.page, 63, 39), 6);
    EXPECT_EQ(getPixel(picture.page, 64, 0), 2) << "only the screenful is kept";
  }
}

}  // namespace
