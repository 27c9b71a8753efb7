// Screen-style rasters: rows through a row table, plane selection through the adapter hook,
// banks, and the pointer kept off the block being drawn.
#include <vector>

#include "platform/dos.h"
#include "raster/raster_address.h"
#include "raster/raster_copy.h"
#include "unit/raster/raster_test_support.h"

namespace rastertest {
namespace {

// The hooks below capture nothing, so what they are called with is collected here. One list serves
// both plane and bank numbers, and the fixture empties it for each test.
std::vector<int> selections;
std::vector<Rect> hidden;
int shown = 0;

// A hand-built 320 x 8 raster in a 16 KB DOS block stands in for the screen. Tests that need
// planes or banks change its flags and hooks afterwards.
struct RasterScreen : ::testing::Test {
  RasterScreen() : rig(kLayouts[1], 0) {  // CGA-like: 2 bits, 80-byte rows in two halves
    selections.clear();
    hidden.clear();
    shown = 0;
    segment = dosAlloc(16384);
    // Even rows lie in the first 8192 bytes and odd rows in the second: row 3 starts at 8192 + 80
    // = 8272.
    for (int i = 0; i < 8; ++i) rowTable[i] = uint16_t(8192 * (i % 2) + 80 * (i / 2));
    screen.rowBytes = 80;
    rectSet(&screen.bounds, 0, 0, 320, 8);
    screen.planeCount = 1;
    screen.rowTable = rowTable;
    screen.planeSeg[0] = screen.planeBase[0] = segment;
    screen.rowsPerBlock = 8;
    rasterAdapterHooks.pointerHide = [](const Rect& r) { hidden.push_back(r); };
    rasterAdapterHooks.pointerShow = [] { ++shown; };
  }
  ~RasterScreen() override {
    // The hooks are global, so they are reset here or the next test would still call them. The
    // block is freed while the machine exists, because rig is destroyed only after this body.
    rasterAdapterHooks = RasterAdapterHooks{};
    dosFree(segment);
  }
  MachineRig rig;
  uint16_t segment = 0;
  uint16_t rowTable[8];
  Raster screen;
};

TEST_F(RasterScreen, RowsGoThroughTheRowTable) {
  rasterZero(screen);
  // Four pixels fit in a byte, so pixels 4 to 7 fill byte 1 exactly and byte 0 must stay clear.
  spanFill(screen, 4, 7, 3, colourPattern[3]);  // row 3 starts at 8192 + 80
  EXPECT_EQ(peekByte(segment, 8192 + 80 + 1), 0xFF);
  EXPECT_EQ(peekByte(segment, 8192 + 80), 0x00);
  EXPECT_EQ(getPixel(screen, 5, 3), 3);
  EXPECT_EQ(rowAddress(screen, 3, 0), (FarPtr{segment, 8272}));
  EXPECT_EQ(pixelOffset(screen, 9, 2), 80 + 2);  // pixel 9 is in the second word
  EXPECT_EQ(rowsLeftInBlock(screen, 3), 5);
}

TEST_F(RasterScreen, CopiesHideThePointerOverTheScreenBlock) {
  Raster brush;
  ASSERT_EQ(rasterAlloc(brush, 1, 8, 2), 0);
  rasterFill(brush, 2);
  rasterCopy(brush, 0, 0, screen, 12, 5, 8, 2);
  ASSERT_EQ(hidden.size(), 1u);
  EXPECT_EQ(hidden[0], (Rect{12, 5, 8, 2}));
  EXPECT_EQ(shown, 1);
  // The last pixel of the copy: 12 + 8 - 1 across and 5 + 2 - 1 down.
  EXPECT_EQ(getPixel(screen, 19, 6), 2);
  rasterCopyAligned(screen, 12, 5, brush, 0, 0, 8, 2, false);
  EXPECT_EQ(hidden.size(), 2u);
  EXPECT_EQ(hidden[1], (Rect{12, 5, 8, 2}));  // the source is the screen
  rasterFree(&brush);
}

TEST_F(RasterScreen, ReducedCopyTakesEveryStepthPixel) {
  Raster page;
  ASSERT_EQ(rasterAlloc(page, 1, 24, 12), 0);
  // Each 3 x 3 cell has one colour, so page pixel (3i, 3k) holds (i + k) % 4, the value expected
  // after the reduction.
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 24; ++x) setPixel(page, x, y, (x / 3 + y / 3) % 4);
  rasterZero(screen);
  rasterCopyReduced(page, screen, 8, 0, 1, 4, 3);
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i < 8; ++i) EXPECT_EQ(getPixel(screen, i, 1 + k), (i + k) % 4) << i << "," << k;
  // The 24 page pixels of a row reduce to 8, so the ninth on the screen keeps its zero.
  EXPECT_EQ(getPixel(screen, 8, 1), 0);
  rasterFree(&page);
}

TEST_F(RasterScreen, PlaneSelectionReachesTheAdapterForEveryPlane) {
  // Replaces the 2-bit layout of the fixture with four planes of one bit.
  pixelLayoutInit(1, 4);
  screen.flags = RF_PLANE_PORTS | RF_LINEAR;
  screen.planeCount = 4;
  // All planes share one block, since this test looks at the selections and not at the pixels.
  for (int p = 0; p < 4; ++p) screen.planeSeg[p] = screen.planeBase[p] = segment;
  rasterAdapterHooks.selectPlane = [](const Raster&, int p) { selections.push_back(p); };
  setPixel(screen, 3, 0, 9);
  // One pixel write visits the planes from the highest down.
  EXPECT_EQ(selections, (std::vector<int>{3, 2, 1, 0}));
  selections.clear();
  screen.flags = RF_LINEAR;  // a memory raster never selects planes
  setPixel(screen, 3, 0, 9);
  EXPECT_TRUE(selections.empty());
}

TEST_F(RasterScreen, BankedRowsSelectTheirBankAndEndAtIt) {
  // Static, because the hooks refer to these tables until the destructor resets them, after the
  // locals of the body are gone.
  static const uint8_t bankOfRow[] = {0, 0, 0x80, 1, 1, 1, 1, 2};
  static const uint16_t bankEndRow[] = {2, 7, 8};
  rasterAdapterHooks.bankOfRow = bankOfRow;
  rasterAdapterHooks.bankEndRow = bankEndRow;
  rasterAdapterHooks.bankSelect = [](uint8_t bank) { selections.push_back(bank); };
  screen.flags = RF_BANKED;
  EXPECT_EQ(rowsLeftInBlock(screen, 0), 2);
  EXPECT_EQ(rowsLeftInBlock(screen, 2), 1);  // straddles
  // Bank 1 ends before row 7, so from row 4 the rows 4, 5 and 6 are left.
  EXPECT_EQ(rowsLeftInBlock(screen, 4), 3);
  getPixel(screen, 0, 2);
  getPixel(screen, 0, 5);
  // Bank values reach the hook unchanged, 0x80 included, and the three rowsLeftInBlock calls
  // select nothing.
  EXPECT_EQ(selections, (std::vector<int>{0x80, 1}));
}

}  // namespace
}  // namespace rastertest
