// A table of plain records in a part of the shared scratch segment (the polygon edges, the
// filled ellipse's rows), read and written record by record.
#pragma once

#include <cstdint>
#include <cstring>

#include "raster/far_span.h"
#include "raster/scratch.h"

template <typename T>
struct ScratchTable {
  // The part from byte `offset` on, `bytes` long; capacity 0 without a scratch segment.
  ScratchTable(uint32_t offset, uint32_t bytes) {
    if (!scratch.segment || offset >= scratch.bytes) return;
    bytes = bytes < scratch.bytes - offset ? bytes : scratch.bytes - offset;
    base = farSpanOpen(span, uint16_t(scratch.segment + (offset >> 4)), uint16_t(offset & 15), bytes);
    capacity = base ? int(bytes / sizeof(T)) : 0;
  }
  ~ScratchTable() {
    if (base) farSpanWrite(span);
  }
  ScratchTable(const ScratchTable&) = delete;
  ScratchTable& operator=(const ScratchTable&) = delete;

  T get(int i) const {
    T v;
    std::memcpy(&v, base + size_t(i) * sizeof(T), sizeof(T));
    return v;
  }
  void set(int i, const T& v) { std::memcpy(base + size_t(i) * sizeof(T), &v, sizeof(T)); }

  FarSpan span;
  uint8_t* base = nullptr;
  int capacity = 0;
};
