#include "files/byterun1.h"

#include <cstring>
#include <limits>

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

// The op that starts at `at`. In a padded row no op may start at the pad byte, so an op
// that would end just before it leaves its last byte to the next op, which then covers
// that byte and the pad (equal, so a run of 2).
const uint8_t* opEnd(const uint8_t* at, const uint8_t* end, bool padded, bool& run) {
  const uint8_t* stop = literalEnd(at, end);
  run = stop == at;
  if (run) stop = runEnd(at, end);
  if (padded && stop == end - 1 && stop - at > 1) --stop;
  return stop;
}
}  // namespace

uint16_t packRowPart(const uint8_t*& source, const uint8_t* end, uint8_t*& dest, int room,
                     bool padded) {
  uint8_t* const start = dest;
  const uint8_t* in = source;
  while (in < end && room - int(dest - start) >= PACKED_OP_LIMIT) {
    bool run = false;
    const uint8_t* stop = opEnd(in, end, padded, run);
    if (run) {
      emitRun(dest, *in, int(stop - in));
    } else {
      emitLiteral(dest, in, int(stop - in));
    }
    in = stop;
  }
  source = in;
  return uint16_t(dest - start);
}

uint16_t packRow(const uint8_t*& source, uint8_t*& dest, uint16_t rowSize) {
  return packRowPart(source, source + rowSize, dest, std::numeric_limits<int>::max(), false);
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
