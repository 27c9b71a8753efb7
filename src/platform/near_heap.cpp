// First-fit heap inside the data segment. Every block starts with a header word: its
// length in bytes, header included and always even, with bit 0 set while it is in use.
// A zero header ends the heap. The heap lays itself out on first use of each machine,
// recognised by a mark at the start of the segment.
#include "platform/near_heap.h"

namespace {

constexpr uint16_t kMark = 0x484E;  // "NH"
constexpr uint16_t kMarkAt = 0;
constexpr uint16_t kFirstBlock = 0x10;
constexpr uint16_t kUsed = 1;
constexpr uint16_t kMinBlock = 4;
constexpr uint16_t kLargestSegment = 0xFFF0;

struct Heap {
  uint16_t seg;
  uint16_t header(uint16_t at) const { return peekWord(seg, at); }
  void setHeader(uint16_t at, uint16_t value) const { pokeWord(seg, at, value); }
};

uint16_t heapEnd(uint16_t seg) {
  // The program block's size, from the control block before its PSP, less the PSP.
  const auto psp = uint16_t(seg - 0x10);
  const uint32_t paragraphs = peekWord(uint16_t(psp - 1), 3);
  const uint32_t bytes = paragraphs > 0x10 ? (paragraphs - 0x10) * 16 : 0;
  return uint16_t(bytes < kLargestSegment ? bytes : kLargestSegment);
}

void layOut(const Heap& heap) {
  const uint16_t end = heapEnd(heap.seg);
  if (end < kFirstBlock + kMinBlock + 2) return;
  const auto body = uint16_t((end - kFirstBlock - 2) & ~1u);
  heap.setHeader(kFirstBlock, body);
  heap.setHeader(uint16_t(kFirstBlock + body), 0);
  heap.setHeader(kMarkAt, kMark);
}

uint16_t sizeOf(uint16_t header) { return uint16_t(header & ~kUsed); }

// Joins the free blocks that follow the free block at `at`; answers its new size.
uint16_t joinFree(const Heap& heap, uint16_t at) {
  uint16_t size = heap.header(at);
  for (;;) {
    const uint16_t next = heap.header(uint16_t(at + size));
    if (next == 0 || (next & kUsed)) break;
    size = uint16_t(size + next);
  }
  heap.setHeader(at, size);
  return size;
}

void take(const Heap& heap, uint16_t at, uint16_t size, uint16_t need) {
  if (size - need < kMinBlock) {
    heap.setHeader(at, uint16_t(size | kUsed));
    return;
  }
  heap.setHeader(uint16_t(at + need), uint16_t(size - need));
  heap.setHeader(at, uint16_t(need | kUsed));
}

}  // namespace

uint16_t dataSegment() {
  Regs regs;
  regs.ax = 0x6200;  // get PSP
  softwareInterrupt(0x21, regs);
  return uint16_t(regs.bx + 0x10);
}

FarPtr nearAlloc(uint16_t bytes) {
  const Heap heap{dataSegment()};
  if (heap.header(kMarkAt) != kMark) layOut(heap);
  const uint32_t rounded = (uint32_t(bytes) + 3u) & ~1u;
  if (rounded > kLargestSegment) return {};
  const auto need = uint16_t(rounded < kMinBlock ? kMinBlock : rounded);
  for (uint16_t at = kFirstBlock; heap.header(at) != 0;) {
    const uint16_t h = heap.header(at);
    if (h & kUsed) {
      at = uint16_t(at + sizeOf(h));
      continue;
    }
    const uint16_t size = joinFree(heap, at);
    if (size >= need) {
      take(heap, at, size, need);
      return FarPtr{heap.seg, uint16_t(at + 2)};
    }
    at = uint16_t(at + size);
  }
  return {};
}

void nearFree(FarPtr block) {
  if (block.seg == 0 && block.off == 0) return;
  const Heap heap{dataSegment()};
  if (block.seg != heap.seg || heap.header(kMarkAt) != kMark) return;
  // Only a block that a walk of the heap reaches is freed.
  for (uint16_t at = kFirstBlock; heap.header(at) != 0 && at + 2 <= block.off;) {
    const uint16_t h = heap.header(at);
    if (at + 2 == block.off) {
      if (!(h & kUsed)) return;
      heap.setHeader(at, sizeOf(h));
      joinFree(heap, at);
      return;
    }
    at = uint16_t(at + sizeOf(h));
  }
}
