// Where the menus go: short titles under 640 pixels, byte-aligned title texts, pull-downs
// moved left until they end on the screen, items one row each, sub-menus beside their
// item on whichever side fits, the bar heights.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "input/menu_layout.h"
#include "input/menu_records.h"
#include "unit/menus_test_support.h"

namespace {

std::vector<int> titleXs() {
  std::vector<int> xs;
  for (const MenuTitle* t = menuState.firstTitle; t; t = t->next) xs.push_back(t->rect.x);
  return xs;
}

// No raster is needed here: layOut hands the geometry pass a made-up screen, and the font rig,
// built before the test body, supplies the font the texts are measured with.
struct MenuLayout : ::testing::Test {
  menustest::FontRig rig;
  void layOut(int w, int h, int bits, int planes, int pixelsPerByte) {
    menuTreeBuild();
    menuLayoutGeometry(MenuScreen{w, h, bits, planes, pixelsPerByte});
  }
};

TEST_F(MenuLayout, NarrowScreensTakeTheShortTitles) {
  layOut(320, 200, 8, 1, 1);
  const char* shown[] = {"?", "pICt", "bRUSh", "tECh", "sTEn", "fONt", "mISc", "pREf"};
  int n = 0;
  for (const MenuTitle* t = menuState.firstTitle; t; t = t->next, ++n) {
    EXPECT_STREQ(menuTitleShown(*t), shown[n]);
    // Eight pixels per character plus 8, so "pICt" is 40 wide. The x values below add up from
    // these widths alone: 20 + 40 = 60, so short titles touch.
    EXPECT_EQ(t->rect.w, 8 * int(strlen(shown[n])) + 8);
    EXPECT_EQ(t->rect.h, 11);
  }
  EXPECT_EQ(titleXs(), (std::vector<int>{4, 20, 60, 108, 148, 188, 228, 268}));
}

TEST_F(MenuLayout, WideScreensTakeTheLongTitlesEightApart) {
  layOut(1024, 768, 8, 1, 1);
  EXPECT_STREQ(menuTitleShown(*menuTitleAt(4)), "tECHNIQUEz");
  // Here a gap of 8 follows each title: "pICTURe" is 7 * 8 + 8 = 64 wide, and 28 + 64 + 8 = 100.
  EXPECT_EQ(titleXs(), (std::vector<int>{4, 28, 100, 156, 252, 324, 372, 428}));
  EXPECT_EQ(menuTitleAt(8)->rect.h, 15);
}

TEST_F(MenuLayout, PullDownsEndOnTheScreenMovedLeftInStepsOfEight) {
  for (int w : {320, 640, 1024}) {
    layOut(w, 480, 1, 4, 8);
    for (const MenuTitle* t = menuState.firstTitle; t; t = t->next) {
      const Rect& b = t->box;
      EXPECT_LE(b.x + b.w + 2, w) << t->text;
      // The unmoved place is the title's x rounded down to a multiple of 8, as 28 becomes 24.
      const int home = t->rect.x - t->rect.x % 8;
      EXPECT_EQ((home - b.x) % 8, 0) << t->text;
      if (b.x < home) {
        // One step back to the right would no longer fit, so the box was moved no further than it
        // had to be.
        EXPECT_GT(b.x + 8 + b.w + 2, w) << t->text;
      }
    }
  }
  layOut(320, 200, 1, 4, 8);
  EXPECT_EQ(menuTitleAt(8)->box.x, 184);  // from 264: the widest item is 15 characters
}

TEST_F(MenuLayout, ItemsStackOneRowEachUnderTheBar) {
  layOut(640, 480, 1, 4, 8);
  const MenuTitle& picture = *menuTitleAt(2);
  EXPECT_EQ(picture.box, (Rect{24, 15, 112, 13 * 16 + 2}));  // " pAGe", arrows, "sPARe", key
  int y = 16;
  for (const MenuItem* item = picture.firstItem; item; item = item->next, y += 16) {
    EXPECT_EQ(item->rect, (Rect{24, int16_t(y), 112, 16}));
  }
}

TEST_F(MenuLayout, SubMenusBesideTheirItemKeptOnTheScreen) {
  layOut(640, 480, 1, 4, 8);
  const MenuItem& rotate = *menuItemOf(0x307);
  // The sub-menu overlaps its item by 6 pixels and starts 2 above it. Its widest text, "90
  // dEGREEz" with tab and key, counts 12 characters.
  EXPECT_EQ(menuSubBox(rotate),
            (Rect{int16_t(rotate.rect.x + rotate.rect.w - 6), int16_t(rotate.rect.y - 2),
                  12 * 8 + 10, 3 * 16 + 4}));
  layOut(320, 200, 1, 4, 8);
  for (uint16_t code : {0x708, 0x709, 0x70A, 0x70B, 0x208, 0x508}) {
    const Rect& item = menuItemOf(code)->rect;
    const Rect sub = menuSubBox(*menuItemOf(code));
    EXPECT_LE(sub.x + sub.w + 2, 320) << std::hex << code;
    EXPECT_LE(sub.y + sub.h + 2, 200) << std::hex << code;
    // Over at most 6 pixels of the items, on one side or the other.
    EXPECT_TRUE(sub.x == item.x + item.w - 6 || sub.x + sub.w == item.x + 6) << std::hex << code;
  }
}

// The tall bar starts at 348 lines, but a screen of 4 bits in one plane keeps the low bar even at
// 768.
TEST(MenuBarHeight, ByScreenHeightAndPixelForm) {
  EXPECT_EQ(menuBarHeightFor(200, 8, 1), 12);
  EXPECT_EQ(menuBarHeightFor(347, 1, 4), 12);
  EXPECT_EQ(menuBarHeightFor(348, 1, 1), 16);
  EXPECT_EQ(menuBarHeightFor(480, 1, 4), 16);
  EXPECT_EQ(menuBarHeightFor(768, 4, 1), 12);
  EXPECT_EQ(menuBarHeightFor(768, 8, 1), 16);
}

}  // namespace
