// How a Super-VGA card shows its video memory through the 64 KB at A000: the size of the
// memory, the window granularity and the arrangement of windows A and B, as its VESA mode
// information reports them. A window position counts granularity units.
#pragma once

#include <array>
#include <cstdint>

namespace machine::vga {

enum class WindowLayout : uint8_t {
  readWriteSplit,  // A and B both 64 KB at A000: one only reads, the other only writes
  single,          // A alone, 64 KB at A000, reads and writes
  twoHalves,       // A at A000 and B at A800, 32 KB each, both read and write
};

struct SuperVgaConfig {
  uint32_t memoryKb = 1024;  // a multiple of 64, at least 256
  uint16_t granularityKb = 64;
  WindowLayout windows = WindowLayout::single;
  bool windowAReads = true;  // readWriteSplit: A reads and B writes, else the reverse
};

inline constexpr int kWindowA = 0;
inline constexpr int kWindowB = 1;
using WindowPositions = std::array<uint16_t, 2>;

// VESA window attributes: bit 0 exists, bit 1 readable, bit 2 writable.
inline constexpr uint8_t kWindowExists = 0x01;
inline constexpr uint8_t kWindowReadable = 0x02;
inline constexpr uint8_t kWindowWritable = 0x04;

uint8_t windowAttributes(const SuperVgaConfig& c, int window);
uint16_t windowSegment(const SuperVgaConfig& c, int window);  // 0: no such window
uint16_t windowSizeKb(const SuperVgaConfig& c);

// Where a CPU access at `offset` into the 64 KB at A000 lands in video memory.
struct WindowTarget {
  uint32_t read;
  uint32_t write;
};
WindowTarget windowTarget(const SuperVgaConfig& c, const WindowPositions& positions, uint32_t offset);

}  // namespace machine::vga
