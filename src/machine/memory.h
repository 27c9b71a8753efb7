// The emulated real-mode address space: 1 MB plus the 64 KB above it, seen through a
// table of 4 KB pages. A page either hands out a host pointer (RAM, the EMS frame, simple
// video states) or sends every access to a handler (video states a pointer cannot express).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace machine {

struct FarAddr {
  uint16_t seg = 0;
  uint16_t off = 0;
  constexpr uint32_t linear() const { return (uint32_t(seg) << 4) + off; }
  friend constexpr bool operator==(FarAddr, FarAddr) = default;
};

// Byte access for pages that cannot be plain memory.
struct PageHandler {
  virtual ~PageHandler() = default;
  virtual uint8_t read(uint32_t linear) = 0;
  virtual void write(uint32_t linear, uint8_t value) = 0;
};

class Memory {
 public:
  static constexpr uint32_t kPageShift = 12;
  static constexpr uint32_t kPageSize = 1u << kPageShift;
  static constexpr uint32_t kAddressSpace = 0x110000;  // 1 MB + HMA
  static constexpr uint32_t kPageCount = kAddressSpace >> kPageShift;
  static constexpr uint32_t kConventionalBytes = 0xA0000;

  Memory();

  // Host pointer for a far address, or nullptr when the page goes through a handler.
  // One table lookup; the pointer stays valid for the rest of the mapping region (the
  // conventional array, one EMS page, one video window) until the mapping changes.
  uint8_t* pointer(uint32_t linear) const {
    const Page& page = pages_[(linear >> kPageShift) % kPageCount];
    return page.base ? page.base + (linear & (kPageSize - 1)) : nullptr;
  }
  uint8_t* pointer(FarAddr a) const { return pointer(a.linear()); }

  uint8_t read8(uint32_t linear) const;
  void write8(uint32_t linear, uint8_t value);
  uint16_t read16(uint32_t linear) const;
  void write16(uint32_t linear, uint16_t value);
  void readBlock(uint32_t linear, void* dest, size_t count) const;
  void writeBlock(uint32_t linear, const void* src, size_t count);
  void fill(uint32_t linear, uint8_t value, size_t count);

  // Map `count` pages starting at page `first` to host memory (consecutive pages get
  // consecutive host addresses), to a handler, or back to open bus.
  void mapHost(uint32_t firstPage, uint32_t count, uint8_t* base);
  void mapHandler(uint32_t firstPage, uint32_t count, PageHandler* handler);
  void unmap(uint32_t firstPage, uint32_t count);

  uint8_t* conventional() { return conventional_.data(); }

 private:
  struct Page {
    uint8_t* base = nullptr;
    PageHandler* handler = nullptr;
  };
  std::vector<uint8_t> conventional_;
  std::vector<uint8_t> rom_;  // F0000-FFFFF and the HMA: read-only in spirit, plain bytes here
  Page pages_[kPageCount];
};

}  // namespace machine
