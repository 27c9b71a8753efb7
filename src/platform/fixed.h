// Signed 16.16 fixed point and its table trigonometry. Angles are radians in 16.16.
#pragma once

#include <cstdint>

using Fixed = int32_t;

inline constexpr Fixed kFixedOne = 65536;
inline constexpr Fixed kTwoPi = 411774;
inline constexpr Fixed kPi = 205887;
inline constexpr Fixed kHalfPi = 102943;

// The magnitudes multiplied to 64 bits and shifted right by 16, then the sign of a·b.
Fixed fxMul(Fixed a, Fixed b);
// (|a| << 16) / |b| with the sign of a·b; a quotient that does not fit gives 0 when the
// signs agree and 1.0 when they differ. b is never 0.
Fixed fxDiv(Fixed a, Fixed b);
// Interpolated from a quarter-wave table of 257 entries.
Fixed fxSin(Fixed a);
Fixed fxCos(Fixed a);
// asin(s) from a table of 257 entries, interpolated; ±π/2 for |s| ≥ 1.0.
Fixed fxAsin(Fixed s);
// The angle whose sine is s and cosine c, from the table without interpolation.
Fixed fxAngle(Fixed s, Fixed c);
// Whole degrees to radians, truncating toward zero.
Fixed degToFixed(int32_t degrees);
// Radians to whole degrees, rounded half away from zero, in (-180, 360).
int32_t fixedToDeg(Fixed a);
// Into [0, 2π); a value within 16/65536 below 2π becomes 0.
Fixed normAngle(Fixed a);
