/*
 * Converts 16.16 values to decimal text and back for the size fields. Formatting rounds to
 * hundredths in a local buffer and then cuts it or lays it over zeros; parsing gathers integer and
 * decimal digits separately and joins them at the end. Because of the rounding, a value formatted
 * and parsed again can differ slightly from the one it started as.
 */
#include "print/number_text.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int32_t kIntegerLimit = 3275;
constexpr Fixed kTooLarge = 0x7FFF0000;
constexpr int64_t kMostDecimalsScale = 1000000000;  // nine decimals are plenty

}  // namespace

void formatFixed(Fixed value, char* buffer, int length, bool zeroFill) {
  char text[24];
  if (value < 0) {
    std::strcpy(text, "0");
  } else {
    int32_t whole = value >> 16;
    int32_t h = ((value & 0xFFFF) * 100 + 32700) >> 16;
    // 1.9999 rounds to 100 hundredths, which must become 2 and not "1.100".
    if (h == 100) {
      ++whole;
      h = 0;
    }
    if (h == 0) std::snprintf(text, sizeof text, zeroFill ? "%d." : "%d", int(whole));
    else if (h % 10 == 0) std::snprintf(text, sizeof text, "%d.%d", int(whole), int(h / 10));
    else std::snprintf(text, sizeof text, "%d.%02d", int(whole), int(h));
  }
  const int n = int(std::strlen(text));
  if (!zeroFill) {
    const int kept = n < length ? n : length;
    std::memcpy(buffer, text, size_t(kept));
    buffer[kept] = 0;
    return;
  }
  std::memset(buffer, '0', size_t(length));
  // Copies no terminator, so the zeros already in the buffer stay behind a short text.
  std::memcpy(buffer, text, size_t(n < length ? n : length));
  buffer[length] = 0;
}

Fixed parseFixed(const char* text) {
  if (std::strchr(text, '-')) return 0;
  int32_t whole = 0;
  int64_t digits = 0;
  int64_t scale = 1;
  bool fraction = false;
  for (const char* p = text; *p; ++p) {
    const char c = *p;
    if (c == '.') {
      fraction = true;
      continue;
    }
    // The point is handled above this test, so "3276.5" is accepted, while "32760" answers
    // kTooLarge at its fifth character.
    if (!fraction && whole > kIntegerLimit) return kTooLarge;
    if (c < '0' || c > '9') continue;
    if (!fraction) {
      whole = whole * 10 + (c - '0');
    } else if (scale < kMostDecimalsScale) {
      // Decimals past the ninth are ignored, which keeps digits x 65536 well inside 64 bits.
      digits = digits * 10 + (c - '0');
      scale *= 10;
    }
  }
  const int64_t part = fraction ? (digits * 65536 + scale / 2) / scale : 0;
  return Fixed((int64_t(whole) << 16) + part);
}
