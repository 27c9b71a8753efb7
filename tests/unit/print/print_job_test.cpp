// Whole print jobs through the PCL module into a file: rows, pages, strips, the network
// mark, continuous paper, Esc and the bands' dots.
#include <gtest/gtest.h>

#include "machine/bios.h"
#include "print/print_band.h"
#include "print/print_command.h"
#include "print/print_job.h"
#include "print/print_size.h"
#include "print_test_support.h"

namespace {

using namespace print_test;

const std::string kEsc = "\x1b";

// A checkerboard of colours 1 (black) and 0 (white).
uint16_t checker(int x, int y) { return uint16_t((x + y) & 1); }

struct PrintJob : PrintingMachine {
  PrintJob() {
    host.step = 500;  // the clock moves as the job looks at it
    picture.requestedWidth = picture.pictureWidth = 16;
    picture.pictureHeight = 8;
    picture.palette[0] = 0xFFFFFF;
    picture.palette[1] = 0x000000;
    printJobHooks = PrintJobHooks{};
    printJobHooks.pixel = checker;
    PrinterPick pick{10, 2, "HP LaserJet II", 1, false, PAPER_LETTER, 0, 0};
    EXPECT_TRUE(printerChoose(pick));
    printOptions.centre = false;
    customSize(32, 16);
  }
  ~PrintJob() override {
    releaseModule();
    printJobHooks = PrintJobHooks{};
  }
  void customSize(int w, int h) {
    printOptions.switches = PRINT_CUSTOM_SIZE;
    printOptions.customWidth = int16_t(w);
    printOptions.customHeight = int16_t(h);
  }
  void customPaper(int inchesWide, int inchesHigh) {
    printerChoice.paperType = PAPER_CUSTOM;
    printerChoice.customWidth = inchesWide << 16;
    printerChoice.customHeight = inchesHigh << 16;
  }
  uint16_t print() {
    EXPECT_TRUE(printModuleReady());
    return printJob();
  }
};

std::string start() { return kEsc + "E" + kEsc + "*t300R" + kEsc + "*p0x0Y" + kEsc + "*r1A"; }
std::string eject() { return kEsc + "*rB\f"; }

// Rows [first, first + n) of the 32-dot print of the checkerboard, 2 x 2 dots a pixel.
std::string rows(int first, int n) {
  std::string s;
  for (int r = first; r < first + n; ++r) {
    s += kEsc + "*b4W" + std::string(4, (r / 2) % 2 ? '\xCC' : '\x33');
  }
  return s;
}

TEST_F(PrintJob, RowsOfDotsBetweenTheStartAndTheEject) {
  EXPECT_EQ(print(), PRINT_OK);
  EXPECT_EQ(printed(), start() + rows(0, 16) + eject());
}

TEST_F(PrintJob, NetworkEndsThePageWithByte26AndContinuousPaperHasNoEject) {
  printerChoice.network = true;
  EXPECT_EQ(print(), PRINT_OK);
  printOptions.continuous = true;
  EXPECT_EQ(print(), PRINT_OK);
  EXPECT_EQ(printed(), start() + rows(0, 16) + eject() + "\x1a" + start() + rows(0, 16) + "\x1a");
}

TEST_F(PrintJob, PagesEndAtThePageLength) {
  customPaper(1, 1);  // sheets of 10 rows: the print centred on two of them
  printOptions.centre = true;
  printOptions.poster = 2;
  printLayout();
  ASSERT_EQ(printCurrentLayout.pageLength, 10);
  ASSERT_EQ(printCurrentLayout.topOffset, 2);
  EXPECT_EQ(printBandCount(), 2);
  EXPECT_EQ(print(), PRINT_OK);
  std::string first, second;
  for (int r = 0; r < 16; ++r) {
    (r < 8 ? first : second) += kEsc + "*b" + std::to_string(4 + 16) + "W" + std::string(16, '\0') +
                                std::string(4, (r / 2) % 2 ? '\xCC' : '\x33');
  }
  EXPECT_EQ(printed(), start() + kEsc + "*b2Y" + first + eject() + start() + second + eject());
}

TEST_F(PrintJob, AWidePrintGoesInStrips30SecondsApart) {
  customPaper(1, 11);  // strips of 300 dots
  printOptions.poster = 2;
  printOptions.centre = true;
  customSize(400, 16);
  printLayout();
  ASSERT_EQ(printCurrentLayout.strips, 2);
  EXPECT_EQ(print(), PRINT_OK);
  const std::string out = printed();
  const size_t second = out.find(start(), 1);
  ASSERT_NE(second, std::string::npos);
  EXPECT_EQ(out.find(start(), second + 1), std::string::npos) << "two strips";
  EXPECT_GE(host.now, 30000000u) << "the pause between the strips";
  // Centred on the two strips: the first has 204 of the print's columns after 12 blank
  // bytes, the second the other 196 from its left edge.
  const std::string top = kEsc + "*b1492Y";  // (2 x 3000 - 16) / 2 rows down the sheets
  EXPECT_EQ(out.substr(start().size(), top.size() + 6), top + kEsc + "*b50W");
  EXPECT_EQ(out.substr(second + start().size(), top.size() + 6), top + kEsc + "*b38W");
}

TEST_F(PrintJob, EscFinishesTheBandAndSendsNothingMore) {
  customPaper(1, 1);
  int polls = 0;
  host.onPoll = [&](machine::Machine& mm) {
    if (++polls == 1) mm.bios().keyStroke(0x01, 0x1B);
  };
  EXPECT_EQ(print(), PRINT_STOPPED);
  const std::string out = printed();
  EXPECT_EQ(out.find(eject()), std::string::npos) << "no eject after Esc";
  EXPECT_EQ(out.find("\x1b*r1A", out.find("\x1b*r1A") + 1), std::string::npos) << "one band only";
}

TEST_F(PrintJob, NoMemoryForTheBandsIsStatus3) {
  EXPECT_TRUE(printModuleReady());
  uint16_t got = 0;
  const uint16_t hog = dosAllocUpto(0xFFFF, &got);
  EXPECT_EQ(printJob(), PRINT_NO_MEMORY);
  dosFree(hog);
  EXPECT_EQ(printed(), "");
}

// Printed rows and columns from the page: portrait straight down, landscape from the
// page's right edge.
TEST(PrintBand, LandscapeReadsPageColumnsFromTheRight) {
  static const uint16_t page[2][3] = {{0, 1, 2}, {3, 4, 5}};
  InkAmounts inks[6] = {};
  inks[4].ink[0] = 64;  // only colour 4 prints
  BandPrinter b;
  b.layout = PrintLayout{};
  b.layout.width = 4;   // the page's 2 rows across
  b.layout.height = 6;  // its 3 columns down, 2 dots each
  b.layout.stripWidth = 8;
  b.layout.bytesPerRow = 1;
  b.layout.planes = 1;
  b.landscape = true;
  b.pageWidth = 3;
  b.pageHeight = 2;
  b.inks = inks;
  b.matrix = &kDitherFine;
  b.pixel = [](int x, int y) { return page[y][x]; };
  uint8_t rowBuffer[8];
  bandStrip(b, 0, rowBuffer);
  uint8_t plane[6] = {};
  uint8_t* planes[3] = {plane, nullptr, nullptr};
  ditherRows(b, 0, 6, planes);
  // Printed rows 2-3 show page column 1; its pixel (1, 1) is colour 4, at dots 2 and 3.
  const uint8_t expected[6] = {0, 0, 0x30, 0x30, 0, 0};
  for (int r = 0; r < 6; ++r) EXPECT_EQ(plane[r], expected[r]) << r;
}

}  // namespace
