// 16.16 numbers: products and quotients with their signs and the overflow rule, and the
// table sine against the true one.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/fixed.h"

namespace {

struct Case {
  Fixed a, b, want;
};

TEST(Fixed, MulKeepsTheSignOfTheProduct) {
  const Case cases[] = {
      {3 * kFixedOne, 2 * kFixedOne, 6 * kFixedOne},  {-3 * kFixedOne, 2 * kFixedOne, -6 * kFixedOne},
      {-kFixedOne / 2, -kFixedOne / 2, kFixedOne / 4}, {1, 1, 0},
      {-1, kFixedOne / 2, 0},                          {100000 * 4, kFixedOne / 4, 100000},
  };
  for (const Case& c : cases) EXPECT_EQ(fxMul(c.a, c.b), c.want) << c.a << " * " << c.b;
}

TEST(Fixed, DivHalvesLargeDivisorsAndAnswersOverflowBySign) {
  const Case cases[] = {
      {6 * kFixedOne, 2 * kFixedOne, 3 * kFixedOne},
      {-kFixedOne, 4 * kFixedOne, -kFixedOne / 4},
      {kFixedOne, 3 * kFixedOne, 21845},
      {-kFixedOne, -kFixedOne, kFixedOne},
      // Quotients that do not fit: 0 for equal signs, 1.0 for different ones.
      {1000 * kFixedOne, 1, 0},
      {-1000 * kFixedOne, 1, kFixedOne},
  };
  for (const Case& c : cases) EXPECT_EQ(fxDiv(c.a, c.b), c.want) << c.a << " / " << c.b;
}

TEST(Fixed, SineFollowsTheTrueSineAllRound) {
  for (Fixed a = -3 * kTwoPi; a <= 3 * kTwoPi; a += 997) {
    const double want = std::sin(a / 65536.0) * 65536.0;
    EXPECT_NEAR(fxSin(a), want, 24) << a;
    EXPECT_NEAR(fxCos(a), std::cos(a / 65536.0) * 65536.0, 24) << a;
  }
}

TEST(Fixed, SineOfTheQuarterTurnsIsExact) {
  EXPECT_EQ(fxSin(0), 0);
  EXPECT_EQ(fxSin(kHalfPi), kFixedOne);
  EXPECT_EQ(fxSin(-kHalfPi), -kFixedOne);
  EXPECT_EQ(fxCos(0), kFixedOne);
  EXPECT_NEAR(fxSin(kPi), 0, 2);
}

}  // namespace
