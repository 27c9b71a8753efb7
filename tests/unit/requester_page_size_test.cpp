// The page size requester's pieces that need no screen: the fields read as numbers, the
// screen-size and full-page labels, the screen's pixels per inch and the printed-page
// sizes.
#include <gtest/gtest.h>

#include <string>

#include "requesters/dialogs/page_size_printed.h"
#include "requesters/dialogs/page_size_requester.h"

namespace {

TEST(PageSizeRequester, FieldsReadAsDecimalNumbers) {
  struct Case {
    const char* text;
    int value;
  } const cases[] = {
      {"640", 640}, {"  2000", 2000}, {"-12", -12}, {"+7", 7}, {"", 0}, {"abc", 0},
      {"12x4", 12}, {" -", 0}, {"99999", 99999}, {"00042", 42},
  };
  for (const Case& c : cases) EXPECT_EQ(pageSizeFieldValue(c.text), c.value) << c.text;
}

TEST(PageSizeRequester, ScreenLabelTakesTheSizeRightAligned) {
  struct Case {
    int w, h;
    const char* label;
  } const cases[] = {
      {640, 480, "sCREEn sIZe ( 640 x 480)"},
      {1024, 768, "sCREEn sIZe (1024 x 768)"},
      {320, 200, "sCREEn sIZe ( 320 x 200)"},
  };
  for (const Case& c : cases) {
    std::string text = "sCREEn sIZe (???? x ??\?)";
    pageSizeScreenLabel(text.data(), c.w, c.h);
    EXPECT_EQ(text, c.label);
  }
}

// A letter sheet printed at 300 dots per inch: 8 x 10.5 inches printable.
constexpr PrintedSheet kLetter300{2400, 3150, 300, 300};

TEST(PageSizeRequester, FullPageLabelShowsTheSheetInTheUnit) {
  struct Case {
    int unit;
    PrintedSheet sheet;
    const char* label;
  } const cases[] = {
      // 65536 / 300 truncates to 218 per dot: 7.98 inches, not 8.
      {UNIT_INCHES, kLetter300, "fULl pAGe ( 7.98 x 10.48)"},
      {UNIT_CENTIMETRES, kLetter300, "fULl pAGe (20.29 x 26.63)"},
      // Cut to five characters.
      {UNIT_POINTS, kLetter300, "fULl pAGe (575.9 x 755.9)"},
      {UNIT_INCHES, {576, 792, 72, 72}, "fULl pAGe (    8 x    11)"},
      {UNIT_INCHES, {480, 1320, 60, 120}, "fULl pAGe (    8 x    11)"},
  };
  for (const Case& c : cases) {
    std::string text = "fULl pAGe (????? x ????\?)";
    pageSizeFullPageLabel(text.data(), c.sheet, measuringUnitRow(c.unit));
    EXPECT_EQ(text, c.label);
  }
}

TEST(PageSizeRequester, ScreenPixelsPerInchTakeTheScreenAsEightInchesWide) {
  struct Case {
    int w, h;
    Aspect aspect;
    int x, y;
  } const cases[] = {
      {320, 200, Aspect{0, 0, 5, 6}, 40, 33},
      {640, 480, Aspect{}, 80, 80},
      {640, 200, Aspect{0, 0, 5, 12}, 80, 33},
      {1024, 768, Aspect{}, 128, 128},
  };
  for (const Case& c : cases) {
    screenPixelsPerInchFor(c.w, c.h, c.aspect);
    EXPECT_EQ(screenPixelsPerInch.x, c.x) << c.w << " x " << c.h;
    EXPECT_EQ(screenPixelsPerInch.y, c.y) << c.w << " x " << c.h;
  }
  // Kept while the screen stays.
  screenPixelsPerInchFor(1024, 768, Aspect{0, 0, 1, 2});
  EXPECT_EQ(screenPixelsPerInch.y, 128);
}

TEST(PageSizeRequester, FullPageSizes) {
  struct Case {
    PrintedSheet sheet;
    PixelsPerInch ppi;
    int screenW;
    PageSizeChoice screen, printer;
  } const cases[] = {
      {kLetter300, {40, 33}, 320, {320, 346}, {2400, 3150}},
      {kLetter300, {80, 80}, 640, {640, 840}, {2400, 3150}},
      // 8.5 inches: scaled to the screen's width, the sheet's proportions kept.
      {{2550, 3300, 300, 300}, {40, 33}, 320, {320, 341}, {2550, 3300}},
      {{1440, 1584, 180, 144}, {80, 33}, 640, {640, 363}, {1440, 1584}},
  };
  for (const Case& c : cases) {
    const PageSizeChoice s = fullPageAtScreen(c.sheet, c.ppi, c.screenW);
    EXPECT_EQ(s.w, c.screen.w);
    EXPECT_EQ(s.h, c.screen.h);
    const PageSizeChoice p = fullPageAtPrinter(c.sheet);
    EXPECT_EQ(p.w, c.printer.w);
    EXPECT_EQ(p.h, c.printer.h);
  }
}

}  // namespace
