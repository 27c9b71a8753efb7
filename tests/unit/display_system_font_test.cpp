// The System font: the built-in 8 x 8 strip in its DOS block, the file in the monofont
// directory when it reads as a font, and interface text stamped from the strip.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "display/char_draw.h"
#include "display/glyph8.h"
#include "display/system_font.h"
#include "fonts/cp437.h"
#include "machine/machine.h"
#include "platform/dos.h"
#include "platform/fatal_exit.h"
#include "platform/machine_link.h"
#include "raster/pixel_layout.h"
#include "raster/raster_draw.h"
#include "unit/dos_test_support.h"

namespace {

// The destructor body runs before the member m is destroyed, so the font's DOS block is given back
// while its machine still exists.
struct DisplaySystemFont : ::testing::Test {
  machine::Machine m;
  DisplaySystemFont() { platformAttach(&m); }
  ~DisplaySystemFont() override {
    releaseSystemFont();
    systemFontReader = SystemFontReader{};
  }
};

TEST_F(DisplaySystemFont, BuiltInStripHoldsTheTableWithInkAsSetBits) {
  loadSystemFont(false, nullptr);
  const Font& f = systemFont();
  EXPECT_STREQ(f.name, "System");
  EXPECT_EQ(f.nominalSize, 8);
  EXPECT_EQ(f.height, 8);
  EXPECT_EQ(f.rowBytes, 256);
  EXPECT_EQ(f.bitsPerPixel, 1);
  EXPECT_EQ(f.location[0], 0);
  EXPECT_EQ(f.location['A'], 8 * 'A');
  // The table has one entry more than there are glyphs: the last is the end of glyph 255, 256 * 8
  // = 2048 pixels, which is the full 256-byte row.
  EXPECT_EQ(f.location[256], 2048);
  for (int r = 0; r < 8; ++r) {
    // The strip keeps row r of all 256 glyphs side by side, so a glyph's bytes lie 256 apart. The
    // source table keeps the eight rows of one glyph together, hence the two different index
    // forms.
    EXPECT_EQ(peekByte(f.stripSeg, uint16_t(r * 256 + 'A')), kCp437Font8x8['A' * 8 + r]);
    EXPECT_EQ(peekByte(f.stripSeg, uint16_t(r * 256 + 0x0E)), uint8_t(~glyph8Rows(0x0E)[r]));
  }
  EXPECT_FALSE(largeInterfaceFont());
  EXPECT_EQ(systemFontState.current, &systemFontState.system);
}

TEST_F(DisplaySystemFont, TheStripIsA2048ByteDosBlockGivenBackOnRelease) {
  const uint32_t before = dosFreeMemory();
  loadSystemFont(false, nullptr);
  EXPECT_EQ(before - dosFreeMemory(), 2048u + 16u);  // the block and its control block
  loadSystemFont(false, nullptr);                     // a second load replaces the first
  EXPECT_EQ(before - dosFreeMemory(), 2048u + 16u);
  releaseSystemFont();
  EXPECT_EQ(dosFreeMemory(), before);
}

TEST_F(DisplaySystemFont, NoMemoryForTheStripIsFatal) {
  uint16_t got = 0;
  // Takes the free DOS memory first, so that the strip's 2048 bytes cannot be had.
  dosAllocUpto(0xFFFF, &got);
  ::testing::internal::CaptureStdout();
  // Starts at a value the exit does not use, so a load that returns without throwing fails the
  // check on status 0.
  int status = -1;
  try {
    loadSystemFont(false, nullptr);
  } catch (const machine::ProgramExit& e) {
    status = e.status;
  }
  EXPECT_EQ(status, 0);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), kFatalNoMemory);
}

// C: on a directory of the test's own, which is the home directory.
struct DisplaySystemFontFile : dos_test::DosDrive {
  // The font goes before the reader is cleared, because a font that came from a file is given back
  // through the release hook.
  ~DisplaySystemFontFile() override {
    releaseSystemFont();
    systemFontReader = SystemFontReader{};
  }
  void writeFontFile() { dos_test::writeHost(dir.path() / "monofont" / "SYSTEM.M12", "not a font"); }
};

int readerCalls = 0;
std::string readerPath;

// A 12-row font of 6-pixel glyphs, as the font-file reader would make it.
int fakeReader(const char* path, Font& f) {
  ++readerCalls;
  readerPath = path;
  f = Font{};
  // Name and nominal size differ on purpose from the "System" and 12 expected later, which shows
  // that the loader sets both itself.
  std::strcpy(f.name, "Sysfile");
  f.nominalSize = 3;
  f.height = 12;
  f.rowBytes = 192;
  f.bitsPerPixel = 1;
  f.stripSeg = dosAlloc(192 * 12);
  // Starts are 6 pixels apart, and the entry at 256 closes the last glyph at 1536 pixels, the full
  // width of a 192-byte row.
  for (int c = 0; c <= 256; ++c) f.location[c] = uint16_t(6 * c);
  return 0;
}
// A result other than 0 means the file did not read as a font; the Font is left untouched.
int refusingReader(const char*, Font&) {
  ++readerCalls;
  return 1;
}
int releases = 0;
void fakeRelease(Font& f) {
  ++releases;
  dosFree(f.stripSeg);
}

TEST_F(DisplaySystemFontFile, APresentFileThatDoesNotReadLeavesTheBuiltInFont) {
  writeFontFile();
  // Covers both ways to end without a file font: no reader installed, and a reader that refuses.
  // The cast gives both list elements the same pointer type, which auto needs here.
  for (auto reader : {static_cast<int (*)(const char*, Font&)>(nullptr), refusingReader}) {
    readerCalls = 0;
    systemFontReader.readMonoFont = reader;
    loadSystemFont(true, "c:\\");
    EXPECT_EQ(systemFont().nominalSize, 8);
    EXPECT_EQ(systemFont().height, 8);
    EXPECT_FALSE(largeInterfaceFont());
    EXPECT_EQ(readerCalls, reader ? 1 : 0);
  }
}

