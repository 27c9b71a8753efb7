// Printing an 8000 x 8000 picture kept in the page file: one band of 24 printed rows of a
// 2400 x 2400-dot print (8 inches at 300 dpi) per step, dithered from the page as a print
// job reads it, walking down the print band by band. "window" reads through pageGetPixel
// with the window as the view left it (a screen's shape), "print_mode" through the page's
// print-reading shape (whole rows in portrait, whole columns in landscape). The module's
// output is left out: only reading and dithering the page. The window lives in expanded
// memory (a screen of it).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/large_picture.h"
#include "page/page_document.h"
#include "page/page_print.h"
#include "page/page_window.h"
#include "print/print_band.h"
#include "print/print_ink.h"
#include "tests/interop/tools/iff_tool_machine.h"

namespace {

constexpr int kSide = 8000;
constexpr int kDots = 2400;
constexpr int kPins = 24;
constexpr unsigned kEmsKb = 4096;  // the window in expanded memory, as the view has it

struct Format {
  const char* name;
  int bits, planes;
  int screenW, screenH;
};

const Format kFormats[] = {
    {"w_256_colours_1024x768", 8, 1, 1024, 768},
    {"k_16_colours_640x480", 1, 4, 640, 480},
};

uint16_t windowPixel(int x, int y) { return pageGetPixel(x, y); }

PrintLayout layout() {
  PrintLayout l{};
  l.horizontalDpi = l.verticalDpi = 300;
  l.stripWidth = l.width = l.height = kDots;
  l.pins = kPins;
  l.bytesPerRow = kDots / 8;
  l.planes = 1;
  l.strips = 1;
  return l;
}

void benchBand(benchmark::State& state, const Format& f, bool printMode, bool landscape) {
  IffToolMachine machine(kEmsKb);
  machine.setLayout(f.bits, f.planes);
  if (!placePageFilePicture(kSide, f.screenW, f.screenH, f.planes)) return state.SkipWithError("no page file");
  static InkAmounts inks[PALETTE_SIZE];
  inkTable(picture.palette, PALETTE_SIZE, false, false, inks);
  BandPrinter b;
  b.layout = layout();
  b.landscape = landscape;
  b.pageWidth = b.pageHeight = kSide;
  b.inks = inks;
  b.matrix = &ditherMatrixFor(300, 300);
  b.pixel = printMode ? pagePrintPixel : windowPixel;
  std::vector<uint8_t> rowBuffer(kDots);
  std::vector<uint8_t> plane(size_t(kPins) * kDots / 8);
  uint8_t* planes[3] = {plane.data(), nullptr, nullptr};
  bandStrip(b, 0, rowBuffer.data());
  if (printMode) pagePrintMode(landscape);
  state.SetLabel(benchPageLabel());
  int row = 0;
  for (auto _ : state) {
    ditherRows(b, row, kPins, planes);
    benchmark::DoNotOptimize(plane.data());
    row = (row + kPins) % kDots;
  }
  if (printMode) pagePrintModeEnd();
  pageRelease();
}

struct Variant {
  const char* name;
  bool landscape;
  bool printMode;
};

const Variant kVariants[] = {
    {"portrait/window", false, false},
    {"portrait/print_mode", false, true},
    {"landscape/window", true, false},
    {"landscape/print_mode", true, true},
};

const bool kRegistered = [] {
  for (const Format& f : kFormats) {
    for (const Variant& v : kVariants) {
      const std::string name = std::string("benchPrintBand/") + f.name + "/" + v.name;
      benchmark::RegisterBenchmark(name.c_str(), benchBand, f, v.printMode, v.landscape)->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();

}  // namespace
