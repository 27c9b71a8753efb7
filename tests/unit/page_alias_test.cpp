// The page and its alias: two records on one memory. In expanded memory they share one
// page-frame window, so whatever either maps the other must know about.
#include <gtest/gtest.h>

#include <memory>

#include "machine/machine.h"
#include "page/page_document.h"
#include "platform/machine_link.h"
#include "raster/ems_placement.h"
#include "raster/raster_address.h"
#include "raster/raster_copy.h"
#include "raster/raster_draw.h"
#include "raster/raster_masks.h"

namespace {

// Checks that a 320 x 200 page gives the same pixels whether it is reached through picture.page or
// picture.pageAlias, although rows of its two blocks displace each other in the window. The
// fixture builds a machine with expanded memory and a page filled with kBackground. The tests then
// interleave single-pixel accesses, copy from one record to the other, and build colour masks
// through both. Both records belong to the global picture, so the fixture resets the document
// before a test and releases the page after it.
constexpr int kBackground = 4;
constexpr int kBoundaryBelow = 150;  // a row of the page's second expanded-memory block

// A 320 x 200 page in 256 colours, in expanded memory as two blocks.
class PageAlias : public ::testing::Test {
 protected:
  void SetUp() override {
    machine::MachineConfig c;
    c.conventionalKb = 560;
    c.emsKb = 4096;
    m = std::make_unique<machine::Machine>(c);
    platformAttach(m.get());
    pixelLayoutInit(8, 1);
    pageDocumentReset();
    pageSetScreen(320, 200, false);
    ASSERT_EQ(emsInit(), 0);
    // Set before pageSetSize, which fills the new page with this colour; later reads of untouched
    // pixels expect it.
    picture.backgroundColour = kBackground;
    ASSERT_EQ(pageSetSize(320, 200, 1, false), PAGE_OK);
    ASSERT_TRUE(page().flags & RF_EMS);
    ASSERT_TRUE(page().flags & RF_CHAINED);
    // Together these limits put rowsPerBlock between 100 and 149, so row 150 is in the second
    // block and 200 rows need no third one.
    ASSERT_LT(page().rowsPerBlock, kBoundaryBelow);
    ASSERT_GE(2 * page().rowsPerBlock, 200);
  }
  void TearDown() override {
    // The page is released before the expanded memory that holds it, and both while the machine
    // still exists: m is destroyed only after TearDown. rasterPlacement is global and would
    // otherwise carry over to the next test.
    pageRelease();
    emsRelease();
    rasterPlacement = RasterPlacement{};
  }
  static Raster& page() { return picture.page; }
  static Raster& alias() { return picture.pageAlias; }
  std::unique_ptr<machine::Machine> m;
};

struct Access {
  bool throughAlias;
  int x, y;
  int write;   // -1: read
  int expect;  // for reads
};

// A record must map the block its row needs even when the other record mapped last. Step 2 brings
// in the first block for row 20 through the alias; if the page then trusted its own earlier
// mapping, step 3 would read a first-block row instead of the 7 at row 150.
TEST_F(PageAlias, PageAndAliasAgreeOnTheMappedBlock) {
  const Access steps[] = {
      {false, 10, kBoundaryBelow, 7, 0},
      {true, 10, kBoundaryBelow, -1, 7},
      {true, 10, 20, -1, kBackground},  // the alias maps the first block
      {false, 10, kBoundaryBelow, -1, 7},
      {true, 11, 30, 9, 0},
      {false, 11, 30, -1, 9},
      {true, 12, 199, 3, 0},
      {false, 11, 30, -1, 9},
      {false, 12, 199, -1, 3},
      {true, 10, kBoundaryBelow, -1, 7},
  };
  int step = 0;
  for (const Access& a : steps) {
    SCOPED_TRACE(testing::Message() << "step " << step++);
    Raster& r = a.throughAlias ? alias() : page();
    if (a.write >= 0)
      setPixel(r, a.x, a.y, a.write);
    else
      EXPECT_EQ(getPixel(r, a.x, a.y), a.expect);
  }
}

// Values run from 20 to 219, so a copied pixel cannot pass for the background, 4. At (4, 95) the
// value is (28 + 1235) % 200 + 20 = 83.
int patternAt(int x, int y) { return (x * 7 + y * 13) % 200 + 20; }

using CopyFn = int (*)(Raster&, int, int, Raster&, int, int, int, int);
// Fixes the last argument so that both copy routines fit CopyFn and run through the same loop.
int copyAligned(Raster& s, int sx, int sy, Raster& d, int dx, int dy, int w, int h) {
  return rasterCopyAligned(s, sx, sy, d, dx, dy, w, h, false);
}

// Source rows 95..110 cross the first block's end; the destination lies in the second.
TEST_F(PageAlias, CopiesBetweenPageAndAliasCrossTheBlockBoundary) {
  constexpr int kW = 20, kH = 16, kSx = 4, kSy = 95, kDx = 40, kDy = 140;
  for (CopyFn copy : {CopyFn(rasterCopy), CopyFn(copyAligned)}) {
    for (bool fromAlias : {false, true}) {
      SCOPED_TRACE(testing::Message() << (copy == CopyFn(rasterCopy) ? "rasterCopy" : "aligned")
                                      << (fromAlias ? " alias to page" : " page to alias"));
      // Wipes the previous pass's destination, which would otherwise satisfy the checks even if
      // this copy did nothing.
      rasterFill(page(), kBackground);
      for (int y = kSy; y < kSy + kH; ++y)
        for (int x = kSx; x < kSx + kW; ++x) setPixel(page(), x, y, patternAt(x, y));
      Raster& src = fromAlias ? alias() : page();
      Raster& dst = fromAlias ? page() : alias();
      copy(src, kSx, kSy, dst, kDx, kDy, kW, kH);
      for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
          ASSERT_EQ(getPixel(page(), kDx + x, kDy + y), patternAt(kSx + x, kSy + y)) << x << "," << y;
          ASSERT_EQ(getPixel(page(), kSx + x, kSy + y), patternAt(kSx + x, kSy + y)) << x << "," << y;
        }
      // One pixel just left of the destination's first row and one just right of its last row show
      // that the copy kept to its width.
      EXPECT_EQ(getPixel(page(), kDx - 1, kDy), kBackground);
      EXPECT_EQ(getPixel(alias(), kDx + kW, kDy + kH - 1), kBackground);
    }
  }
}

