#include "platform/number_text.h"

#include <cstring>

void formatNumber(int value, char* out, int width, bool isSigned, bool zeroFill) {
  char text[8];
  int n = 0;
  const auto as16 = int16_t(uint16_t(value));
  uint16_t magnitude = uint16_t(value);
  if (isSigned && as16 < 0) {
    text[n++] = '-';
    magnitude = uint16_t(-int32_t(as16));
  }
  char digits[6];
  int d = 0;
  do {
    digits[d++] = char('0' + magnitude % 10);
    magnitude = uint16_t(magnitude / 10);
  } while (magnitude != 0);
  while (d > 0) text[n++] = digits[--d];
  if (width == kNoWidthLimit || width >= n) {
    const int pad = width == kNoWidthLimit ? 0 : width - n;
    std::memset(out, zeroFill ? '0' : ' ', size_t(pad));
    std::memcpy(out + pad, text, size_t(n));
    out[pad + n] = '\0';
    return;
  }
  std::memcpy(out, text, size_t(width));
  out[width] = '\0';
}
