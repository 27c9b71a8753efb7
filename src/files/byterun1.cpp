#include "files/byterun1.h"

#include <cstring>

namespace {
constexpr int kMaxRun = 128;

void emitLiteral(uint8_t*& dest, const uint8_t* bytes, int n) {
  *dest++ = uint8_t(n - 1);
  std::memcpy(dest, bytes, size_t(n));
  dest += n;
}

void emitRun(uint8_t*& dest, uint8_t value, int n) {
  *dest++ = uint8_t(1 - n);
  *dest++ = value;
}
}  // namespace

uint16_t packRow(const uint8_t*& source, uint8_t*& dest, uint16_t rowSize) {
  if (rowSize == 0) return 0;
  uint8_t* const start = dest;
  uint8_t literal[kMaxRun + 1];
  const uint8_t* in = source;
  bool runMode = false;
  int count = 1;
  int runStart = 0;
  uint8_t last = *in++;
  literal[0] = last;
  for (int i = 1; i < rowSize; ++i) {
    const uint8_t c = *in++;
    if (!runMode) literal[count] = c;  // a run's bytes are never read back
    ++count;
    if (!runMode) {
      if (count > kMaxRun) {
        emitLiteral(dest, literal, count - 1);
        literal[0] = c;
        count = 1;
        runStart = 0;
      } else if (c == last) {
        if (count - runStart >= 3) {
          if (runStart > 0) emitLiteral(dest, literal, runStart);
          runMode = true;
        } else if (runStart == 0) {
          runMode = true;
        }
      } else {
        runStart = count - 1;
      }
    } else if (c != last || count - runStart > kMaxRun) {
      emitRun(dest, last, count - 1 - runStart);
      literal[0] = c;
      count = 1;
      runStart = 0;
      runMode = false;
    }
    last = c;
  }
  if (runMode)
    emitRun(dest, last, count - runStart);
  else
    emitLiteral(dest, literal, count);
  source = in;
  return uint16_t(dest - start);
}

bool unpackRow(const uint8_t*& source, uint8_t*& dest, int sourceBytes, int destBytes) {
  while (destBytes > 0) {
    if (sourceBytes < 1) return true;
    const uint8_t n = *source++;
    --sourceBytes;
    if (n < 128) {
      const int length = n + 1;
      if (length > sourceBytes || length > destBytes) return true;
      std::memcpy(dest, source, size_t(length));
      source += length;
      dest += length;
      sourceBytes -= length;
      destBytes -= length;
    } else if (n > 128) {
      const int length = 257 - n;
      if (sourceBytes < 1 || length > destBytes) return true;
      std::memset(dest, *source++, size_t(length));
      dest += length;
      --sourceBytes;
      destBytes -= length;
    }
  }
  return false;
}