// In the 8-bit layout the page's masks have one bit a pixel, through either record.
TEST_F(PageAlias, MaskOfColoursOfThePageIsInMaskForm) {
  // Colour 5 at x = 9 lands in byte 1 as 0x80 >> 1 = 0x40, and at x = 15 as 0x01. The 6 at x = 1
  // is not in the set, so byte 0 stays 0x80 and not 0xC0.
  setPixel(page(), 0, 0, 5);
  setPixel(page(), 1, 0, 6);
  setPixel(page(), 9, 0, 5);
  setPixel(page(), 15, kBoundaryBelow, 5);
  uint8_t set[32] = {};
  colourSetAdd(set, 5);
  for (Raster* r : {&page(), &alias()}) {
    Raster mask;
    ASSERT_EQ(rasterAllocMask(mask, 1, 320, 200), 0);
    ASSERT_EQ(mask.rowBytes, 40);
    rasterMaskOfColours(*r, mask, set);
    const FarPtr top = rowAddress(mask, 0, 0);
    EXPECT_EQ(peekByte(top.seg, top.off), 0x80);
    EXPECT_EQ(peekByte(top.seg, uint16_t(top.off + 1)), 0x40);
    EXPECT_EQ(peekByte(top.seg, uint16_t(top.off + 2)), 0x00);
    const FarPtr low = rowAddress(mask, kBoundaryBelow, 0);
    EXPECT_EQ(peekByte(low.seg, uint16_t(low.off + 1)), 0x01);
    EXPECT_EQ(peekByte(low.seg, low.off), 0x00);
    rasterFree(&mask);
  }
}

}  // namespace
