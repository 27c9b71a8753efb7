/*
 * Exercises the emulated DOS memory calls from two sides: through platform wrappers such as
 * dosAlloc, and through raw INT 21h calls that expose the carry flag and error codes. The wrappers
 * take no machine argument, so a machine must be attached with platformAttach before they are
 * used. Results are also checked in emulated memory, where expectChainIntact follows the control
 * blocks up to the top of conventional memory. Later tests damage the chain on purpose and show
 * that the near heap does not draw on DOS memory.
 */
#include <gtest/gtest.h>

#include "machine/dos.h"
#include "machine/machine.h"
#include "platform/dos.h"
#include "platform/machine_link.h"
#include "platform/near_heap.h"

namespace {

struct DosMemory : ::testing::Test {
  DosMemory() : m(config(560)) { platformAttach(&m); }
  static machine::MachineConfig config(unsigned kb) {
    machine::MachineConfig c;
    c.conventionalKb = kb;
    return c;
  }
  machine::Machine m;
};

// Walks the chain the way a program would and checks every block lies inside it.
void expectChainIntact() {
  // Function 52h returns the address of an internal DOS table in ES:BX; the word just before it is
  // the segment of the first control block.
  Regs regs;
  regs.ax = 0x5200;
  softwareInterrupt(0x21, regs);
  uint16_t mcb = peekWord(regs.es, uint16_t(regs.bx - 2));
  bool lastFree = false;
  for (;;) {
    // A control block fills one paragraph: signature at 0 ('M' when more follow, 'Z' for the
    // last), owner at 1 with 0 meaning free, size in paragraphs at 3, not counting itself.
    const uint8_t sig = peekByte(mcb, 0);
    // A bad signature leaves this helper at once, so the loop does not follow garbage; the calling
    // test still carries on.
    ASSERT_TRUE(sig == 'M' || sig == 'Z') << std::hex << mcb;
    const bool free = peekWord(mcb, 1) == 0;
    EXPECT_FALSE(free && lastFree) << "adjacent free blocks at " << std::hex << mcb;
    lastFree = free;
    mcb = uint16_t(mcb + peekWord(mcb, 3) + 1);
    // Tested after mcb has moved on, so the loop ends with mcb at the end of the last block rather
    // than at its start.
    if (sig == 'Z') break;
  }
  EXPECT_EQ(mcb, 0xA000) << "the last block ends at the top of conventional memory";
}

TEST_F(DosMemory, FreeMemoryAtStartIsTheConfiguredAmount) {
  struct Case {
    unsigned kb;
    // The capped cases give 40960 - 256 - 3 - 2064 = 38637 paragraphs, which is 618192 bytes.
    uint32_t freeBytes;
  } cases[] = {
      {560, 560u * 1024}, {400, 400u * 1024}, {64, 64u * 1024}, {0, 0},
      // More than fits: everything above the low area, DOS and the program block.
      {640, (0xA000u - 0x100 - 3 - 0x810) * 16}, {100000, (0xA000u - 0x100 - 3 - 0x810) * 16},
  };
  for (const Case& c : cases) {
    machine::Machine own(config(c.kb));
    platformAttach(&own);
    EXPECT_EQ(dosFreeMemory(), c.freeBytes) << c.kb;
    // Total and largest block being equal shows that free memory starts out in one piece.
    EXPECT_EQ(uint32_t(dosLargestFreeParagraphs()) * 16, c.freeBytes) << c.kb;
    expectChainIntact();
  }
}

TEST_F(DosMemory, AllocationTakesFromTheFreeBlockAndFreeingGivesItBack) {
  const uint32_t before = dosFreeMemory();
  const uint16_t a = dosAlloc(1000);  // 63 paragraphs
  const uint16_t b = dosAlloc(16);
  ASSERT_NE(a, 0);
  ASSERT_NE(b, 0);
  EXPECT_EQ(b, a + 63 + 1) << "first fit, one control block between";
  EXPECT_EQ(peekByte(uint16_t(a - 1), 0), 'M');
  EXPECT_EQ(peekWord(uint16_t(a - 1), 3), 63);
  EXPECT_EQ(peekWord(uint16_t(a - 1), 1), m.dos().pspSegment()) << "owned by the program";
  // Control blocks do not count as free memory, so the cost is 66 paragraphs, or 1056 bytes: 63
  // and 1 of data, plus a new control block for each allocation.
  EXPECT_EQ(dosFreeMemory(), before - (63 + 1 + 1 + 1) * 16);
  expectChainIntact();

  dosFree(a);
  expectChainIntact();
  // 500 bytes round up to 32 paragraphs, so the hole of 63 is split: 32 used, 1 for a new control
  // block, 30 still free.
  EXPECT_EQ(dosAlloc(500), a) << "the freed hole is reused first";
  dosFree(a);
  dosFree(b);
  expectChainIntact();
  EXPECT_EQ(dosFreeMemory(), before) << "all free blocks merged again";
}

TEST_F(DosMemory, FreeingInAnyOrderMergesNeighbours) {
  const uint32_t before = dosFreeMemory();
  const uint16_t order[][3] = {{0, 1, 2}, {2, 1, 0}, {1, 0, 2}, {0, 2, 1}, {2, 0, 1}};
  for (const auto& o : order) {
    // These round up to 7, 13 and 19 paragraphs and lie side by side, so the order of freeing
    // decides whether a block merges with the one before it, the one after it, or both.
    uint16_t blocks[3] = {dosAlloc(100), dosAlloc(200), dosAlloc(300)};
    for (uint16_t i : o) dosFree(blocks[i]);
    expectChainIntact();
    EXPECT_EQ(dosFreeMemory(), before);
    EXPECT_EQ(uint32_t(dosLargestFreeParagraphs()) * 16, before);
  }
}

TEST_F(DosMemory, ShortageAnswersTheLargestFreeBlock) {
  const uint16_t largest = dosLargestFreeParagraphs();
  Regs regs;
  regs.ax = 0x4800;
  regs.bx = uint16_t(largest + 1);
  softwareInterrupt(0x21, regs);
  EXPECT_TRUE(regs.carry());
  EXPECT_EQ(regs.ax, 8);
  EXPECT_EQ(regs.bx, largest);

  EXPECT_EQ(dosAlloc(uint32_t(largest + 1) * 16), 0);
  // 0x100000 bytes are 0x10000 paragraphs, one more than 16-bit BX can hold; cut to 16 bits, the
  // request would become 0.
  EXPECT_EQ(dosAlloc(0x100000), 0) << "more than the registers can ask for";
  uint16_t got = 1;
  // 0xFFFF paragraphs can never fit below 0xA000, so the call settles for the largest block and
  // reports its size in got.
  const uint16_t seg = dosAllocUpto(0xFFFF, &got);
  EXPECT_NE(seg, 0);
  EXPECT_EQ(got, largest);
  EXPECT_EQ(dosFreeMemory(), 0u);
  EXPECT_EQ(dosAllocUpto(10, &got), 0);
  EXPECT_EQ(got, 0);
  dosFree(seg);
  EXPECT_EQ(dosLargestFreeParagraphs(), largest);
}

TEST_F(DosMemory, ResizeShrinksGrowsAndReportsWhatFits) {
  const uint32_t before = dosFreeMemory();
  const uint16_t a = dosAlloc(160);  // 10 paragraphs
  const uint16_t b = dosAlloc(160);
  // Shrinking from 10 to 4 turns the other 6 paragraphs into a control block and 5 free ones;
  // growing back to 10 needs exactly those 6.
  EXPECT_EQ(dosResize(a, 4), 0);
  EXPECT_EQ(peekWord(uint16_t(a - 1), 3), 4);
  expectChainIntact();
  EXPECT_EQ(dosResize(a, 10), 0) << "grows back into the hole it left";
  expectChainIntact();

  Regs regs;
  regs.ax = 0x4A00;
  regs.es = a;
  regs.bx = 11;
  softwareInterrupt(0x21, regs);
  EXPECT_TRUE(regs.carry()) << "the next block is in use";
  EXPECT_EQ(regs.ax, 8);
  // On failure BX carries the largest size the block could have, here its present 10 because b's
  // control block follows directly.
  EXPECT_EQ(regs.bx, 10);
  EXPECT_EQ(peekWord(uint16_t(a - 1), 3), 10) << "a failed resize keeps the size";

  dosFree(a);
  const uint16_t room = uint16_t(dosLargestFreeParagraphs());
  EXPECT_EQ(dosResize(b, room), 0) << "the last block grows into the free block after it";
  // Size 0 is a valid resize, not a free: b keeps its control block and still has to be freed.
  EXPECT_EQ(dosResize(b, 0), 0);
  dosFree(b);
  expectChainIntact();
  EXPECT_EQ(dosFreeMemory(), before);
}

TEST_F(DosMemory, BadSegmentsAndABrokenChainAreRefused) {
  const uint16_t a = dosAlloc(64);
  Regs regs;
  regs.ax = 0x4900;
  regs.es = uint16_t(a + 1);  // not the start of a block
  softwareInterrupt(0x21, regs);
  EXPECT_TRUE(regs.carry());
  // Error 9 means an invalid block address; dosResize hands the same code back as its result.
  EXPECT_EQ(regs.ax, 9);
  EXPECT_EQ(dosResize(uint16_t(a + 2), 1), 9);
  dosFree(a);
  regs = {};
  regs.ax = 0x4900;
  regs.es = a;
  softwareInterrupt(0x21, regs);
  EXPECT_EQ(regs.ax, 9) << "freeing twice";

  const uint16_t b = dosAlloc(64);
  pokeByte(uint16_t(b - 1), 0, 'X');  // the program overwrote a control block
  EXPECT_EQ(dosAlloc(16), 0);
  regs = {};
  regs.ax = 0x4800;
  regs.bx = 1;
  softwareInterrupt(0x21, regs);
  // Error 7 means damaged control blocks; dosAlloc folds it into 0, so the raw call is needed to
  // tell it from a shortage.
  EXPECT_EQ(regs.ax, 7);
}

TEST_F(DosMemory, TheChainCheckNamesTheFirstBrokenBlock) {
  dosAlloc(64);
  const uint16_t b = dosAlloc(64);
  const auto middle = uint16_t(b - 1);
  const auto last = uint16_t(b + 4);  // after b's 4 paragraphs: the free "Z" block
  EXPECT_EQ(m.dos().firstBrokenMcb(), 0);
  const struct {
    const char* what;
    uint16_t mcb;
    uint16_t offset;  // 0: the signature byte; 3: the size word
    uint16_t value;
    // The segment firstBrokenMcb should report. A last block marked 'M' sends the walk on to
    // 0xA000, so that address is named instead of the block itself.
    uint16_t broken;
  } cases[] = {
      {"a signature overwritten", middle, 0, 'X', middle},
      {"a size past the top", middle, 3, 0xF000, middle},
      {"the last block ending short", last, 3, 1, last},
      {"the last block marked as a middle one", last, 0, 'M', 0xA000},
  };
  for (const auto& c : cases) {
    const uint16_t kept = c.offset ? peekWord(c.mcb, c.offset) : peekByte(c.mcb, 0);
    // The signature is a single byte; writing a word there would also change the owner field at
    // offset 1.
    const auto put = [&](uint16_t v) { c.offset ? pokeWord(c.mcb, c.offset, v) : pokeByte(c.mcb, 0, uint8_t(v)); };
    put(c.value);
    EXPECT_EQ(m.dos().firstBrokenMcb(), c.broken) << c.what;
    put(kept);
    EXPECT_EQ(m.dos().firstBrokenMcb(), 0) << c.what << ", put back";
  }
}

TEST_F(DosMemory, NearHeapLivesInTheDataSegmentAfterThePsp) {
  const uint16_t ds = dataSegment();
  // The program segment prefix takes 256 bytes, or 0x10 paragraphs.
  EXPECT_EQ(ds, m.dos().pspSegment() + 0x10);
  const FarPtr a = nearAlloc(100);
  const FarPtr b = nearAlloc(1);
  ASSERT_EQ(a.seg, ds);
  ASSERT_EQ(b.seg, ds);
  EXPECT_GE(b.off, a.off + 100);
  nearFree(a);
  EXPECT_EQ(nearAlloc(50).off, a.off) << "the freed block is used first";
  const FarPtr big = nearAlloc(0x7000);
  EXPECT_EQ(big.seg, ds);
  // 0x7000 + 0x2000 is 36 KB, over the 32 KB limit; once big is freed the same request fits.
  EXPECT_EQ(nearAlloc(0x2000), FarPtr{}) << "32 KB in all";
  nearFree(big);
  EXPECT_EQ(nearAlloc(0x2000).seg, ds);
  nearFree(FarPtr{ds, 0x1234});  // not a block: ignored
  nearFree(FarPtr{});
  EXPECT_EQ(dosFreeMemory(), 560u * 1024) << "the near heap is not DOS memory";
}

}  // namespace
