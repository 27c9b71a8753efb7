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

// The packer reads the row in place. From the start of a literal it looks for the first
// three equal bytes among the next 128 (two equal bytes right at the start already make a
// run); the bytes before them go out as a literal and the run is extended to at most 128
// bytes. A literal that reaches 128 bytes without such a run goes out whole, and the next
// one starts after it.

// Where the literal starting at `at` ends: at the run found, at 128 bytes or at the row's
// end. `at` itself when the row goes on with a run there.
const uint8_t* literalEnd(const uint8_t* at, const uint8_t* end) {
  if (end - at >= 2 && at[0] == at[1]) return at;
  const uint8_t* limit = end - at > kMaxRun ? at + kMaxRun : end;
  for (const uint8_t* p = at + 2; p < limit; ++p)
    if (p[0] == p[-1] && p[-1] == p[-2]) return p - 2;
  return limit;
}

const uint8_t* runEnd(const uint8_t* at, const uint8_t* end) {
  const uint8_t* limit = end - at > kMaxRun ? at + kMaxRun : end;
  const uint8_t* p = at + 1;
  while (p < limit && *p == *at) ++p;
  return p;
}
}  // namespace

uint16_t packRow(const uint8_t*& source, uint8_t*& dest, uint16_t rowSize) {
  uint8_t* const start = dest;
  const uint8_t* in = source;
  const uint8_t* const end = in + rowSize;
  while (in < end) {
    const uint8_t* stop = literalEnd(in, end);
    if (stop > in) {
      emitLiteral(dest, in, int(stop - in));
    } else {
      stop = runEnd(in, end);
      emitRun(dest, *in, int(stop - in));
    }
    in = stop;
  }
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
