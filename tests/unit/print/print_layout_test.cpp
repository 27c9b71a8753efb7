// The print size: sheets, limits, automatic and custom sizes, fitting, line uniformity,
// placement and bands.
#include <gtest/gtest.h>

#include "print/print_layout.h"

namespace {

constexpr Fixed kLetterW = 0x88000;  // 8.5 inches
constexpr Fixed kLetterH = 0xB0000;  // 11 inches

PrinterCaps postScript() { return PrinterCaps{300, 300, 68, false, 32, 32, 64}; }
PrinterCaps escp24() { return PrinterCaps{180, 180, 64, false, 0, 0, 24}; }

PrintOptions options() {
  PrintOptions o{};
  o.centre = true;
  o.copies = 1;
  o.poster = 1;
  return o;
}

// A 320 x 200 page of a format whose pixels are 5 wide to 6 high.
LayoutInput input(PrinterCaps caps, PrintOptions o) {
  return LayoutInput{caps, kLetterW, kLetterH, o, 320, 200, Aspect{1, 1, 5, 6}};
}

struct Expected {
  const char* what;
  int width, height, leftOffset, topOffset, strips;
};

void check(const PrintLayout& l, const Expected& e) {
  EXPECT_EQ(l.width, e.width) << e.what;
  EXPECT_EQ(l.height, e.height) << e.what;
  EXPECT_EQ(l.leftOffset, e.leftOffset) << e.what;
  EXPECT_EQ(l.topOffset, e.topOffset) << e.what;
  EXPECT_EQ(l.strips, e.strips) << e.what;
}

TEST(PrintLayout, SheetFromPaperPrintableWidthAndMargins) {
  const PrintLayout ps = computePrintLayout(input(postScript(), options()));
  EXPECT_EQ(ps.stripWidth, 2400) << "8.5 inches less two quarter-inch margins";
  EXPECT_EQ(ps.pageLength, 3150) << "11 inches less a quarter inch at top and bottom";
  EXPECT_EQ(ps.widthLimit, 2400);
  EXPECT_EQ(ps.heightLimit, 3150);
  // No top margin: none at the top and half an inch at the bottom; the printable width
  // (8 inches) is narrower than the paper.
  const PrintLayout dm = computePrintLayout(input(escp24(), options()));
  EXPECT_EQ(dm.stripWidth, 1440);
  EXPECT_EQ(dm.pageLength, 11 * 180 - 90);
}

TEST(PrintLayout, AutomaticSizes) {
  PrintOptions portrait = options();
  PrintOptions landscape = options();
  landscape.landscape = true;
  PrintOptions poster = options();
  poster.poster = 2;
  PrintOptions topLeft = options();
  topLeft.centre = false;
  PrintOptions continuous = options();
  continuous.continuous = true;
  struct Case {
    PrintOptions o;
    Expected e;
  } cases[] = {
      // 2400 wide, 2400 x (200 x 6) / (320 x 5) high; centred on the page.
      {portrait, {"portrait", 2400, 1800, 0, 675, 1}},
      // The picture's height across the paper: 3200 long, fitted to 3150 with the width
      // scaled alike, centred in whole bytes.
      {landscape, {"landscape", 2363, 3150, 16, 0, 1}},
      // Twice the sheet each way: two strips, the print centred on two pages.
      {poster, {"poster 2", 4800, 3600, 0, 1350, 2}},
      {topLeft, {"top left", 2400, 1800, 0, 0, 1}},
      {continuous, {"continuous", 2400, 1800, 0, 0, 1}},
  };
  for (const Case& c : cases) check(computePrintLayout(input(postScript(), c.o)), c.e);
}

TEST(PrintLayout, LimitsOfPosterContinuousAndBanner) {
  PrintOptions o = options();
  o.poster = 9;
  LayoutInput tall = input(postScript(), o);
  EXPECT_EQ(computePrintLayout(tall).widthLimit, 9 * 2400);
  EXPECT_EQ(computePrintLayout(tall).heightLimit, 9 * 3150);
  tall.paperHeight = 20 << 16;
  EXPECT_EQ(computePrintLayout(tall).heightLimit, 32767) << "9 x 5850 is past the largest";
  o.poster = 10;  // out of range: 1
  EXPECT_EQ(computePrintLayout(input(postScript(), o)).widthLimit, 2400);
  o = options();
  o.switches = PRINT_BANNER;
  const PrintLayout banner = computePrintLayout(input(postScript(), o));
  EXPECT_EQ(banner.heightLimit, 32767);
  EXPECT_FALSE(banner.pageBreaks);
}

TEST(PrintLayout, PixelAspectOfTheProportions) {
  PrintOptions square = options();
  square.switches = PRINT_SQUARE_SCREEN;
  check(computePrintLayout(input(postScript(), square)), {"square screen pixels", 2400, 1500, 0, 825, 1});
  // A page at least as wide as the strip prints a pixel a dot, whatever the screen.
  LayoutInput big = input(postScript(), options());
  big.pageWidth = 2400;
  big.pageHeight = 3150;
  check(computePrintLayout(big), {"page of the sheet's size", 2400, 3150, 0, 0, 1});
}

TEST(PrintLayout, SquarePrinterPixelsRoundTheLargerResolution) {
  PrintOptions o = options();
  o.switches = PRINT_SQUARE_PRINTER;
  LayoutInput in = input(PrinterCaps{120, 72, 64, false, 0, 0, 8}, o);
  const PrintLayout l = computePrintLayout(in);
  EXPECT_EQ(l.horizontalDpi, 144);
  EXPECT_EQ(l.verticalDpi, 72);
  EXPECT_EQ(computePrintLayout(input(PrinterCaps{180, 360, 64, false, 0, 0, 24}, o)).verticalDpi, 360);
}

TEST(PrintLayout, CustomSizes) {
  struct Case {
    int16_t w, h;
    Expected e;
  } cases[] = {
      {640, 0, {"height from the proportions", 640, 480, 880, 1335, 1}},
      {0, 300, {"width from the proportions", 400, 300, 1000, 1425, 1}},
      {3000, 100, {"too wide: cut, the height kept", 2400, 100, 0, 1525, 1}},
      {320, 200, {"both given", 320, 200, 1040, 1475, 1}},
  };
  for (const Case& c : cases) {
    PrintOptions o = options();
    o.switches = PRINT_CUSTOM_SIZE;
    o.customWidth = c.w;
    o.customHeight = c.h;
    check(computePrintLayout(input(postScript(), o)), c.e);
  }
}

TEST(PrintLayout, LineUniformityMakesWholeMultiplesOfThePixels) {
  PrintOptions o = options();
  o.switches = PRINT_LINE_UNIFORMITY;
  const PrintLayout l = computePrintLayout(input(postScript(), o));
  EXPECT_EQ(l.width % 320, 0);
  EXPECT_EQ(l.height % 200, 0);
  EXPECT_LE(l.width, l.widthLimit);
  EXPECT_LE(l.height, l.heightLimit);
  check(l, {"6 x 8 dots a pixel", 1920, 1600, 240, 775, 1});
  // A custom size is left alone.
  o.switches = PRINT_LINE_UNIFORMITY | PRINT_CUSTOM_SIZE;
  o.customWidth = 1000;
  o.customHeight = 700;
  EXPECT_EQ(computePrintLayout(input(postScript(), o)).width, 1000);
}

TEST(PrintLayout, BandsOfThePrintersPins) {
  PrintOptions o = options();
  const PrintLayout mono = computePrintLayout(input(escp24(), o));
  EXPECT_EQ(mono.pins, 24);
  EXPECT_EQ(mono.bytesPerRow, 180);
  EXPECT_EQ(mono.planes, 1);
  o.colour = true;
  EXPECT_EQ(computePrintLayout(input(escp24(), o)).planes, 1) << "the printer has no colour";
  PrinterCaps colour = escp24();
  colour.colour = true;
  EXPECT_EQ(computePrintLayout(input(colour, o)).planes, 3);
}

TEST(PrintLayout, OrientationFollowsThePagesShape) {
  EXPECT_TRUE(pageWiderThanTall(320, 200, Aspect{1, 1, 5, 6}));
  EXPECT_FALSE(pageWiderThanTall(320, 280, Aspect{1, 1, 5, 6})) << "1600 : 1680";
  EXPECT_FALSE(pageWiderThanTall(480, 480, Aspect{0, 0, 1, 1}));
}

}  // namespace
