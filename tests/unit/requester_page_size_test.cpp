// The page size requester's pieces that need no screen: the fields read as numbers and the
// screen-size label.
#include <gtest/gtest.h>

#include <string>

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

}  // namespace
