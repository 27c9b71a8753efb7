// The memory-control-block chain, kept in emulated memory where programs can walk it.
#include "machine/dos_memory.h"

namespace machine {

namespace {

constexpr uint8_t kSigMiddle = 'M';
// Marks the end of the chain; split and mergeFollowing pass it on to whichever block becomes last.
constexpr uint8_t kSigLast = 'Z';

uint32_t at(uint16_t seg) { return uint32_t(seg) << 4; }

}  // namespace

DosLayout planDosLayout(unsigned conventionalKb) {
  // Control blocks: the system one, the program's and the free one.
  constexpr unsigned kMostFree = kMemoryTop - kFirstMcbSegment - 3u - kProgramParagraphs;
  // A kilobyte is 64 paragraphs of 16 bytes: 100 KB asks for 6400.
  const unsigned wanted = conventionalKb * 64u;
  const auto freeParagraphs = uint16_t(wanted < kMostFree ? wanted : kMostFree);
  DosLayout layout;
  layout.freeParagraphs = freeParagraphs;
  // Laid out downwards from the top: the free block ends exactly at kMemoryTop, with its control
  // block one paragraph below it and the program below that. At kMostFree the system block shrinks
  // to size 0.
  layout.freeMcb = uint16_t(kMemoryTop - freeParagraphs - 1);
  layout.psp = uint16_t(layout.freeMcb - kProgramParagraphs);
  layout.systemMcb = kFirstMcbSegment;
  return layout;
}

Mcb DosArena::read(uint16_t seg) const {
  Mcb mcb;
  mcb.seg = seg;
  mcb.sig = mem_.read8(at(seg));
  mcb.owner = mem_.read16(at(seg) + 1);
  mcb.size = mem_.read16(at(seg) + 3);
  return mcb;
}

void DosArena::write(const Mcb& mcb) {
  mem_.write8(at(mcb.seg), mcb.sig);
  mem_.write16(at(mcb.seg) + 1, mcb.owner);
  mem_.write16(at(mcb.seg) + 3, mcb.size);
}

bool DosArena::valid(const Mcb& mcb) const {
  if (mcb.sig != kSigMiddle && mcb.sig != kSigLast) return false;
  // Added in 32 bits, since F000h + 2000h + 1 would wrap to 1001h in 16 and seem to fit.
  return uint32_t(mcb.seg) + mcb.size + 1 <= kMemoryTop;
}

void DosArena::format(const DosLayout& layout) {
  const uint32_t list = at(kDosDataSegment) + kListOfListsOffset;
  // The word just before the list of lists holds the first control block's segment; firstMcb
  // starts each walk from it.
  mem_.write16(list - 2, kFirstMcbSegment);
  const uint16_t programMcb = uint16_t(layout.psp - 1);
  write({layout.systemMcb, kSigMiddle, kOwnerDos, uint16_t(programMcb - layout.systemMcb - 1)});
  write({programMcb, kSigMiddle, layout.psp, kProgramParagraphs});
  write({layout.freeMcb, kSigLast, kOwnerFree, layout.freeParagraphs});
}

uint16_t DosArena::firstMcb() const {
  return mem_.read16(at(kDosDataSegment) + kListOfListsOffset - 2);
}

void DosArena::split(Mcb& block, uint16_t paragraphs) {
  // The rest becomes a free block of its own (possibly of size 0, as DOS makes them).
  if (block.size <= paragraphs) return;
  // The new control block costs one paragraph: cutting 100 to 40 leaves a free block of 59 at seg
  // + 41. It inherits the signature, so the chain still ends in the same place.
  const Mcb rest{uint16_t(block.seg + paragraphs + 1), block.sig, kOwnerFree,
                 uint16_t(block.size - paragraphs - 1)};
  write(rest);
  block.sig = kSigMiddle;
  block.size = paragraphs;
  write(block);
}

void DosArena::mergeFollowing(Mcb& block) {
  while (!block.last()) {
    const Mcb next = read(block.next());
    if (!valid(next) || !next.free()) return;
    block.sig = next.sig;
    // Takes in the neighbour's control block too: 40 + 59 + 1 = 100. The caller's copy is updated
    // along with memory, so its next() skips what was absorbed.
    block.size = uint16_t(block.size + next.size + 1);
    write(block);
  }
}

uint16_t DosArena::find(uint16_t segment, Mcb& found, Mcb& previous) const {
  // Stays at segment 0 if the first block is the match, which release reads as no previous block.
  previous = Mcb{};
  for (Mcb mcb = read(firstMcb());; mcb = read(mcb.next())) {
    if (!valid(mcb)) return kErrArenaTrashed;
    if (uint16_t(mcb.seg + 1) == segment) {
      found = mcb;
      return 0;
    }
    if (mcb.last()) return kErrBadBlock;
    previous = mcb;
  }
}

uint16_t DosArena::firstBroken() const {
  for (Mcb mcb = read(firstMcb());; mcb = read(mcb.next())) {
    if (!valid(mcb)) return mcb.seg;
    // A chain that ends anywhere but kMemoryTop is reported at its last block; 0 means the chain
    // is whole.
    if (mcb.last()) return mcb.next() == kMemoryTop ? 0 : mcb.seg;
  }
}

ArenaResult DosArena::allocate(uint16_t paragraphs, uint16_t owner) {
  // First fit; free neighbours are joined on the way, as DOS does.
  uint16_t largest = 0;
  for (Mcb mcb = read(firstMcb());; mcb = read(mcb.next())) {
    if (!valid(mcb)) return {kErrArenaTrashed, 0};
    if (mcb.free()) {
      mergeFollowing(mcb);
      if (mcb.size >= paragraphs) {
        // Split comes before the owner is set, while the block is still free. The caller gets the
        // segment after the control block.
        split(mcb, paragraphs);
        mcb.owner = owner;
        write(mcb);
        return {0, uint16_t(mcb.seg + 1)};
      }
      if (mcb.size > largest) largest = mcb.size;
    }
    // On failure the largest free block goes back too, so asking for FFFFh paragraphs is a way to
    // learn it.
    if (mcb.last()) return {kErrNoMemory, largest};
  }
}

uint16_t DosArena::release(uint16_t segment) {
  Mcb block, previous;
  if (const uint16_t error = find(segment, block, previous)) return error;
  if (block.free()) return kErrBadBlock;
  block.owner = kOwnerFree;
  // The free owner must be in memory before merging, because the merge from the previous block
  // reads this one back from there.
  write(block);
  mergeFollowing(block);
  if (previous.seg != 0 && previous.free()) mergeFollowing(previous);
  return 0;
}

ArenaResult DosArena::resize(uint16_t segment, uint16_t paragraphs) {
  Mcb block, previous;
  if (const uint16_t error = find(segment, block, previous)) return {error, 0};
  if (block.free()) return {kErrBadBlock, 0};
  if (paragraphs > block.size) {
    // Growing takes the free blocks that follow; on failure the block keeps its size.
    uint16_t available = block.size;
    // A trial run that only reads: a block of 10 followed by a free 5 could reach 10 + 5 + 1 = 16.
    // Nothing is merged until the request is known to fit.
    for (Mcb next = block; !next.last();) {
      next = read(next.next());
      if (!valid(next) || !next.free()) break;
      available = uint16_t(available + next.size + 1);
    }
    if (paragraphs > available) return {kErrNoMemory, available};
    mergeFollowing(block);
  }
  // Serves both directions: it cuts a shrinking block and returns the surplus of a grown one.
  // Growing 10 to 14 in that example leaves a free block of 1.
  split(block, paragraphs);
  if (!block.last()) {
    Mcb rest = read(block.next());
    // After shrinking, the part cut off may lie before another free block; joining them keeps free
    // memory in one piece.
    if (rest.free()) mergeFollowing(rest);
  }
  return {0, segment};
}

}  // namespace machine
