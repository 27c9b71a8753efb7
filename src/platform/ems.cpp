// Expanded-memory services (INT 67h) as the program calls them.
#include "platform/ems.h"

#include <cstring>

#include "platform/machine_link.h"

namespace {

constexpr uint8_t kVector = 0x67;
constexpr char kDeviceName[] = "EMMXXXX0";
constexpr uint16_t kNameOffset = 10;

Regs call(uint16_t ax, uint16_t bx = 0, uint16_t dx = 0) {
  Regs r;
  r.ax = ax;
  r.bx = bx;
  r.dx = dx;
  softwareInterrupt(kVector, r);
  return r;
}

// The manager returns its status in AH, with 0 for success.
bool failed(const Regs& r) { return r.ah() != 0; }

bool deviceNamePresent() {
  // The manager is a device driver whose header starts at offset 0 of the segment its INT 67h
  // vector points to, with the name 10 bytes in. Only memory is read here, so the test works
  // without a manager.
  const uint16_t seg = peekWord(0, kVector * 4 + 2);
  for (uint16_t i = 0; i < std::strlen(kDeviceName); ++i) {
    if (peekByte(seg, uint16_t(kNameOffset + i)) != uint8_t(kDeviceName[i])) return false;
  }
  return true;
}

// A DOS block for a buffer the manager fills; 0 when DOS has no memory.
uint16_t dosBlock(uint16_t bytes) {
  Regs r;
  r.ax = 0x4800;
  r.bx = uint16_t((bytes + 15) / 16);
  softwareInterrupt(0x21, r);
  return r.carry() ? 0 : r.ax;
}

void dosBlockFree(uint16_t seg) {
  Regs r;
  r.ax = 0x4900;
  r.es = seg;
  softwareInterrupt(0x21, r);
}

}  // namespace

uint8_t emsDetect() {
  // This must come before any INT 67h: without a manager the vector may lead nowhere useful.
  if (!deviceNamePresent()) return 0;
  if (failed(call(0x4000))) return 0;
  const Regs version = call(0x4600);
  return failed(version) ? 0 : version.al();
}

uint16_t emsPageFrame() {
  const Regs r = call(0x4100);
  return failed(r) ? 0 : r.bx;
}

void emsPageCounts(uint16_t* freePages, uint16_t* totalPages) {
  const Regs r = call(0x4200);
  if (failed(r)) return;
  *freePages = r.bx;
  *totalPages = r.dx;
}

int emsAllocate(uint16_t pages) {
  const Regs r = call(0x4300, pages);
  return failed(r) ? -1 : r.dx;
}

void emsFree(int handle) { call(0x4500, 0, uint16_t(handle)); }

void emsMap(uint8_t physicalPage, uint16_t logicalPage, int handle) {
  // The physical page travels in AL, so page 2 makes AX = 4402h.
  call(uint16_t(0x4400 | physicalPage), logicalPage, uint16_t(handle));
}

// Function 58h came with EMS 4.0; an older manager refuses it and the count is 0.
uint16_t emsMappableCount() {
  const Regs r = call(0x5801);
  return failed(r) ? 0 : r.cx;
}

void emsMappableList(uint8_t* buffer) {
  // The manager writes to ES:DI in PC memory, so the list passes through a DOS block.
  const uint16_t count = emsMappableCount();
  if (count == 0) return;
  // Each entry is two words, so 12 pages need 48 bytes, or 3 paragraphs. The caller's buffer must
  // hold four bytes for each page emsMappableCount reports.
  const uint16_t bytes = uint16_t(count * 4);
  const uint16_t seg = dosBlock(bytes);
  if (seg == 0) return;
  Regs r;
  r.ax = 0x5800;
  r.es = seg;
  r.di = 0;
  softwareInterrupt(kVector, r);
  // On failure the caller's buffer stays as it was, as it does in the early returns above.
  if (!failed(r)) {
    for (uint16_t i = 0; i < bytes; ++i) buffer[i] = peekByte(seg, i);
  }
  // Reached whether or not the manager succeeded, so the DOS block is released either way.
  dosBlockFree(seg);
}
