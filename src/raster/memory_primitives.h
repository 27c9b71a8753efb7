// DOS memory with the release hooks that give memory back before an allocation fails, and
// raw operations on far addresses.
#pragma once

#include <cstdint>

#include "platform/machine_link.h"

enum : int { MEM_GENERAL = 0, MEM_FONT = 3 };

// Each hook answers true when it released memory. Null hooks release nothing.
struct MemoryReleaseHooks {
  bool (*brushWork)() = nullptr;     // brush-transform work buffers
  bool (*fontGlyphs)() = nullptr;    // the loaded font's glyph data
  bool (*brushRestore)() = nullptr;  // the brush copy kept for brush restore
};
extern MemoryReleaseHooks memReleaseHooks;

inline constexpr uint32_t kMemoryReserveBytes = 3000;

// Segments of the block's data, 0 on failure.
uint16_t memAlloc(uint32_t bytes, int purpose);
uint16_t memAllocMore(uint32_t bytes, int purpose);
// A 3000-byte block could be allocated (it is freed at once).
bool memReserveOk();

// Far addresses are normalised as they advance, so counts may exceed one segment.
void farFillBytes(FarPtr dst, uint8_t value, uint32_t count);
void farFillWords(FarPtr dst, uint16_t value, uint32_t words);
void farInvertBytes(FarPtr dst, uint32_t count);
void farCopy(FarPtr dst, FarPtr src, uint32_t count);  // overlapping ranges are fine
void farExchange(FarPtr a, FarPtr b, uint32_t count);
// Word values shifted by 1..15 bits; the bits leaving each word enter the next one.
void farCopyShiftLeft(FarPtr dst, FarPtr src, uint32_t words, int bits);
void farCopyShiftRight(FarPtr dst, FarPtr src, uint32_t words, int bits);
inline uint16_t swapBytes16(uint16_t v) { return uint16_t((v >> 8) | (v << 8)); }
inline uint32_t swapOrder32(uint32_t v) {
  return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
}
