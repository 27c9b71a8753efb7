// Signed 16.16 fixed point, and the integer square root of distances.
#pragma once

#include <cstdint>

using Fixed = int32_t;

// floor(sqrt(v)).
constexpr uint32_t integerRoot(uint64_t v) {
  uint64_t r = 0;
  for (uint64_t bit = uint64_t(1) << 62; bit; bit >>= 2) {
    if (v >= r + bit) {
      v -= r + bit;
      r = (r >> 1) + bit;
    } else {
      r >>= 1;
    }
  }
  return uint32_t(r);
}
static_assert(integerRoot(0) == 0 && integerRoot(15) == 3 && integerRoot(16) == 4 && integerRoot(1u << 30) == 1u << 15);
