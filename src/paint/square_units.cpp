/*
 * Shifts and multiplies pixel lengths into square units and undoes the steps in the same order on
 * the way back. Both directions read the shared aspectConversion, so aspectSet must run before
 * lengths are converted for a new format.
 */
#include "paint/square_units.h"

AspectConversion aspectConversion;

namespace {

int16_t toSquare(int v, int shift, int ratio, bool scaled) {
  const int16_t shifted = int16_t(v << shift);
  return scaled ? int16_t(shifted * ratio) : shifted;
}

// The right shift rounds down but the division rounds toward zero, so negative lengths can round
// differently.
int16_t fromSquare(int v, int shift, int ratio, bool scaled) {
  const int shifted = int16_t(v) >> shift;
  return int16_t(scaled ? shifted / ratio : shifted);
}

}  // namespace

void aspectSet(const Aspect& aspect) {
  AspectConversion& a = aspectConversion;
  a.xs = aspect.xShift;
  a.ys = aspect.yShift;
  // The axis with the smaller shift gets the difference in its ratio: shifts 0 and 1 with aspect
  // 5:6 give rx 10 and ry 6, total factors 10 and 12, still 5:6.
  a.rx = int16_t(a.xs < a.ys ? aspect.x << (a.ys - a.xs) : aspect.x);
  a.ry = int16_t(a.ys < a.xs ? aspect.y << (a.xs - a.ys) : aspect.y);
}

int16_t toSquareX(int x) {
  return toSquare(x, aspectConversion.xs, aspectConversion.rx, aspectConversion.squareAspect);
}
int16_t toSquareY(int y) {
  return toSquare(y, aspectConversion.ys, aspectConversion.ry, aspectConversion.squareAspect);
}
int16_t fromSquareX(int v) {
  return fromSquare(v, aspectConversion.xs, aspectConversion.rx, aspectConversion.squareAspect);
}
int16_t fromSquareY(int v) {
  return fromSquare(v, aspectConversion.ys, aspectConversion.ry, aspectConversion.squareAspect);
}

int16_t verticalFor(int x) { return fromSquareY(toSquareX(x)); }

int16_t verticalForUnscaled(int x) {
  const AspectConversion& a = aspectConversion;
  return fromSquare(toSquare(x, a.xs, a.rx, false), a.ys, a.ry, false);
}

// Settles one root bit per step, v keeping the remainder: 10 takes 4, then 5, and gives 3.
uint32_t integerSqrt(uint64_t v) {
  uint64_t root = 0;
  for (uint64_t bit = uint64_t(1) << 62; bit; bit >>= 2) {
    if (v >= root + bit) {
      v -= root + bit;
      root = (root >> 1) + bit;
    } else {
      root >>= 1;
    }
  }
  return uint32_t(root);
}

int32_t squareDistance(int dx, int dy) {
  const int64_t x = toSquareX(dx), y = toSquareY(dy);
  return int32_t(integerSqrt(uint64_t(x * x + y * y)));
}
