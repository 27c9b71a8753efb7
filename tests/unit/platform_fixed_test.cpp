// 16.16 numbers: products and quotients with their signs and the overflow rule, and the
// table sine and arc sine against the true ones, and the angle conversions.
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

TEST(Fixed, ArcSineFollowsTheTrueArcSine) {
  // Straight lines between entries cut the curve where it steepens toward 1.0.
  for (Fixed v = -kFixedOne; v <= kFixedOne; v += 331) {
    const double tolerance = std::abs(v) < 58982 ? 40 : 1200;
    EXPECT_NEAR(fxAsin(v), std::asin(v / 65536.0) * 65536.0, tolerance) << v;
  }
  EXPECT_EQ(fxAsin(0), 0);
  EXPECT_EQ(fxAsin(kFixedOne), kHalfPi);
  EXPECT_EQ(fxAsin(-2 * kFixedOne), -kHalfPi);
}

TEST(Fixed, AngleFromSineAndCosineCoversTheTurn) {
  // Steps of about 3 degrees all round; the answer is in (-π, π].
  for (Fixed a = -kPi + 997; a <= kPi; a += 3593) {
    const Fixed got = fxAngle(fxSin(a), fxCos(a));
    EXPECT_NEAR(got, a, 420) << a;
  }
  EXPECT_EQ(fxAngle(0, kFixedOne), 0);
  EXPECT_EQ(fxAngle(kFixedOne, 0), kHalfPi);
}

TEST(Fixed, DegreesRoundTrip) {
  struct DegCase {
    int32_t degrees;
    Fixed radians;
  };
  const DegCase cases[] = {{0, 0}, {90, 102943}, {-90, -102943}, {180, 205887}, {1, 1143}, {359, 410630}};
  for (const DegCase& c : cases) {
    EXPECT_EQ(degToFixed(c.degrees), c.radians) << c.degrees;
    EXPECT_EQ(fixedToDeg(c.radians), c.degrees == 359 ? -1 : c.degrees) << c.degrees;
  }
  EXPECT_EQ(fixedToDeg(kTwoPi), 0);
  EXPECT_EQ(fixedToDeg(kTwoPi - 5), 0);
}

TEST(Fixed, NormAngleWrapsIntoOneTurn) {
  const Case cases[] = {
      {kTwoPi - 10, 0, 0},         {-kHalfPi, 0, kTwoPi - kHalfPi}, {kTwoPi, 0, 0},
      {3 * kTwoPi + 5, 0, 5},      {kTwoPi - 17, 0, kTwoPi - 17},  {-kTwoPi, 0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(normAngle(c.a), c.want) << c.a;
}

}  // namespace
