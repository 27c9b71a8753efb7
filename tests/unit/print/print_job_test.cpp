// Whole print jobs through the PCL module into a file: rows, pages, strips, the network
// mark, continuous paper, Esc, the bands' dots and pictures kept in the page file.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "machine/bios.h"
#include "page/page_document.h"
#include "page/page_file.h"
#include "page/page_window.h"
#include "print/print_band.h"
#include "print/print_command.h"
#include "print/print_job.h"
#include "print/print_size.h"
#include "print_test_support.h"
#include "raster/raster_draw.h"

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

// On continuous paper the program sends no eject; the PCL module, told by a reset that the
// pass is over, ends the page itself, before the network's end mark.
TEST_F(PrintJob, NetworkEndsThePageWithByte26AndContinuousPaperHasNoEject) {
  printerChoice.network = true;
  EXPECT_EQ(print(), PRINT_OK);
  printOptions.continuous = true;
  EXPECT_EQ(print(), PRINT_OK);
  const std::string pageDone = eject() + kEsc + "E";
  EXPECT_EQ(printed(), start() + rows(0, 16) + eject() + "\x1a" + start() + rows(0, 16) + pageDone + "\x1a");
}

// The last page of a job on continuous paper is out when the job ends, with no next pass.
TEST_F(PrintJob, ContinuousPaperSendsTheLastPageWhenTheJobEnds) {
  printOptions.continuous = true;
  EXPECT_EQ(print(), PRINT_OK);
  EXPECT_EQ(printed(), start() + rows(0, 16) + eject() + kEsc + "E");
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

// Pictures printed from the page: from memory and from the page file behind a window of
// the screen's size, in the 256-colour and the 16-colour layouts (no expanded memory),
// upright (the page read in bands of whole rows) and turned (in bands of whole columns,
// from the right edge).
struct Placement {
  const char* name;
  int bits, planes;
  int width, height;
  int screenW, screenH;
  bool onDisk;
  int16_t startX, startY;  // the window when the job starts: neither the origin nor the end
  bool landscape = false;
};

const Placement kPlacements[] = {
    {"InMemory", 8, 1, 320, 200, 320, 200, false, 0, 0},
    {"InThePageFile", 8, 1, 960, 500, 320, 200, true, 320, 150},
    {"SixteenColoursInThePageFile", 1, 4, 2560, 480, 640, 480, true, 640, 0},
    {"LandscapeInMemory", 8, 1, 320, 200, 320, 200, false, 0, 0, true},
    {"LandscapeInThePageFile", 8, 1, 960, 500, 320, 200, true, 320, 150, true},
    {"SixteenColoursLandscapeInThePageFile", 1, 4, 2560, 480, 640, 480, true, 640, 0, true},
};

// Five greys that repeat nowhere, so that a pixel read from the wrong place shows.
uint16_t shade(int x, int y) {
  const uint32_t h = uint32_t(x) * 2654435761u ^ uint32_t(y) * 40503u;
  return uint16_t((h >> 16) % 5);
}

// A pixel written through the window code, as a commit of the screen writes it.
void putPixel(int x, int y, int c) {
  pageFileColumnInWindow(x);
  const int row = pageRowToWindow(y);
  setPixel(picture.page, picture.pageOnDisk ? x - picture.pageWindow.x : x, row, c);
  picture.windowDirty = 1;
}

// Every pixel of the picture, a window's block at a time so that the window moves seldom.
template <typename Visit>
void eachPixel(Visit visit) {
  const int bw = picture.pageWindow.w;
  const int bh = picture.pageWindow.h;
  for (int by = 0; by < picture.pictureHeight; by += bh)
    for (int bx = 0; bx < picture.pictureWidth; bx += bw)
      for (int y = by; y < std::min(by + bh, int(picture.pictureHeight)); ++y)
        for (int x = bx; x < std::min(bx + bw, int(picture.pictureWidth)); ++x) visit(x, y);
}

int pixelsUnlikeTheShades() {
  int n = 0;
  eachPixel([&](int x, int y) { n += pageGetPixel(x, y) != shade(x, y); });
  return n;
}

// The page raster's rows as they stand.
std::vector<uint16_t> pageRows() {
  std::vector<uint16_t> rows;
  for (int y = 0; y < picture.page.bounds.h; ++y)
    for (int x = 0; x < picture.page.bounds.w; ++x) rows.push_back(getPixel(picture.page, x, y));
  return rows;
}

class PrintFromThePage : public PrintJob, public ::testing::WithParamInterface<Placement> {
 protected:
  PrintFromThePage() {
    const Placement& p = GetParam();
    pixelLayoutInit(p.bits, p.planes);
    pageDocumentReset();
    pageFileSetDrive(2);
    pageSetScreen(p.screenW, p.screenH, false);
    EXPECT_EQ(pageSetSize(p.width, p.height, pixelLayout.planeCount, false), PAGE_OK);
    EXPECT_EQ(bool(picture.pageOnDisk), p.onDisk);
    EXPECT_FALSE(picture.page.flags & RF_EMS);
    for (int c = 0; c < 5; ++c) picture.palette[c] = 0xFFFFFF - 0x404040 * uint32_t(c);
    eachPixel([](int x, int y) { putPixel(x, y, shade(x, y)); });
    printJobHooks.pixel = nullptr;
    printOptions.landscape = p.landscape;
    customSize(160, 100);
  }
  ~PrintFromThePage() override {
    pageRelease();
    pageHooks = PageHooks{};
    rasterPlacement = RasterPlacement{};
  }
};

TEST_P(PrintFromThePage, PrintsTheWholePictureAsFromMemory) {
  printJobHooks.pixel = shade;
  EXPECT_EQ(print(), PRINT_OK);
  printJobHooks.pixel = nullptr;
  EXPECT_EQ(print(), PRINT_OK);
  const std::string out = printed();
  const std::string fromMemory = out.substr(0, out.size() / 2);
  const std::string fromPage = out.substr(out.size() / 2);
  ASSERT_EQ(fromMemory.substr(0, start().size()), start());
  size_t differ = 0;
  while (differ < fromMemory.size() && fromMemory[differ] == fromPage[differ]) ++differ;
  EXPECT_EQ(differ, fromMemory.size()) << "the prints differ from byte " << differ;
}

TEST_P(PrintFromThePage, TheWindowAndItsRowsAreBackAfterTheJob) {
  const Placement& p = GetParam();
  pageFileWindowMove(p.startX, p.startY);
  const Rect before = picture.pageWindow;
  ASSERT_EQ(before.x, p.startX);
  ASSERT_EQ(before.y, p.startY);
  const std::vector<uint16_t> rows = pageRows();
  EXPECT_EQ(print(), PRINT_OK);
  EXPECT_EQ(picture.pageWindow, before);
  EXPECT_TRUE(pageRows() == rows) << "the page rows hold the window's picture rows";

  // The next commit of the screen lands where the screen shows, and nowhere else.
  const int x = p.startX + 3;
  const int y = p.startY + 5;
  const int c = (shade(x, y) + 1) % 5;
  setPixel(picture.page, 3, 5, c);
  picture.windowDirty = 1;
  pageFileWindowMove(0, 0);
  EXPECT_EQ(pageGetPixel(x, y), c);
  EXPECT_EQ(pixelsUnlikeTheShades(), 1);
}

std::string placementName(const ::testing::TestParamInfo<Placement>& info) { return info.param.name; }
INSTANTIATE_TEST_SUITE_P(Print, PrintFromThePage, ::testing::ValuesIn(kPlacements), placementName);

}  // namespace
