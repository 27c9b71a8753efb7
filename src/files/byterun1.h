// ByteRun1 row compression: a control byte n, then n + 1 literal bytes (0-127) or one byte
// repeated 257 - n times (129-255); 128 is a no-op.
#pragma once

#include <cstdint>

// The worst packed size of a row of n bytes.
constexpr int packedRowLimit(int n) { return n + (n + 127) / 128; }

// The most bytes one op takes: a control byte and 128 literal bytes.
inline constexpr int PACKED_OP_LIMIT = 129;

// Packs rowSize bytes; returns the bytes produced. Both pointers move past what was used.
uint16_t packRow(const uint8_t*& source, uint8_t*& dest, uint16_t rowSize);
// Packs the row up to `end` op by op while another op surely fits in `room` bytes, so a row
// of any length goes through a small buffer in parts that join up as one packRow. With
// `padded` the row's last byte is a pad that repeats the byte before it, and no op starts
// at it: readers that decode a row to its width would take such an op for the next row's.
uint16_t packRowPart(const uint8_t*& source, const uint8_t* end, uint8_t*& dest, int room,
                     bool padded);
// Unpacks exactly destBytes from at most sourceBytes; true on error (short or overrunning
// data). Both pointers move past what was used.
bool unpackRow(const uint8_t*& source, uint8_t*& dest, int sourceBytes, int destBytes);
