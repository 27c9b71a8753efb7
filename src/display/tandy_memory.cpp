#include "display/tandy_memory.h"

#include "platform/bios.h"
#include "platform/dos.h"

namespace {
constexpr uint16_t kParagraphsPerKb = 64;
constexpr uint16_t kBelowTop = 0x810;  // 32 KB of graphics memory and a paragraph's slack

struct KnownSize {
  uint16_t kb[2];
  uint16_t start;
};
// The usual sizes, with and without the 16 KB the BIOS may already keep for the display.
constexpr KnownSize kKnownSizes[] = {
    {{368, 384}, 0x57F0}, {{496, 512}, 0x77F0}, {{624, 640}, 0x97F0}, {{752, 768}, 0xB7F0}};
}  // namespace

uint16_t tandyReservedStart(uint16_t memoryKb) {
  for (const KnownSize& k : kKnownSizes) {
    if (memoryKb == k.kb[0] || memoryKb == k.kb[1]) return k.start;
  }
  return uint16_t(memoryKb * kParagraphsPerKb - kBelowTop);
}

// The largest free block is taken and given back to learn where free memory starts; a
// block from there up to the reserved area keeps the next allocation, the rest of free
// memory, on the reserved area; the first block is then free again.
bool tandyMemoryReserve() {
  const uint16_t reserved = tandyReservedStart(conventionalMemoryKb());
  uint16_t got = 0;
  const uint16_t first = dosAllocUpto(dosLargestFreeParagraphs(), &got);
  if (first == 0) return false;
  dosFree(first);
  if (first >= reserved) return false;
  const uint16_t below = dosAlloc(uint32_t(reserved - first) * 16);
  if (below != first) {
    dosFree(below);
    return false;
  }
  const uint16_t rest = dosAllocUpto(dosLargestFreeParagraphs(), &got);
  dosFree(below);
  // The kept block starts after the control block that follows the first one.
  return rest == reserved + 1;
}
