/*
 * Turns 16-bit integers and signed 16.16 values into decimal text, reads typed text back as 16.16,
 * and scales 16-bit integers. The formatters build the text in a local buffer first, then cut or
 * pad it into the caller's. No state is kept between calls, and the caller must provide the room.
 */
#include "platform/number_text.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int kMostDigits = 12;

}  // namespace

void formatNumber(int value, char* out, int width, bool isSigned, bool zeroFill) {
  const bool negative = isSigned && int16_t(value) < 0;
  // Widening to int before negating lets -32768 become 32768. The same bits 0xFFFF give "-1" when
  // signed and "65535" when not.
  const unsigned magnitude = negative ? unsigned(-int(int16_t(value))) : uint16_t(value);
  char digits[kMostDigits];
  int n = std::snprintf(digits, sizeof digits, "%s%u", negative ? "-" : "", magnitude);
  // 12345 in width 3 becomes "123". It also keeps pad below from going negative.
  if (width >= 0 && n > width) n = width;  // the low digits go
  digits[n] = '\0';
  if (width < 0) {
    std::strcpy(out, digits);
    return;
  }
  const int pad = width - n;
  std::memset(out, zeroFill ? '0' : ' ', size_t(pad));
  std::memcpy(out + pad, digits, size_t(n) + 1);
}

void formatFixed(int32_t value, char* out, int length, bool zeroFill) {
  if (value < 0) value = 0;
  int32_t whole = value >> 16;
  // Rounds to hundredths, with exact halves going down because 32700 is a little under 32768:
  // 0.125 is 8192, and (819200 + 32700) >> 16 = 12. Fractions from 65209 up reach 100 and carry
  // into the integer part.
  int32_t h = int32_t((uint32_t(value & 0xFFFF) * 100u + 32700u) >> 16);
  if (h == 100) {
    ++whole;
    h = 0;
  }
  char text[kMostDigits + 8];
  int n = std::snprintf(text, sizeof text, "%ld", long(whole));
  if (h != 0) {
    n += std::snprintf(text + n, sizeof text - size_t(n), ".%02ld", long(h));
    // h is 1 to 99 here, so one final 0 at most can be dropped: ".50" becomes ".5".
    if (text[n - 1] == '0') text[--n] = '\0';
  } else if (zeroFill) {
    text[n++] = '.';
    text[n] = '\0';
  }
  if (!zeroFill) {
    if (n > length) text[length] = '\0';
    std::strcpy(out, text);
    return;
  }
  std::memset(out, '0', size_t(length));
  std::memcpy(out, text, size_t(n < length ? n : length));
  out[length] = '\0';
}

int32_t parseFixed(const char* text) {
  constexpr int32_t kIntegerLimit = 3275;
  constexpr int32_t kTooLarge = 0x7FFF0000;
  constexpr int64_t kMostDecimalsScale = 1000000000;  // nine decimals are plenty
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
    // Tested before the next digit is added, so whole stays at 3275 x 10 + 9 = 32759 or less and
    // fits the 16 integer bits.
    if (!fraction && whole > kIntegerLimit) return kTooLarge;
    if (c < '0' || c > '9') continue;
    if (!fraction) {
      whole = whole * 10 + (c - '0');
    } else if (scale < kMostDecimalsScale) {
      digits = digits * 10 + (c - '0');
      scale *= 10;
    }
  }
  // Rounds to the nearest 1/65536: "1.5" has digits 5 and scale 10, giving 327685 / 10 = 32768.
  // Nine nines round up to 65536, which the addition carries into the integer part.
  const int64_t part = fraction ? (digits * 65536 + scale / 2) / scale : 0;
  return int32_t((int64_t(whole) << 16) + part);
}

// The product of two 16-bit values fits 32 bits, so 300 x 200 / 100 gives 600 although 60000 is
// past int16_t. The quotient must fit 16 bits; it is truncated toward zero.
int16_t muldiv(int16_t a, int16_t b, int16_t c) {
  if (c == 0) return 0;
  return int16_t(int32_t(a) * int32_t(b) / c);
}
