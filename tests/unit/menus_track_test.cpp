// The menu interaction on a screen of 320 x 200 in 256 colours: what a release answers,
// and that every pull-down and sub-menu gives the screen back as it was.
#include <gtest/gtest.h>

#include "display/screen_geometry.h"
#include "display/screen_state.h"
#include "input/commands_codes.h"
#include "input/menu_bar.h"
#include "input/menu_layout.h"
#include "input/menu_marks.h"
#include "input/menu_records.h"
#include "input/menu_track.h"
#include "raster/pixel_layout.h"
#include "raster/raster_draw.h"
#include "unit/menus_test_support.h"

namespace {

// Screen and reference start with the same pattern and the menus draw only on the screen, so any
// difference is something a menu left behind.
struct MenuTrack : ::testing::Test {
  menustest::FontRig rig;
  Raster reference;

  MenuTrack() {
    pixelLayoutInit(8, 1);
    screenState.format = FMT_MCGA_256;
    screenState.bitsPerPixel = 8;
    screenState.colourMask = 255;
    // A memory raster of its own, whatever screen an earlier test left described there.
    rasterClear(screenState.screen);
    EXPECT_EQ(rasterAlloc(screenState.screen, 1, 320, 200), 0);
    EXPECT_EQ(rasterAlloc(reference, 1, 320, 200), 0);
    // Neighbours differ by 7 across and 3 down, so a background put back one column or one row off
    // shows up as differences.
    for (Raster* r : {&screenState.screen, &reference}) {
      for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) setPixel(*r, x, y, (x * 7 + y * 3) & 255);
    }
    // Takes no arguments, so the screen state has to be filled in before this call.
    menuLayout();
  }
  // The menus are released while the screen raster still exists. Clearing menuState keeps the next
  // test from starting with this one's open title or highlights, and the font goes last, when the
  // rig member is destroyed.
  ~MenuTrack() override {
    menuRelease();
    rasterFree(&screenState.screen);
    rasterFree(&reference);
    menuState = MenuState{};
  }

  static int centreX(const Rect& r) { return r.x + r.w / 2; }
  static int centreY(const Rect& r) { return r.y + r.h / 2; }
  void onTitle(int title) {
    const Rect& r = menuTitleAt(title)->rect;
    menuTrackPointer(centreX(r), centreY(r));
  }
  // The pull-down of the code's title must be open already, so onTitle comes first.
  void onItem(uint16_t code) {
    const Rect& r = menuItemOf(code)->rect;
    menuTrackPointer(centreX(r) - 8, centreY(r));
  }
  int differences() {
    int n = 0;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 320; ++x)
        n += getPixel(screenState.screen, x, y) != getPixel(reference, x, y);
    return n;
  }
};

TEST_F(MenuTrack, AnItemWithSubItemsReleasedAtOnceAnswersItsFirstSubItem) {
  onTitle(3);
  onItem(CMD_HALVE_BOTH);
  EXPECT_TRUE(menuState.subOpen);
  // The pointer is still on the item, not in its sub-menu. The first sub-item shares the item's
  // own code, so the answer is the same constant.
  EXPECT_EQ(menuTrackRelease(), CMD_HALVE_BOTH);
  EXPECT_EQ(menuState.invertedTitle, menuTitleAt(3));
  EXPECT_GT(differences(), 0);  // the title stays inverted until the command has run
  menuCommandDone();
  EXPECT_EQ(differences(), 0);
}

TEST_F(MenuTrack, ASubItemUnderThePointerIsTheAnswer) {
  onTitle(3);
  onItem(CMD_DOUBLE_BOTH);
  const Rect sub = menuState.subBox;
  // Rows begin 2 pixels below the box top; two row heights and 3 pixels more land just inside the
  // third row, and highlightSub counts from 1.
  menuTrackPointer(centreX(sub), sub.y + 2 + 2 * menuState.rowHeight + 3);
  EXPECT_EQ(menuState.highlightSub, 3);
  EXPECT_EQ(menuTrackRelease(), CMD_DOUBLE_HEIGHT);
  menuCommandDone();
  EXPECT_EQ(differences(), 0);
}

TEST_F(MenuTrack, PlainItemsAnswerTheirCode) {
  onTitle(2);
  onItem(CMD_QUIT);
  EXPECT_EQ(menuTrackRelease(), CMD_QUIT);
  menuCommandDone();
  EXPECT_EQ(differences(), 0);
}

TEST_F(MenuTrack, ReleasesThatChooseNothingAnswerZero) {
  const struct {
    const char* where;
    // The lambdas capture nothing, so they fit a plain function pointer and get the fixture as an
    // argument.
    void (*move)(MenuTrack&);
  } cases[] = {
      {"below the pull-down", [](MenuTrack&) { menuTrackPointer(300, 195); }},
      {"on the bar past the titles", [](MenuTrack&) { menuTrackPointer(316, 4); }},
      {"on a disabled item",
       [](MenuTrack& t) {
         // Disabled before the pointer reaches it; the loop enables it again after each case so
         // that the next one starts alike.
         disableItem(0x60B);
         t.onTitle(6);
         t.onItem(0x60B);
       }},
      {"on the title itself", [](MenuTrack& t) { t.onTitle(5); }},
      {"back off a sub-menu's item",
       [](MenuTrack& t) {
         t.onItem(CMD_FLIP_HORIZONTAL);
         menuTrackPointer(2, 190);
       }},
  };
  for (const auto& c : cases) {
    // Title 3 is open before each move, so each case also checks that its pull-down is cleared
    // away.
    onTitle(3);
    c.move(*this);
    EXPECT_EQ(menuTrackRelease(), CMD_NONE) << c.where;
    // With no command chosen the title goes back to normal at the release itself, without
    // menuCommandDone.
    EXPECT_EQ(menuState.invertedTitle, nullptr) << c.where;
    EXPECT_EQ(differences(), 0) << c.where;
    enableItem(0x60B);
  }
}

TEST_F(MenuTrack, WanderingOverEveryTitleAndItemLeavesTheScreenAsItWas) {
  for (int t = 1; t <= 8; ++t) {
    onTitle(t);
    const MenuTitle& title = *menuTitleAt(t);
    EXPECT_EQ(menuState.openTitle, &title);
    // The loop ends when menuItemAt answers null past the last item, so it needs no item counts.
    for (int n = 1; const MenuItem* item = menuItemAt(title, n); ++n) {
      onItem(menuCode(t, n));
      EXPECT_EQ(menuState.highlightItem, item);
      EXPECT_EQ(menuState.subOpen, menuSubCount(*item) > 0);
    }
  }
  menuTrackPointer(160, 150);
  EXPECT_EQ(menuTrackRelease(), CMD_NONE);
  EXPECT_EQ(differences(), 0);
}

TEST_F(MenuTrack, ThePullDownIsFramedAndFilledInTheInterfaceColours) {
  onTitle(2);
  const Rect b = menuTitleAt(2)->box;
  EXPECT_EQ(getPixel(screenState.screen, b.x, b.y + 5), 0u);              // frame
  // The shadow lies outside the box, which is why the layout tests ask for 2 columns beyond b.x +
  // b.w.
  EXPECT_EQ(getPixel(screenState.screen, b.x + b.w + 1, b.y + 5), 0u);    // shadow
  EXPECT_EQ(getPixel(screenState.screen, b.x + b.w - 2, b.y + 5), 255u);  // inside
  // The pointer is still on the title, so this only closes the pull-down before the fixture is
  // taken down.
  menuTrackRelease();
}

}  // namespace
