/*
 * Steps a table-driven additive generator held in randomState, so each draw depends on those
 * before it.
 */
#include "display/random_numbers.h"

RandomState randomState;

namespace {

constexpr int kTableMask = 31;
constexpr int kShiftedUpTo = 510;

}  // namespace

uint16_t randomNext() {
  RandomState& s = randomState;
  const uint16_t v = uint16_t(s.table[s.j] + s.table[s.i]);
  s.table[s.i] = v;
  s.i = uint8_t((s.i + 1) & kTableMask);
  s.j = uint8_t((s.j + 1) & kTableMask);
  return v;
}

int randomBelow(int n) {
  // Returns before drawing, so n of 1 or less does not advance the sequence.
  if (n <= 1) return 0;
  const uint16_t word = randomNext();
  const int v = (n <= kShiftedUpTo ? word >> 4 : word) & 0x7FFF;
  return v % n;
}
