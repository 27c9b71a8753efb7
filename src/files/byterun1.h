// ByteRun1 row compression: a control byte n, then n + 1 literal bytes (0-127) or one byte
// repeated 257 - n times (129-255); 128 is a no-op.
#pragma once

#include <cstdint>

// The worst packed size of a row of n bytes.
constexpr int packedRowLimit(int n) { return n + (n + 127) / 128; }

// Packs rowSize bytes; returns the bytes produced. Both pointers move past what was used.
uint16_t packRow(const uint8_t*& source, uint8_t*& dest, uint16_t rowSize);
// Unpacks exactly destBytes from at most sourceBytes; true on error (short or overrunning
// data). Both pointers move past what was used.
bool unpackRow(const uint8_t*& source, uint8_t*& dest, int sourceBytes, int destBytes);
