// Remapping a picture that lives in the page file, larger than memory: every row of the
// picture is mapped exactly once, the last window (which reaches back over rows already
// done) included, and the file holds the result.
#include <gtest/gtest.h>

#include "files/colour_remap.h"
#include "page/page_window.h"
#include "unit/page_test_support.h"

namespace {

using pagetest::Layout;
using pagetest::Memory;

struct Case {
  const char* name;
  Layout layout;
  int screenW, screenH;
};

struct PageFileRemap : pagetest::PageRig, ::testing::WithParamInterface<Case> {};

int colourAt(int x, int y) { return (x + 3 * y) % 16; }

TEST_P(PageFileRemap, EveryRowIsMappedOnce) {
  const Case& c = GetParam();
  start(Memory{560, 0, std::nullopt}, c.layout, c.screenW, c.screenH);
  ASSERT_EQ(setSize(1600, 2000), PAGE_OK);
  ASSERT_TRUE(picture.pageOnDisk);
  const int rows[] = {0, 1, 477, 1000, 1523, 1998, 1999};
  for (int y : rows)
    for (int x : {0, 5, 1599}) put(x, y, colourAt(x, y));
  // One step up through the colours: mapping a row twice would show as two steps.
  uint8_t map[256];
  for (int i = 0; i < 256; ++i) map[i] = uint8_t((i + 1) % 16);
  remapPicturePixels(map);
  for (int y : rows)
    for (int x : {0, 5, 1599}) EXPECT_EQ(pageGetPixel(x, y), (colourAt(x, y) + 1) % 16) << x << "," << y;
  EXPECT_EQ(pageGetPixel(7, 1999), 1);  // the background, colour 0, stepped too
}

const Case kCases[] = {{"k", pagetest::k16, 640, 480}, {"w", pagetest::k256, 1024, 768}};
INSTANTIATE_TEST_SUITE_P(Page, PageFileRemap, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

}  // namespace
