// How a VESA mode's memory windows are used for the 64 KB banks, worked out from its mode
// information record.
#pragma once

#include <cstdint>

// The fields of the mode information record the bank code needs (offsets 0-11).
struct VesaModeInfo {
  uint16_t modeAttributes;
  uint8_t winAAttributes;
  uint8_t winBAttributes;
  uint16_t winGranularity;  // KB
  uint16_t winSize;         // KB
  uint16_t winASegment;
  uint16_t winBSegment;
};

enum : uint8_t { WIN_EXISTS = 0x01, WIN_READABLE = 0x02, WIN_WRITABLE = 0x04 };

enum class VesaArrangement : uint8_t {
  ReadAndWrite = 0,  // one read-only and one write-only 64 KB window over the same address
  OneWindow = 1,     // one read/write 64 KB window at A000
  TwoHalves = 2,     // two read/write 32 KB windows, A at A000 and B at A800
};

struct VesaWindows {
  uint16_t factor = 1;  // window positions per 64 KB bank: 64 / granularity
  VesaArrangement arrangement = VesaArrangement::OneWindow;
  uint8_t readWindow = 0;  // ReadAndWrite: 0 = A reads, 1 = B reads
};

// From the record's first bytes, little-endian.
VesaModeInfo vesaParseModeInfo(const uint8_t* record);
// False when the windows cannot hold the banks the drivers use.
bool vesaWindowsFor(const VesaModeInfo& info, VesaWindows& out);
