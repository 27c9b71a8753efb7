#include "files/pcx_rle.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "files/file_channel.h"

namespace {
constexpr uint8_t kCountMark = 0xC0;
constexpr int16_t kRestOfLine = 32767;

// The next byte of the file; false at the end of the file or on a failed read, which
// makes the rest of the line zeros.
bool nextByte(PcxRun& run, uint8_t& b) {
  const int got = fbufReadByte(run.file, &b);
  if (got == 1) return true;
  if (got < 0) run.readError = true;
  run.count = kRestOfLine;
  run.value = 0;
  return false;
}

// A fresh op: the value, with count the copies still to come (a count byte of 0xC0
// gives one copy).
void fetch(PcxRun& run) {
  uint8_t b = 0;
  if (!nextByte(run, b)) return;
  if (b < kCountMark) {
    run.value = b;
    return;
  }
  run.count = int16_t((b & 0x3F) - 1);
  if (nextByte(run, b)) run.value = b;
}
}  // namespace

void pcxDecode(PcxRun& run, uint8_t* dest, int n) {
  int i = 0;
  while (i < n) {
    if (run.count > 0) {
      const int k = std::min<int>(run.count, n - i);
      if (dest) std::memset(dest + i, run.value, size_t(k));
      run.count = int16_t(run.count - k);
      i += k;
      continue;
    }
    fetch(run);
    if (dest) dest[i] = run.value;
    ++i;
  }
}

int pcxEncode(const uint8_t*& src, const uint8_t* end, uint8_t* out, int room) {
  int made = 0;
  while (src < end && made + 2 <= room) {
    const uint8_t v = *src;
    const int most = int(std::min<std::ptrdiff_t>(end - src, PCX_MAX_RUN));
    int run = 1;
    while (run < most && src[run] == v) ++run;
    src += run;
    if (run > 1 || v >= kCountMark) out[made++] = uint8_t(kCountMark | run);
    out[made++] = v;
  }
  return made;
}
