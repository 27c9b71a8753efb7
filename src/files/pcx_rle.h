// PCX run-length coding: a byte of 0xC0 or more is a count (its low six bits) for the byte
// after it; any other byte stands for itself.
#pragma once

#include <cstdint>

// The decoder's state for one file read through the buffered channel. The count is reset
// at the start of every line, so a run never carries into the next line.
struct PcxRun {
  int file = 0;
  int16_t count = 0;  // copies of value still to come
  uint8_t value = 0;
  bool readError = false;  // a read failed (not merely the end of the file)
};

inline void pcxLineStart(PcxRun& run) { run.count = 0; }
// n bytes of the line into dest (null drops them). A file that ends, or a read that fails,
// leaves the rest of the line zeros.
void pcxDecode(PcxRun& run, uint8_t* dest, int n);

// Longest run one count byte holds.
inline constexpr int PCX_MAX_RUN = 63;
// Encodes bytes from src on (advancing it) into out while room for one more op is left,
// and answers the bytes made: runs of up to 63, and a count of 1 before a single byte of
// 0xC0 or more. Each op depends only on the bytes ahead, so a line encoded in parts comes
// out as if encoded whole.
int pcxEncode(const uint8_t*& src, const uint8_t* end, uint8_t* out, int room);
