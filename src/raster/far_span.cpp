/*
 * Gives block operations a plain host pointer to emulated memory, or a staged copy where no single
 * pointer will do. openSpan tries hostRun first and falls back to the span's bounce buffer, filled
 * by readLinear. After changing the bytes the caller must call farSpanWrite, which copies a staged
 * view back and does nothing for a direct one.
 */
#include "raster/far_span.h"

#include <algorithm>
#include <cstring>

#include "platform/machine_link.h"

namespace {

constexpr uint32_t kPage = 0x1000;
constexpr uint32_t kConventionalEnd = 0xA0000;

uint8_t* pointerAt(uint32_t linear) { return farPointer(uint16_t(linear >> 4), uint16_t(linear & 15)); }

// Pieces of a linear range that lie within one 4 KB page each.
template <class Fn>
void forEachPage(uint32_t linear, uint32_t len, Fn fn) {
  while (len) {
    // The piece ends at the next page boundary: from 0x1FF0 at most 16 bytes remain.
    const uint32_t n = std::min(len, kPage - (linear & (kPage - 1)));
    fn(linear, n);
    linear += n;
    len -= n;
  }
}

// A range ending exactly at 0x10000 does not wrap.
bool startOffsetsWrap(uint16_t off, uint32_t len) { return uint32_t(off) + len > 0x10000; }

uint8_t* openSpan(FarSpan& s, uint16_t seg, uint16_t off, uint32_t len, bool read) {
  s.seg = seg;
  s.off = off;
  s.len = len;
  s.bounced = false;
  s.data = startOffsetsWrap(off, len) ? nullptr : hostRun(linearOf(seg, off), len);
  if (s.data) return s.data;
  s.bounced = true;
  // The buffer only grows, so a reused span may hold old bytes. A view opened for writing must
  // therefore be filled completely before it is written back.
  if (s.bounce.size() < len) s.bounce.resize(len);
  s.data = s.bounce.data();
  if (!read) return s.data;
  // Splits at the segment end: offset 0xFFF0 with length 0x20 reads 16 bytes there and 16 from
  // offset 0. Without a wrap the second part is empty.
  const uint32_t first = std::min<uint32_t>(len, 0x10000 - off);
  readLinear(s.data, linearOf(seg, off), first);
  readLinear(s.data + first, linearOf(seg, 0), len - first);
  return s.data;
}

}  // namespace

uint8_t* hostRun(uint32_t linear, uint32_t len) {
  uint8_t* p = pointerAt(linear);
  // Length 0 leaves here, because len - 1 below would wrap round.
  if (!p || len == 0) return p;
  const uint32_t end = linear + len - 1;
  if (end < kConventionalEnd) return p;
  // Above conventional memory each later page must sit at the matching host distance from the
  // first, otherwise the range is not one run.
  for (uint32_t page = (linear | (kPage - 1)) + 1; page <= end; page += kPage)
    if (pointerAt(page) != p + (page - linear)) return nullptr;
  return p;
}

void readLinear(uint8_t* dst, uint32_t linear, uint32_t len) {
  forEachPage(linear, len, [&](uint32_t at, uint32_t n) {
    if (const uint8_t* p = pointerAt(at)) {
      std::memcpy(dst, p, n);
    } else {
      for (uint32_t i = 0; i < n; ++i) dst[i] = peekByte(uint16_t((at + i) >> 4), uint16_t((at + i) & 15));
    }
    dst += n;
  });
}

void writeLinear(uint32_t linear, const uint8_t* src, uint32_t len) {
  forEachPage(linear, len, [&](uint32_t at, uint32_t n) {
    if (uint8_t* p = pointerAt(at)) {
      std::memcpy(p, src, n);
    } else {
      for (uint32_t i = 0; i < n; ++i) pokeByte(uint16_t((at + i) >> 4), uint16_t((at + i) & 15), src[i]);
    }
    src += n;
  });
}

uint8_t* farSpanOpen(FarSpan& s, uint16_t seg, uint16_t off, uint32_t len) {
  return openSpan(s, seg, off, len, true);
}

uint8_t* farSpanOpenForWrite(FarSpan& s, uint16_t seg, uint16_t off, uint32_t len) {
  return openSpan(s, seg, off, len, false);
}

void farSpanWrite(const FarSpan& s) {
  if (!s.bounced) return;
  const uint32_t first = std::min<uint32_t>(s.len, 0x10000 - s.off);
  writeLinear(linearOf(s.seg, s.off), s.data, first);
  writeLinear(linearOf(s.seg, 0), s.data + first, s.len - first);
}
