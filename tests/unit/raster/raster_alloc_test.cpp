// Allocation limits, chains of blocks, reallocation, the reserve, the release hooks, the
// expanded-memory placement and the scratch segment.
#include "platform/dos.h"
#include "raster/memory_primitives.h"
#include "raster/raster_address.h"
#include "raster/scratch.h"
#include "unit/raster/raster_test_support.h"

namespace rastertest {
namespace {

// Allocates rasters on a simulated machine and checks where their memory lands, how it is divided
// and what a failure leaves behind. Most tests use the fixture's raster r and read its planeBase,
// flags and rowsPerBlock after the call. Free DOS memory measured before and after shows whether
// blocks were given back. The placement switches and release hooks are globals that steer the
// allocator, so a test sets them before the allocation they are meant to affect.
struct RasterAlloc : ::testing::Test {
  RasterAlloc() : rig(kLayouts[3]) {}  // 8 bits: rowBytes = width rounded up to even
  // Runs while rig is still alive, so r goes back to the machine it came from. Clearing the hooks
  // keeps one test's functions from being called in the next.
  void TearDown() override {
    rasterFree(&r);
    memReleaseHooks = MemoryReleaseHooks{};
  }
  MachineRig rig;
  Raster r;
};

// Paragraphs of the DOS block whose data start at `data` (its control block is just below).
uint16_t blockParagraphs(uint16_t data) { return peekWord(uint16_t(data - 1), 3); }

TEST_F(RasterAlloc, SizeLimits) {
  struct Case {
    int width, height;
    bool chain;
    int result;
  } cases[] = {
      {80, 819, false, 0},   // exactly 65520 bytes: one block
      {2, 32761, false, 1},  // 65522 bytes without chaining
      {2, 32761, true, 0},
      {2, 0, false, 1},
      {0, 10, false, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rasterAllocate(r, 1, c.width, c.height, false, c.chain, false), c.result) << c.width << "x" << c.height;
    EXPECT_EQ(rasterHasMemory(r), c.result == 0);
    // The chained case is left out because a chained block holds 65504 / 2 = 32752 rows here,
    // fewer than the 32761 asked for.
    if (c.result == 0 && !c.chain) {
      EXPECT_FALSE(r.flags & RF_CHAINED);
      EXPECT_EQ(r.rowsPerBlock, c.height);
    }
    rasterFree(&r);
  }
}

TEST_F(RasterAlloc, PlaneSizeLimitIsEightMillionBytes) {
  MachineRig big(kLayouts[3], 8192);
  rasterPlacement.emsPlacement = true;
  EXPECT_EQ(rasterAllocate(r, 1, 8000, 1000, true, true, false), 0);  // 8,000,000 bytes
  EXPECT_TRUE(r.flags & RF_EMS);
  rasterFree(&r);
  // Rows are rounded up to even bytes, so 8002 is the next row size after 8000; a width of 8001
  // would give the same 8,002,000 bytes.
  EXPECT_EQ(rasterAllocate(r, 1, 8002, 1000, true, true, false), 1);  // just above
  EXPECT_FALSE(rasterHasMemory(r));
}

TEST_F(RasterAlloc, ChainsHoldWholeRowsWithAShortLastBlock) {
  // 640 bytes a row: 102 rows a block; 250 rows = 102 + 102 + 46.
  ASSERT_EQ(rasterAllocChained(r, 1, 640, 250), 0);
  ASSERT_TRUE(r.flags & RF_CHAINED);
  EXPECT_EQ(r.rowsPerBlock, 65504 / 640);
  EXPECT_EQ(r.blockIndex, 0);
  const int rows[] = {102, 102, 46};
  uint16_t data = r.planeBase[0];
  for (int expected : rows) {
    ASSERT_NE(data, 0);
    // Each block starts with a 16-byte header, one paragraph below its data, hence data - 1. For
    // 102 rows the size is 65280 / 16 + 1 = 4081 paragraphs, for the last 46 rows 29440 / 16 + 1 =
    // 1841.
    EXPECT_EQ(blockParagraphs(uint16_t(data - 1)), (expected * 640 + 16 + 15) / 16);
    data = chainNext(data);
  }
  EXPECT_EQ(data, 0);

  // Row 103 is row 1 of the second block, since the first holds rows 0 to 101. mapRow returns the
  // row within the block and points planeSeg at that block.
  EXPECT_EQ(mapRow(r, 103), 1);
  EXPECT_EQ(r.blockIndex, 1);
  EXPECT_EQ(r.planeSeg[0], chainNext(r.planeBase[0]));
  // The second block ends before row 204, so 204 - 103 = 101 rows remain; the short last block
  // ends at 250, leaving 10 from row 240.
  EXPECT_EQ(rowsLeftInBlock(r, 103), 101);
  EXPECT_EQ(rowsLeftInBlock(r, 240), 10);
  EXPECT_EQ(mapRow(r, 5), 5);
  EXPECT_EQ(r.planeSeg[0], r.planeBase[0]);
  rasterReset(r);
  EXPECT_EQ(r.blockIndex, 0);
}

TEST_F(RasterAlloc, ChainedRasterOfExactlyOneBlockStaysWhole) {
  // 102 rows of 640 bytes are 65280 bytes, within the 65504 a block can hold, so even the chained
  // call makes a single block.
  ASSERT_EQ(rasterAllocChained(r, 1, 640, 102), 0);
  EXPECT_FALSE(r.flags & RF_CHAINED);
  EXPECT_EQ(rowsLeftInBlock(r, 2), 100);
}

TEST_F(RasterAlloc, SameGeometryKeepsTheMemory) {
  ASSERT_EQ(rasterAlloc(r, 1, 100, 20), 0);
  const uint16_t seg = r.planeBase[0];
  // Width 99 rounds up to the 100 bytes a row already has, so the block is reused and only the
  // bounds change.
  ASSERT_EQ(rasterAlloc(r, 1, 99, 20), 0);  // same row bytes
  EXPECT_EQ(r.planeBase[0], seg);
  EXPECT_EQ(r.bounds.w, 99);
  ASSERT_EQ(rasterAlloc(r, 1, 102, 20), 0);
  EXPECT_EQ(r.rowBytes, 102);
}

TEST_F(RasterAlloc, FreeingGivesEveryBlockBack) {
  const uint32_t before = dosFreeMemory();
  ASSERT_EQ(rasterAllocChained(r, 1, 640, 250), 0);
  Raster planar;
  pixelLayoutInit(1, 4);
  ASSERT_EQ(rasterAlloc(planar, 4, 640, 100), 0);
  EXPECT_LT(dosFreeMemory(), before);
  rasterFree(&r);
  rasterFree(&planar);
  // Freeing null, or a raster that is already empty, must change nothing; the free memory below
  // would differ if a block were lost or returned twice.
  rasterFree(nullptr);
  rasterFree(&planar);
  EXPECT_EQ(dosFreeMemory(), before);
  EXPECT_EQ(planar.flags & (RF_CHAINED | RF_EMS), 0);
}

TEST_F(RasterAlloc, MoveTransfersOwnership) {
  Raster other;
  ASSERT_EQ(rasterAlloc(r, 1, 10, 10), 0);
  ASSERT_EQ(rasterAlloc(other, 1, 20, 10), 0);
  const uint16_t seg = r.planeBase[0];
  const uint32_t before = dosFreeMemory();
  rasterMove(r, other);
  EXPECT_GT(dosFreeMemory(), before);  // other's old memory was freed
  EXPECT_EQ(other.planeBase[0], seg);
  // The source must end up empty, or TearDown would free the block that other now owns.
  EXPECT_FALSE(rasterHasMemory(r));
  rasterFree(&other);
}

bool hookCalled = false;
bool releaseOne() {
  hookCalled = true;
  return false;
}

TEST_F(RasterAlloc, FailureLeavesTheRasterEmptyAndNoPartialChain) {
  const uint32_t before = dosFreeMemory();
  memReleaseHooks.brushWork = releaseOne;
  // At 3000 bytes a row a block holds 21 rows, so 300 rows need 15 blocks, more than 640 KB of
  // conventional memory can give. Blocks obtained before the failure must be returned.
  EXPECT_EQ(rasterAllocChained(r, 1, 3000, 300), 1);  // 900,000 bytes
  EXPECT_TRUE(hookCalled);
  EXPECT_FALSE(rasterHasMemory(r));
  EXPECT_EQ(r.flags, 0);
  EXPECT_EQ(dosFreeMemory(), before);
}

TEST_F(RasterAlloc, ReserveCheckRefusesWhatWouldEatTheLast3000Bytes) {
  uint16_t got = 0;
  const uint16_t hog = dosAllocUpto(0xFFFF, &got);
  ASSERT_NE(hog, 0);
  // dosAllocUpto reports its size in 16-byte paragraphs, so giving up 400 of them frees the 6400
  // bytes.
  ASSERT_EQ(dosResize(hog, uint16_t(got - 400)), 0);  // 6400 bytes stay free
  rasterPlacement.reserveCheck = true;
  EXPECT_EQ(rasterAlloc(r, 1, 1000, 3), 0);  // 3000 bytes: 3400 left
  rasterFree(&r);
  // The flag is a global that another test also sets, so it is cleared before it is used as
  // evidence.
  hookCalled = false;
  memReleaseHooks.brushWork = releaseOne;
  EXPECT_EQ(rasterAlloc(r, 1, 1000, 4), 1);  // would leave 2400
  EXPECT_TRUE(hookCalled);
  EXPECT_FALSE(rasterHasMemory(r));
  dosFree(hog);
}

int fontCalls = 0, restoreCalls = 0;
uint16_t hogged = 0;
// Returning true reports that memory was released, so that the allocation is worth another try.
bool releaseHog() {
  ++restoreCalls;
  dosFree(hogged);
  hogged = 0;
  return true;
}
bool releaseNothing() {
  ++fontCalls;
  return false;
}

TEST_F(RasterAlloc, ReleaseHooksByPurpose) {
  uint16_t got = 0;
  // Takes the largest free block, so that the 4000-byte requests below depend on what the hooks
  // release.
  hogged = dosAllocUpto(0xFFFF, &got);
  memReleaseHooks.fontGlyphs = releaseNothing;
  memReleaseHooks.brushRestore = releaseHog;
  EXPECT_EQ(memAlloc(4000, MEM_FONT), 0);
  EXPECT_EQ(fontCalls, 0);  // font loading never drops the font
  EXPECT_EQ(memAlloc(4000, MEM_GENERAL), 0);
  EXPECT_EQ(fontCalls, 1);
  // memAlloc gives up without trying the brushRestore hook. memAllocMore does reach it, which
  // frees the hogged block and lets the request succeed.
  EXPECT_EQ(restoreCalls, 0);
  const uint16_t seg = memAllocMore(4000, MEM_GENERAL);
  EXPECT_NE(seg, 0);
  EXPECT_EQ(restoreCalls, 1);
  dosFree(seg);
  EXPECT_TRUE(memReserveOk());
}

TEST_F(RasterAlloc, ExpandedMemoryGroupsAndPages) {
  // One plane, 3 pages (two blocks, the last with one page) takes a 2-slot group.
  ASSERT_EQ(rasterAllocate(r, 1, 2048, 24, false, true, false), 0);
  rasterFree(&r);
  rasterPlacement.emsPlacement = true;
  ASSERT_EQ(rasterAllocate(r, 1, 2048, 24, false, true, false), 0);
  EXPECT_TRUE(r.flags & RF_EMS);
  EXPECT_TRUE(r.flags & RF_CHAINED);
  // A block is two 16 KB pages, so 32768 / 2048 = 16 rows. The whole raster is 49152 bytes,
  // exactly 3 pages.
  EXPECT_EQ(r.rowsPerBlock, 16);
  EXPECT_EQ(emsPagesFor(r), 3);
  EXPECT_EQ(expandedMemory.slots[0].count, 2);
  Raster small, third;
  ASSERT_EQ(rasterAllocate(small, 1, 100, 10, true, false, false), 0);
  EXPECT_EQ(expandedMemory.slots[2].count, 1);
  EXPECT_EQ(small.planeBase[0], expandedMemory.slots[0].segment + 2 * 0x400);
  // r holds slots 0 and 1 and small holds slot 2, so slot 3 alone is left. Freeing r opens a pair
  // again, and a count of -1 marks the free slot.
  EXPECT_EQ(rasterAllocate(third, 1, 2048, 24, true, true, false), 1);  // no 2-slot group left
  rasterFree(&r);
  EXPECT_EQ(expandedMemory.slots[0].count, -1);
  EXPECT_EQ(rasterAllocate(third, 1, 2048, 24, true, true, false), 0);
  rasterFree(&third);
  rasterFree(&small);
}

TEST_F(RasterAlloc, ScratchSegmentGuard) {
  pixelLayoutInit(1, 4);
  ASSERT_EQ(scratchAllocate(640, 480, false, false), 0);
  // One bit a pixel makes 80 bytes a row, and 80 * 480 = 38400: room for one of the four planes.
  EXPECT_EQ(scratch.bytes, 38400u);
  EXPECT_TRUE(scratchGuardIntact());
  EXPECT_EQ(peekWord(scratch.segment, uint16_t(scratch.bytes)), kScratchGuard);
  // The guard word sits directly after the usable bytes, so changing its first byte imitates a
  // write that ran one byte too far. scratchRenew puts the guard back.
  pokeByte(scratch.segment, uint16_t(scratch.bytes), 0);
  EXPECT_FALSE(scratchGuardIntact());
  ASSERT_EQ(scratchRenew(), 0);
  EXPECT_TRUE(scratchGuardIntact());
  // With the third argument set the size falls to the minimum, and setting the fourth as well
  // brings the full size back.
  ASSERT_EQ(scratchAllocate(640, 480, true, false), 0);
  EXPECT_EQ(scratch.bytes, kScratchMinimum);
  ASSERT_EQ(scratchAllocate(640, 480, true, true), 0);
  EXPECT_EQ(scratch.bytes, 38400u);
  // 16 by 8 pixels need only 2 * 8 = 16 bytes, so the minimum applies.
  ASSERT_EQ(scratchAllocate(16, 8, false, false), 0);
  EXPECT_EQ(scratch.bytes, kScratchMinimum);
  scratchFree();
}

}  // namespace
}  // namespace rastertest
