// DOS memory blocks (48h, 49h, 4Ah) and the free-memory walk of the control-block chain.
#include "platform/dos.h"

namespace {

constexpr uint16_t kErrNoMemory = 8;
// 0xFFFF paragraphs, the most BX can ask for; a larger size would be cut to 16 bits and yield too
// small a block.
constexpr uint32_t kMostBytes = 0xFFFFu * 16u;

struct Allocation {
  uint16_t segment;  // 0 on failure
  uint16_t largest;  // on failure: the largest free block
};

Allocation allocateParagraphs(uint16_t paragraphs) {
  Regs regs;
  regs.ax = 0x4800;
  regs.bx = paragraphs;
  softwareInterrupt(0x21, regs);
  // BX holds the largest free block only with error 8; after other errors it is reported as 0,
  // which keeps dosAllocUpto from retrying.
  if (regs.carry()) return {0, regs.ax == kErrNoMemory ? regs.bx : uint16_t(0)};
  return {regs.ax, 0};
}

}  // namespace

uint16_t dosAlloc(uint32_t bytes) {
  if (bytes > kMostBytes) return 0;
  return allocateParagraphs(uint16_t((bytes + 15) / 16)).segment;
}

uint16_t dosAllocUpto(uint16_t paragraphs, uint16_t* got) {
  Allocation a = allocateParagraphs(paragraphs);
  uint16_t size = paragraphs;
  // The failed request names the size for the second: asking for 0x4000 with 0x1200 free takes
  // 0x1200.
  if (a.segment == 0 && a.largest != 0) {
    size = a.largest;
    a = allocateParagraphs(size);
  }
  *got = a.segment ? size : 0;
  return a.segment;
}

void dosFree(uint16_t segment) {
  if (segment == 0) return;
  Regs regs;
  regs.ax = 0x4900;
  regs.es = segment;
  softwareInterrupt(0x21, regs);
}

int dosResize(uint16_t segment, uint16_t paragraphs) {
  Regs regs;
  regs.ax = 0x4A00;
  regs.es = segment;
  regs.bx = paragraphs;
  softwareInterrupt(0x21, regs);
  return regs.carry() ? regs.ax : 0;
}

uint16_t dosLargestFreeParagraphs() {
  // A request for nearly 1 MB is expected to fail, and the failure carries the answer; a block
  // granted after all is given back.
  const Allocation a = allocateParagraphs(0xFFFF);
  if (a.segment == 0) return a.largest;
  dosFree(a.segment);
  return 0xFFFF;
}

uint32_t dosFreeMemory() {
  Regs regs;
  regs.ax = 0x5200;
  softwareInterrupt(0x21, regs);
  // The word just before the DOS list of lists is the segment of the first control block.
  uint16_t mcb = peekWord(regs.es, uint16_t(regs.bx - 2));
  uint32_t total = 0;
  for (;;) {
    const uint8_t sig = peekByte(mcb, 0);
    if (sig != 'M' && sig != 'Z') break;  // a broken chain counts up to the break
    const uint16_t size = peekWord(mcb, 3);
    // Owner 0 marks a free block.
    if (peekWord(mcb, 1) == 0) total += uint32_t(size) * 16;
    const auto next = uint16_t(mcb + size + 1);
    // A block at 0x1000 of 0x20 paragraphs is followed by one at 0x1021, its header taking one. A
    // next segment that does not rise has wrapped, and stopping there keeps the walk from looping
    // forever.
    if (sig == 'Z' || next <= mcb) break;
    mcb = next;
  }
  return total;
}
