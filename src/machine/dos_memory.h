// DOS memory blocks: the memory-control-block chain in conventional memory and the fixed
// low-memory layout around it.
#pragma once

#include <cstdint>

#include "machine/memory.h"

namespace machine {

// DOS's own segment below the chain; the list of lists lies in it, and the word just
// before the list names the first memory-control block, as 52h callers expect.
inline constexpr uint16_t kDosDataSegment = 0x0070;
inline constexpr uint16_t kListOfListsOffset = 0x0026;
inline constexpr uint16_t kFirstMcbSegment = 0x0100;
inline constexpr uint16_t kMemoryTop = 0xA000;  // first paragraph above conventional memory

inline constexpr uint16_t kOwnerFree = 0x0000;
inline constexpr uint16_t kOwnerDos = 0x0008;

// The program block: its PSP and the data segment right after it.
inline constexpr uint16_t kPspParagraphs = 0x10;
inline constexpr uint16_t kDataSegmentParagraphs = 0x800;  // 32 KB near heap
inline constexpr uint16_t kProgramParagraphs = kPspParagraphs + kDataSegmentParagraphs;

// DOS memory error codes.
inline constexpr uint16_t kErrArenaTrashed = 7;
inline constexpr uint16_t kErrNoMemory = 8;
inline constexpr uint16_t kErrBadBlock = 9;

// Where the blocks lie at start: resident DOS below the program, free memory above it.
struct DosLayout {
  uint16_t systemMcb;   // DOS and resident code
  uint16_t psp;         // the program's PSP (its block's first data paragraph)
  uint16_t freeMcb;     // the one free block, marked "Z", ending at kMemoryTop
  uint16_t freeParagraphs;
};

// Free memory is `conventionalKb`, cut to what fits above the low area and the program.
DosLayout planDosLayout(unsigned conventionalKb);

struct Mcb {
  uint16_t seg = 0;  // the control block's own paragraph
  uint8_t sig = 0;   // 'M', or 'Z' for the last
  uint16_t owner = 0;
  uint16_t size = 0;  // paragraphs after the control block
  uint16_t next() const { return uint16_t(seg + size + 1); }
  bool last() const { return sig == 'Z'; }
  bool free() const { return owner == kOwnerFree; }
};

// Answer of a chain operation: error 0 with the value, or a DOS error code; for error 8
// the value is the largest size that would have worked.
struct ArenaResult {
  uint16_t error = 0;
  uint16_t value = 0;
};

class DosArena {
 public:
  explicit DosArena(Memory& mem) : mem_(mem) {}

  void format(const DosLayout& layout);
  uint16_t firstMcb() const;

  // 48h, 49h, 4Ah. Segments are of a block's first data paragraph.
  ArenaResult allocate(uint16_t paragraphs, uint16_t owner);
  uint16_t release(uint16_t segment);
  ArenaResult resize(uint16_t segment, uint16_t paragraphs);
  // The first control block that breaks the chain (a bad signature, a block running past
  // the top of conventional memory, a last block ending short of it); 0 when it is whole.
  uint16_t firstBroken() const;

 private:
  Mcb read(uint16_t seg) const;
  void write(const Mcb& mcb);
  bool valid(const Mcb& mcb) const;
  void split(Mcb& block, uint16_t paragraphs);
  void mergeFollowing(Mcb& block);
  // The block whose data starts at `segment`, and the one before it (seg 0 if none).
  uint16_t find(uint16_t segment, Mcb& found, Mcb& previous) const;

  Memory& mem_;
};

}  // namespace machine
