/*
 * Allocates DOS memory with retries and performs fills, copies, exchanges and shifts on far
 * ranges. The range operations work directly on host memory where hostRun allows it; otherwise
 * they read the bytes into a vector, change them and write them back. The shifts and the exchange
 * always go through such copies.
 */
#include "raster/memory_primitives.h"

#include <cstring>
#include <vector>

#include "platform/dos.h"
#include "raster/far_span.h"

MemoryReleaseHooks memReleaseHooks;

namespace {

bool release(bool (*hook)()) { return hook && hook(); }

// One attempt after each hook that released something.
uint16_t allocWithHooks(uint32_t bytes, int purpose, bool includeBrushRestore) {
  // Hooks run only after a failure, and a retry follows only if the hook released something.
  // MEM_FONT skips the glyph hook, so an allocation for a font does not discard the loaded glyphs.
  // The brush restore copy is given up last, and only for memAllocMore.
  uint16_t seg = dosAlloc(bytes);
  if (seg) return seg;
  if (release(memReleaseHooks.brushWork) && (seg = dosAlloc(bytes))) return seg;
  if (purpose != MEM_FONT && release(memReleaseHooks.fontGlyphs) && (seg = dosAlloc(bytes))) return seg;
  if (includeBrushRestore && release(memReleaseHooks.brushRestore)) seg = dosAlloc(bytes);
  return seg;
}

std::vector<uint8_t> readAll(FarPtr p, uint32_t count) {
  std::vector<uint8_t> bytes(count);
  readLinear(bytes.data(), linearOf(p), count);
  return bytes;
}

// Runs fn on a host view of the range and writes it back if it had to be staged.
template <class Fn>
void modify(FarPtr dst, uint32_t count, Fn fn) {
  const uint32_t at = linearOf(dst);
  if (uint8_t* p = hostRun(at, count)) {
    fn(p);
    return;
  }
  std::vector<uint8_t> bytes = readAll(dst, count);
  fn(bytes.data());
  writeLinear(at, bytes.data(), count);
}

uint16_t wordAt(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
void putWord(uint8_t* p, uint16_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
}

// Word by word: the shifted word plus the bits that left the previous one.
template <class Shift, class Carry>
void copyShifted(FarPtr dst, FarPtr src, uint32_t words, Shift shift, Carry carryOut) {
  // The whole source is read before anything is written, so source and destination may overlap.
  std::vector<uint8_t> bytes = readAll(src, words * 2);
  uint16_t carry = 0;
  for (uint32_t i = 0; i < words; ++i) {
    const uint16_t v = wordAt(&bytes[2 * i]);
    putWord(&bytes[2 * i], uint16_t(shift(v) | carry));
    // The carry comes from the unshifted word. What leaves the last word is dropped.
    carry = carryOut(v);
  }
  writeLinear(linearOf(dst), bytes.data(), words * 2);
}

}  // namespace

uint16_t memAlloc(uint32_t bytes, int purpose) { return allocWithHooks(bytes, purpose, false); }

uint16_t memAllocMore(uint32_t bytes, int purpose) { return allocWithHooks(bytes, purpose, true); }

bool memReserveOk() {
  // Asks DOS directly, so this test never triggers the release hooks.
  const uint16_t seg = dosAlloc(kMemoryReserveBytes);
  dosFree(seg);
  return seg != 0;
}

void farFillBytes(FarPtr dst, uint8_t value, uint32_t count) {
  modify(dst, count, [&](uint8_t* p) { std::memset(p, value, count); });
}

void farFillWords(FarPtr dst, uint16_t value, uint32_t words) {
  modify(dst, words * 2, [&](uint8_t* p) {
    for (uint32_t i = 0; i < words; ++i) putWord(p + 2 * i, value);
  });
}

void farInvertBytes(FarPtr dst, uint32_t count) {
  modify(dst, count, [&](uint8_t* p) {
    for (uint32_t i = 0; i < count; ++i) p[i] = uint8_t(~p[i]);
  });
}

void farCopy(FarPtr dst, FarPtr src, uint32_t count) {
  uint8_t* to = hostRun(linearOf(dst), count);
  const uint8_t* from = hostRun(linearOf(src), count);
  // Both ranges need a direct pointer; if either lacks one, the copy is staged. Overlap works both
  // ways, through memmove or by reading everything first.
  if (to && from) {
    std::memmove(to, from, count);
    return;
  }
  const std::vector<uint8_t> bytes = readAll(src, count);
  writeLinear(linearOf(dst), bytes.data(), count);
}

void farExchange(FarPtr a, FarPtr b, uint32_t count) {
  // Both ranges are saved before either is written, or the second write would put back bytes
  // already replaced.
  const std::vector<uint8_t> first = readAll(a, count);
  const std::vector<uint8_t> second = readAll(b, count);
  writeLinear(linearOf(a), second.data(), count);
  writeLinear(linearOf(b), first.data(), count);
}

// Words 0x8001, 0x0001 shifted by 4 become 0x0010, 0x0018: the top bit of the first arrives as 8
// in the second.
void farCopyShiftLeft(FarPtr dst, FarPtr src, uint32_t words, int bits) {
  copyShifted(dst, src, words, [bits](uint16_t v) { return uint16_t(v << bits); },
              [bits](uint16_t v) { return uint16_t(v >> (16 - bits)); });
}

// Words 0x0001, 0x8000 shifted by 4 become 0x0000, 0x1800.
void farCopyShiftRight(FarPtr dst, FarPtr src, uint32_t words, int bits) {
  copyShifted(dst, src, words, [bits](uint16_t v) { return uint16_t(v >> bits); },
              [bits](uint16_t v) { return uint16_t(v << (16 - bits)); });
}
