/*
 * Implements the paged address space: each access picks a table entry by linear address and goes
 * to host memory, to a handler, or to open bus. Addresses wrap at the end of the 1 MB + 64 KB
 * space. Block operations work page by page, copying directly where a host pointer exists and
 * falling back to single bytes elsewhere. The mapping calls replace whole entries, so a page never
 * has both a base and a handler.
 */
#include "machine/memory.h"

#include <cstring>

namespace machine {

namespace {
constexpr uint8_t kOpenBus = 0xFF;
}

// RAM fills pages 00h to 9Fh and the ROM array F0h to 10Fh, the end of the table. The pages
// between stay open bus until something maps them.
Memory::Memory() : conventional_(kConventionalBytes), rom_(0x20000) {
  mapHost(0, kConventionalBytes >> kPageShift, conventional_.data());
  mapHost(0xF0000 >> kPageShift, 0x20000 >> kPageShift, rom_.data());
}

uint8_t Memory::read8(uint32_t linear) const {
  linear %= kAddressSpace;
  const Page& page = pages_[linear >> kPageShift];
  if (page.base) return page.base[linear & (kPageSize - 1)];
  if (page.handler) return page.handler->read(linear);
  return kOpenBus;
}

void Memory::write8(uint32_t linear, uint8_t value) {
  linear %= kAddressSpace;
  Page& page = pages_[linear >> kPageShift];
  if (page.base) {
    // With neither base nor handler the write is dropped.
    page.base[linear & (kPageSize - 1)] = value;
  } else if (page.handler) {
    page.handler->write(linear, value);
  }
}

uint16_t Memory::read16(uint32_t linear) const {
  // Low byte first. Each byte is looked up separately, so a word may straddle two differently
  // mapped pages, and one at 10FFFFh takes its high byte from address 0.
  return uint16_t(read8(linear) | (read8(linear + 1) << 8));
}

void Memory::write16(uint32_t linear, uint16_t value) {
  write8(linear, uint8_t(value));
  write8(linear + 1, uint8_t(value >> 8));
}

void Memory::readBlock(uint32_t linear, void* dest, size_t count) const {
  auto* out = static_cast<uint8_t*>(dest);
  while (count > 0) {
    // A host pointer is used only up to the page end, as the next page may be mapped elsewhere.
    // Reading 30h bytes at 1FF0h copies 10h, then 20h from 2000h.
    const uint32_t inPage = kPageSize - (linear & (kPageSize - 1));
    const size_t n = count < inPage ? count : inPage;
    if (const uint8_t* p = pointer(linear % kAddressSpace)) {
      std::memcpy(out, p, n);
    } else {
      // Reached for handler pages and open bus alike; read8 tells them apart.
      for (size_t i = 0; i < n; ++i) out[i] = read8(linear + uint32_t(i));
    }
    out += n;
    linear += uint32_t(n);
    count -= n;
  }
}

void Memory::writeBlock(uint32_t linear, const void* src, size_t count) {
  auto* in = static_cast<const uint8_t*>(src);
  while (count > 0) {
    const uint32_t inPage = kPageSize - (linear & (kPageSize - 1));
    const size_t n = count < inPage ? count : inPage;
    if (uint8_t* p = pointer(linear % kAddressSpace)) {
      std::memcpy(p, in, n);
    } else {
      for (size_t i = 0; i < n; ++i) write8(linear + uint32_t(i), in[i]);
    }
    in += n;
    linear += uint32_t(n);
    count -= n;
  }
}

void Memory::fill(uint32_t linear, uint8_t value, size_t count) {
  while (count > 0) {
    const uint32_t inPage = kPageSize - (linear & (kPageSize - 1));
    const size_t n = count < inPage ? count : inPage;
    if (uint8_t* p = pointer(linear % kAddressSpace)) {
      std::memset(p, value, n);
    } else {
      for (size_t i = 0; i < n; ++i) write8(linear + uint32_t(i), value);
    }
    linear += uint32_t(n);
    count -= n;
  }
}

// Stores the pointer without taking ownership: the memory must outlive the mapping, and firstPage
// + count must stay within kPageCount.
void Memory::mapHost(uint32_t firstPage, uint32_t count, uint8_t* base) {
  for (uint32_t i = 0; i < count; ++i) {
    pages_[firstPage + i] = Page{base + i * kPageSize, nullptr};
  }
}

void Memory::mapHandler(uint32_t firstPage, uint32_t count, PageHandler* handler) {
  for (uint32_t i = 0; i < count; ++i) pages_[firstPage + i] = Page{nullptr, handler};
}

void Memory::unmap(uint32_t firstPage, uint32_t count) {
  for (uint32_t i = 0; i < count; ++i) pages_[firstPage + i] = Page{};
}

}  // namespace machine
