// LIM 4.0 expanded-memory manager (interrupt 67h) with a 64 KB page frame.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "machine/regs.h"

namespace machine {

class Machine;

class Ems {
 public:
  explicit Ems(Machine& m);

  static constexpr uint16_t kFrameSegment = 0xD000;
  static constexpr unsigned kPhysicalPages = 4;
  static constexpr uint32_t kPageBytes = 16 * 1024;
  // The driver's own segment: the device name at offset 10, the entry point after it.
  static constexpr uint16_t kDriverSegment = 0xE000;

 private:
  struct Handle {
    bool open = false;
    std::vector<uint16_t> pages;  // indices into store_
  };

  void service(Regs& r);
  void allocate(Regs& r);
  void map(Regs& r);
  void release(Regs& r);
  void mappableArray(Regs& r);
  Handle* handle(uint16_t number);
  uint16_t freePages() const;
  void mapFrame(unsigned physical, int32_t page);  // page -1 unmaps the slot

  Machine& m_;
  std::array<uint8_t, 4096> driverPage_{};        // host memory behind the driver segment
  std::vector<std::unique_ptr<uint8_t[]>> store_;  // one 16 KB page each, made on first map
  std::vector<bool> pageUsed_;
  std::vector<Handle> handles_;
  std::array<int32_t, kPhysicalPages> shown_;  // page of store_ in each frame slot, -1 none
};

}  // namespace machine