TEST_F(DisplaySystemFontFile, TheFileFontBecomesTheTwelvePixelSystemFont) {
  writeFontFile();
  readerCalls = releases = 0;
  systemFontReader = SystemFontReader{fakeReader, fakeRelease};
  loadSystemFont(true, "c:\\");
  EXPECT_EQ(readerCalls, 1);
  // The file was written as SYSTEM.M12, yet the reader gets the name in the loader's own mixed
  // case: the DOS lookup takes no notice of case.
  EXPECT_EQ(readerPath, "c:\\monofont\\sYSTEm.M12");
  EXPECT_STREQ(systemFont().name, "System");
  EXPECT_EQ(systemFont().nominalSize, 12);
  EXPECT_EQ(systemFont().height, 12);
  EXPECT_TRUE(largeInterfaceFont());
  EXPECT_EQ(fontHeight(), 12);
  EXPECT_EQ(charAdvance('W'), 6);
  releaseSystemFont();
  EXPECT_EQ(releases, 1);
}

// The file and the request are both needed. The first load asks while there is no file yet, the
// second has the file but does not ask.
TEST_F(DisplaySystemFontFile, WithoutTheFileOrWhenNotAskedTheReaderIsNotCalled) {
  readerCalls = 0;
  systemFontReader = SystemFontReader{fakeReader, fakeRelease};
  loadSystemFont(true, "c:\\");
  EXPECT_EQ(readerCalls, 0);
  writeFontFile();
  loadSystemFont(false, "c:\\");
  EXPECT_EQ(readerCalls, 0);
  EXPECT_EQ(systemFont().nominalSize, 8);
}

// The base constructor has attached the machine and the base destructor runs last, so the raster
// is allocated and freed while the machine is there. Text is drawn in colour 5 on a ground of 2.
struct DisplayInterfaceText : DisplaySystemFont {
  Raster r;
  PlotTarget port{&r, PLOT_REPLACE, 5};
  DisplayInterfaceText() {
    loadSystemFont(false, nullptr);
    pixelLayoutInit(4, 1);
    // EXPECT, because the ASSERT macros return from the function and cannot be used in a
    // constructor.
    EXPECT_EQ(rasterAlloc(r, 1, 40, 12), 0);
    rasterFill(r, 2);
    plotTarget = &port;
  }
  ~DisplayInterfaceText() override {
    plotTarget = nullptr;
    rasterFree(&r);
  }
  // Ink of character c's row k, column i.
  static bool ink(uint8_t c, int k, int i) { return (kCp437Font8x8[c * 8 + k] >> (7 - i)) & 1; }
};

TEST_F(DisplayInterfaceText, InkTakesTheColourAndTheRestOfTheCellStays) {
  drawChar('G', 3, 2);
  for (int k = 0; k < 8; ++k) {
    for (int i = 0; i < 8; ++i) {
      ASSERT_EQ(getPixel(r, 3 + i, 2 + k), ink('G', k, i) ? 5 : 2) << i << "," << k;
    }
  }
  // The cell covers columns 3 to 10; these are its neighbours on either side.
  EXPECT_EQ(getPixel(r, 2, 2), 2);
  EXPECT_EQ(getPixel(r, 11, 2), 2);
}

TEST_F(DisplayInterfaceText, StringsAdvanceByTheGlyphWidthsAndClip) {
  // The result is the x behind the last glyph: 1 + 2 * 8 = 17.
  EXPECT_EQ(drawString("Hi", 1, 0), 17);
  for (int k = 0; k < 8; ++k) {
    for (int i = 0; i < 8; ++i) ASSERT_EQ(getPixel(r, 9 + i, k), ink('i', k, i) ? 5 : 2);
  }
  rasterFill(r, 2);
  // The right edge is exclusive. The second H covers columns 9 to 16, of which only 9, 10 and 11
  // are drawn.
  const Rect clip{0, 0, 12, 12};
  drawString("HH", 1, 0, &clip);
  for (int k = 0; k < 8; ++k) {
    for (int i = 0; i < 8; ++i) {
      const int x = 9 + i;
      ASSERT_EQ(getPixel(r, x, k), x < 12 && ink('H', k, i) ? 5 : 2) << x << "," << k;
    }
  }
  drawChar('H', 36, 8);  // off the raster's right and bottom edges: clipped, no fault
  // Only columns 36 to 39 and rows 8 to 11 of this cell lie on the 40 x 12 raster.
  EXPECT_EQ(getPixel(r, 36, 8), ink('H', 0, 0) ? 5 : 2);
}

TEST_F(DisplayInterfaceText, MeasuresInTheCurrentFont) {
  EXPECT_EQ(charAdvance('m'), 8);
  EXPECT_EQ(stringWidth("abc"), 24);
  EXPECT_EQ(stringWidth(""), 0);
  EXPECT_EQ(averageCharWidth(), 8);
  EXPECT_EQ(fontHeight(), 8);
}

TEST_F(DisplayInterfaceText, XorPortComplementsTheInk) {
  port.mode = PLOT_XOR;
  drawChar('G', 3, 2);
  // Xor undoes itself: the second draw in the same place brings every pixel back to the fill
  // colour 2.
  drawChar('G', 3, 2);
  for (int k = 0; k < 8; ++k) {
    for (int i = 0; i < 8; ++i) ASSERT_EQ(getPixel(r, 3 + i, 2 + k), 2);
  }
}

}  // namespace
