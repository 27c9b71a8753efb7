// Host views of emulated memory for the block operations. Conventional memory is one host
// run; elsewhere (expanded-memory frame, video windows) a range may cross pages that are
// not neighbours on the host, or pages without a host pointer at all. Such ranges are
// staged in a bounce buffer and written back through the byte path.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/machine_link.h"

inline uint32_t linearOf(uint16_t seg, uint16_t off) { return (uint32_t(seg) << 4) + off; }
inline uint32_t linearOf(FarPtr p) { return linearOf(p.seg, p.off); }

// Host pointer for `len` bytes at a linear address when they are one host run, else null.
uint8_t* hostRun(uint32_t linear, uint32_t len);
void readLinear(uint8_t* dst, uint32_t linear, uint32_t len);
void writeLinear(uint32_t linear, const uint8_t* src, uint32_t len);

// len bytes at seg:off; offsets wrap inside the segment as 16-bit offsets do.
struct FarSpan {
  uint8_t* data = nullptr;
  uint16_t seg = 0;
  uint16_t off = 0;
  uint32_t len = 0;
  bool bounced = false;
  std::vector<uint8_t> bounce;
};

// Answers the host view, holding the bytes as they are in memory.
uint8_t* farSpanOpen(FarSpan& s, uint16_t seg, uint16_t off, uint32_t len);
// Like farSpanOpen for a range that is about to be overwritten whole: a bounced view is
// not read first.
uint8_t* farSpanOpenForWrite(FarSpan& s, uint16_t seg, uint16_t off, uint32_t len);
// Puts a bounced view back into memory (nothing to do for a direct view).
void farSpanWrite(const FarSpan& s);
