// Number texts of 16.16 values, as the size fields show and read them.
#include <gtest/gtest.h>

#include <string>

#include "platform/number_text.h"

namespace {

using Fixed = int32_t;

std::string shown(Fixed v, int length, bool zeroFill) {
  char buffer[32];
  formatFixed(v, buffer, length, zeroFill);
  return buffer;
}

TEST(NumberText, FormatFixed) {
  struct Case {
    Fixed value;
    int length;
    bool zeroFill;
    const char* text;
  } cases[] = {
      {0x18000, 5, false, "1.5"},    // a last "0" is dropped
      {0x18000, 4, true, "1.50"},
      {0x20000, 4, true, "2.00"},
      {0x20000, 5, false, "2"},
      {0x1028F, 5, false, "1.01"},   // 0.01 exactly as stored
      {0x1FFFF, 5, false, "2"},      // .99998 rounds up to the next whole number
      {-0x10000, 5, false, "0"},
      {123456789, 5, false, "1883."},  // cut to the length
      {0x7FC8000, 2, true, "20"},
  };
  for (const Case& c : cases) EXPECT_EQ(shown(c.value, c.length, c.zeroFill), c.text) << c.value;
}

TEST(NumberText, ParseFixed) {
  struct Case {
    const char* text;
    Fixed value;
  } cases[] = {
      {"1.5", 0x18000},
      {"  12", 12 << 16},
      {"0.25", 0x4000},
      {"8.268", Fixed((8268LL * 65536 + 500) / 1000)},
      {"3276", 3276 << 16},
      {"32760", 0x7FFF0000},  // the integer part passed 3275 with a digit to come
      {"3276.5", (3276 << 16) + 0x8000},
      {"1-2", 0},
      {"x7y", 7 << 16},
      {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(parseFixed(c.text), c.value) << c.text;
}

}  // namespace
