#include "files/pcx_rle.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "files/file_channel.h"

namespace {
constexpr uint8_t kCountMark = 0xC0;
constexpr int16_t kRestOfLine = 32767;

// The end of the file or a failed read (got < 0): the rest of the line is zeros.
void endOfData(PcxRun& run, int got) {
  if (got < 0) run.readError = true;
  run.count = kRestOfLine;
  run.value = 0;
}

// A count byte that is the last one buffered: its value comes with the next read.
void countAtEnd(PcxRun& run, uint8_t count) {
  fbufTake(1);
  run.count = int16_t((count & 0x3F) - 1);
  uint8_t b = 0;
  const int got = fbufReadByte(run.file, &b);
  if (got == 1) run.value = b;
  else endOfData(run, got);
}

// Ops decoded in place from `avail` buffered bytes into dest[i..n) (null drops them) until
// the part is full or the bytes run out; a count of 0 gives one copy, and a run longer than
// the part leaves its rest in run.count. A count byte without its value after it is left
// unused. Answers the bytes used.
int decodeSpan(PcxRun& run, const uint8_t* in, int avail, uint8_t* dest, int& i, int n) {
  int used = 0;
  int at = i;
  while (at < n && used < avail) {
    // Literals and single copies, which noise is mostly made of, take no branch on the
    // kind of op.
    const uint8_t b = in[used];
    const int isCount = b >= kCountMark;
    if (isCount && used + 1 == avail) break;
    const uint8_t value = in[used + isCount];
    const int copies = isCount ? std::max(1, b & 0x3F) : 1;
    used += 1 + isCount;
    if (copies == 1) {
      if (dest) dest[at] = value;
      ++at;
      continue;
    }
    const int k = std::min(copies, n - at);
    run.value = value;
    if (dest) std::memset(dest + at, value, size_t(k));
    run.count = int16_t(copies - k);
    at += k;
  }
  i = at;
  return used;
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
    const uint8_t* in = nullptr;
    const int avail = fbufReadSpan(run.file, &in);
    if (avail > 0) {
      const int used = decodeSpan(run, in, avail, dest, i, n);
      fbufTake(uint16_t(used));
      if (used > 0) continue;
      countAtEnd(run, in[0]);
    } else {
      endOfData(run, avail);
    }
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
    // The count goes in front only when needed; stored either way, without a branch.
    const int counted = run > 1 || v >= kCountMark;
    out[made] = uint8_t(kCountMark | run);
    out[made + counted] = v;
    made += 1 + counted;
  }
  return made;
}
