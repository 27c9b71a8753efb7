// Where the rows of a screen lie: interleaved halves and quarters, linear planes, and the
// 64 KB banks of the Super-VGA formats with the rows that straddle two of them.
#include <gtest/gtest.h>

#include "display/bank_select.h"
#include "display/screen_geometry.h"
#include "display/screen_setup.h"
#include "display/screen_state.h"
#include "display/svga_cards.h"
#include "raster/pixel_layout.h"
#include "raster/raster_address.h"

namespace {

// A format's screen raster built by screenSetup, hooks put back afterwards.
struct DisplayRows : ::testing::Test {
  // The raster hooks and svgaCard are globals that outlast a test, so the bank hooks of one format
  // would otherwise still be in place for the next test.
  ~DisplayRows() override {
    rasterAdapterHooks = RasterAdapterHooks{};
    svgaCard = kSvgaCardVesa;
  }
  // The reference is to the one global screenState, not to a copy. A second call changes what an
  // earlier reference reads, so the checks on one format have to come before the next setUp.
  const ScreenState& setUp(int format) {
    screenSetup(format);
    return screenState;
  }
};

TEST_F(DisplayRows, InterleavedRowsStartInTheirQuarterOrHalf) {
  const ScreenState& herc = setUp(FMT_HERCULES);
  EXPECT_EQ(herc.screenRowTable[0], 0);
  EXPECT_EQ(herc.screenRowTable[1], 8192);
  EXPECT_EQ(herc.screenRowTable[3], 3 * 8192);
  EXPECT_EQ(herc.screenRowTable[4], 90);
  EXPECT_EQ(herc.screenRowTable[347], 3 * 8192 + 86 * 90);
  const ScreenState& cga = setUp(FMT_CGA_4);
  EXPECT_EQ(cga.screenRowTable[1], 8192);
  EXPECT_EQ(cga.screenRowTable[2], 80);
  EXPECT_EQ(cga.screenRowTable[199], 8192 + 99 * 80);
  EXPECT_EQ(pixelLayout.bitsPerPixel, 2);
  EXPECT_EQ(pixelLayout.colourCount, 4);
  EXPECT_EQ(cga.colourMask, 3);
}

TEST_F(DisplayRows, LinearScreenIsOnePlanarBlockOfVideoMemory) {
  const ScreenState& s = setUp(FMT_VGA_640x480);
  EXPECT_EQ(s.screenRowTable[479], 479 * 80);
  EXPECT_EQ(s.screen.rowTable, s.screenRowTable);
  EXPECT_EQ(s.screen.rowsPerBlock, 480);
  EXPECT_EQ(s.screen.dataOffset, 0);
  for (int p = 0; p < 4; ++p) {
    // The four planes share one segment; what tells them apart is the plane selected in the
    // adapter, hence the selectPlane hook expected below.
    EXPECT_EQ(s.screen.planeSeg[p], 0xA000);
    EXPECT_EQ(s.screen.planeBase[p], 0xA000);
  }
  EXPECT_EQ(pixelLayout.planeCount, 4);
  EXPECT_EQ(pixelLayout.colourCount, 16);
  EXPECT_EQ(s.screenPlot.raster, &s.screen);
  EXPECT_EQ(s.screenPlot.mode, 0);
  EXPECT_NE(rasterAdapterHooks.selectPlane, nullptr);
  EXPECT_EQ(rasterAdapterHooks.bankSelect, nullptr);
  EXPECT_EQ(rasterAdapterHooks.bankOfRow, nullptr);
}

TEST_F(DisplayRows, TwoColourFormsUseOnePlaneOfTheirMode) {
  setUp(FMT_SVGA_1024x768x2);
  EXPECT_EQ(pixelLayout.planeCount, 1);
  EXPECT_EQ(pixelLayout.colourCount, 2);
  EXPECT_EQ(screenState.screen.planeCount, 1);
  // At one bit a pixel a row takes 128 bytes, and 768 rows take 98304, more than one 64 KB bank
  // holds. A single plane therefore still needs bank switching.
  EXPECT_NE(rasterAdapterHooks.bankSelect, nullptr);
}

struct StraddleCase {
  int format;
  int row;          // the row that straddles the first boundary
  uint16_t offset;  // its start in bank 0
  int below;        // its bytes in bank 0
};

TEST_F(DisplayRows, RowsOverABankBoundaryStraddleIt) {
  const StraddleCase cases[] = {{FMT_SVGA_640x400, 102, 65280, 256},
                                {FMT_SVGA_800x600, 81, 64800, 736}};
  for (const StraddleCase& c : cases) {
    SCOPED_TRACE(c.format);
    const ScreenState& s = setUp(c.format);
    const int rowBytes = s.screen.rowBytes;
    EXPECT_EQ(s.screenRowTable[c.row], c.offset);
    // Bit 7 marks a straddling row and the low seven bits give the bank it starts in, so 0x80 is a
    // straddler that starts in bank 0.
    EXPECT_EQ(s.screenBankOfRow[c.row], 0x80);
    EXPECT_EQ(s.screenBankOfRow[c.row - 1], 0);
    // The end row of a bank is the first row that is not wholly inside it, here the straddler
    // itself.
    EXPECT_EQ(s.bankEndRow[0], c.row);
    EXPECT_EQ(s.screenBankOfRow[c.row + 1], 1);
    // The next row starts behind the bytes the straddler left in bank 1: 640 - 256 = 384, or 800 -
    // 736 = 64.
    EXPECT_EQ(s.screenRowTable[c.row + 1], rowBytes - c.below);
    EXPECT_EQ(65536 - c.offset, c.below);
    EXPECT_EQ(straddleBelow(0, rowBytes), c.below);
  }
  const ScreenState& s = setUp(FMT_SVGA_640x400);
  EXPECT_EQ(s.screenRowTable[103], 384);
  EXPECT_EQ(rasterAdapterHooks.bankOfRow, s.screenBankOfRow);
  EXPECT_EQ(rasterAdapterHooks.bankEndRow, s.bankEndRow);
  Raster& screen = screenState.screen;
  // A block is a run of rows that one bank selection covers. Rows 0 to 101 make the first, the
  // straddler is a block of its own, and the next runs from row 103 up to the end row of bank 1.
  EXPECT_EQ(rowsLeftInBlock(screen, 0), 102);
  EXPECT_EQ(rowsLeftInBlock(screen, 102), 1);
  EXPECT_EQ(rowsLeftInBlock(screen, 103), s.bankEndRow[1] - 103);
}

TEST_F(DisplayRows, EveryStraddleOfAFormatHasItsBytesInTwoBanks) {
  for (int format : {FMT_SVGA_640x400, FMT_SVGA_640x480, FMT_SVGA_800x600}) {
    SCOPED_TRACE(format);
    const ScreenState& s = setUp(format);
    const uint32_t rowBytes = s.screen.rowBytes;
    for (int i = 0; i < s.screen.bounds.h; ++i) {
      const uint32_t start = uint32_t(i) * rowBytes;
      // Compares the banks of the first and the last byte. Taking the byte after the row instead
      // would count a row that ends exactly on the boundary as a straddler.
      const bool straddles = start >> 16 != (start + rowBytes - 1) >> 16;
      const uint8_t bank = s.screenBankOfRow[i];
      ASSERT_EQ(bool(bank & 0x80), straddles) << "row " << i;
      ASSERT_EQ(bank & 0x7F, start >> 16) << "row " << i;
      ASSERT_EQ(s.screenRowTable[i], uint16_t(start)) << "row " << i;
      if (straddles) {
        // What spills into the next bank is at most 512 bytes. Row 307 of the 640-byte format
        // reaches that: it starts at 196480, keeps 128 bytes below the boundary at 196608 and puts
        // 512 above it.
        ASSERT_LE(rowBytes - straddleBelow(bank & 0x7F, rowBytes), 512u);
      } else {
        // Bit 7 is clear on this branch, so the bank byte can be used as an index unmasked.
        ASSERT_LT(i, s.bankEndRow[bank]) << "row " << i;
      }
    }
  }
}

TEST_F(DisplayRows, WholeKilobyteRowsNeverStraddle) {
  const ScreenState& s = setUp(FMT_SVGA_1024x768);
  // 65536 / 1024 = 64 rows fill a bank exactly, so the 768 rows take 12 banks and bit 7 stays
  // clear in every entry.
  for (int i = 0; i < 768; ++i) ASSERT_EQ(s.screenBankOfRow[i], i / 64) << i;
  for (int b = 0; b < 12; ++b) EXPECT_EQ(s.bankEndRow[b], 64 * (b + 1));
  EXPECT_EQ(s.screenRowTable[64], 0);
  EXPECT_EQ(s.screenRowTable[127], 63 * 1024);
}

}  // namespace
