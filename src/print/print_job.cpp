#include "print/print_job.h"

#include <algorithm>
#include <cstring>

#include "input/input_events.h"
#include "page/page_document.h"
#include "page/page_print.h"
#include "page/page_window.h"
#include "platform/bios.h"
#include "platform/dos.h"
#include "platform/near_heap.h"
#include "print/print_band.h"
#include "print/print_size.h"
#include "print/printer_module.h"
#include "print/printer_port.h"
#include "raster/raster_draw.h"

PrintJobHooks printJobHooks;

namespace {

constexpr int kEsc = 27;
constexpr int kPlaneTableBytes = 12;
// Colour printers of 180 dots per inch that print one row a pass cover the top offset
// with blank bands instead of a paper skip.
constexpr int kBlankBandDpi = 180;

// A pixel of the picture, through the page file's window when the page is kept on disk.
uint16_t pagePixel(int x, int y) {
  if (x < 0 || y < 0 || x >= picture.pictureWidth || y >= picture.pictureHeight) return 0;
  return pagePrintPixel(x, y);
}

struct Job {
  PrintLayout l;
  BandPrinter band;
  uint16_t bandBlock = 0;
  FarPtr planeTable;
  uint8_t* planes[3] = {};
  int leftSkip = 0;
  int done = 0;
  int total = 0;
};

void stopOnEsc() {
  InputEvent e;
  while (getEvent(kMaskAll, e) != EV_NONE) {
    if (e.type == EV_KEY && e.value == kEsc) printStatus = PRINT_STOPPED;
  }
}

void progress(const Job& job) {
  if (printJobHooks.progress) printJobHooks.progress(job.done, job.total);
}

void sendBand(Job& job, int firstRow, int rows, bool blank) {
  const PrintLayout& l = job.l;
  const size_t planeBytes = size_t(l.pins) * size_t(l.bytesPerRow);
  for (int p = 0; p < l.planes; ++p) std::memset(job.planes[p], 0, planeBytes);
  if (!blank) ditherRows(job.band, firstRow, rows, job.planes);
  moduleBand(job.planeTable, rows, l.pins, l.bytesPerRow, job.leftSkip);
}

void skipTop(Job& job) {
  const PrintLayout& l = job.l;
  if (l.topOffset == 0) return;
  const bool blankBands = l.planes == 3 && l.pins == 1 && l.verticalDpi == kBlankBandDpi;
  if (!blankBands) {
    moduleSkip(l.topOffset);
    return;
  }
  for (int r = 0; r < l.topOffset && printStatus == PRINT_OK; ++r) sendBand(job, 0, 1, true);
}

// The end of a sheet: the eject, and the network's end mark. Continuous paper has no eject,
// but a page printer would keep the page it holds until the next pass: the reset that
// starts a pass lets a module finish its page, and moves no paper.
void endPage() {
  if (printOptions.continuous) moduleResetPass();
  else moduleEject();
  if (printerChoice.network) putPrinterByte(kNetworkPageEnd);
}

void printStrip(Job& job, int strip, uint8_t* rowBuffer) {
  const PrintLayout& l = job.l;
  bandStrip(job.band, strip, rowBuffer);
  job.leftSkip = strip == 0 ? l.leftOffset / 8 : 0;
  moduleResetPass();
  moduleStartPass();
  skipTop(job);
  pagePrintMode(job.band.landscape);
  progress(job);
  int rowsLeftOnPage = l.pageLength - l.topOffset;
  for (int r = 0; r < l.height && printStatus == PRINT_OK;) {
    if (l.pageBreaks && rowsLeftOnPage == 0) {
      endPage();
      moduleResetPass();
      moduleStartPass();
      rowsLeftOnPage = l.pageLength;
      continue;
    }
    int rows = std::min(l.pins, l.height - r);
    if (l.pageBreaks) rows = std::min(rows, rowsLeftOnPage);
    sendBand(job, r, rows, false);
    r += rows;
    rowsLeftOnPage -= rows;
    ++job.done;
    progress(job);
    stopOnEsc();
  }
  if (printStatus == PRINT_OK) endPage();
  pagePrintModeEnd();
}

bool setUpBands(Job& job) {
  const PrintLayout& l = job.l;
  const uint32_t planeBytes = uint32_t(l.pins) * uint32_t(l.bytesPerRow);
  job.bandBlock = dosAlloc(planeBytes * uint32_t(l.planes));
  job.planeTable = nearAlloc(kPlaneTableBytes);
  if (job.bandBlock == 0 || job.planeTable.seg == 0) return false;
  for (int p = 0; p < 3; ++p) {
    const bool used = p < l.planes;
    const FarPtr at{used ? job.bandBlock : uint16_t(0), uint16_t(used ? p * planeBytes : 0)};
    pokeWord(job.planeTable.seg, uint16_t(job.planeTable.off + 4 * p), at.off);
    pokeWord(job.planeTable.seg, uint16_t(job.planeTable.off + 4 * p + 2), at.seg);
    if (used) job.planes[p] = farPointer(at);
  }
  return true;
}

}  // namespace

int printBandCount() {
  const PrintLayout& l = printCurrentLayout;
  if (!l.pageBreaks) return l.strips * ((l.height + l.pins - 1) / l.pins);
  int bands = 0;
  int onPage = l.pageLength - l.topOffset;
  for (int r = 0; r < l.height;) {
    if (onPage == 0) onPage = l.pageLength;
    const int rows = std::min({l.pins, l.height - r, onPage});
    r += rows;
    onPage -= rows;
    ++bands;
  }
  return bands * l.strips;
}

uint16_t printJob() {
  printStatus = PRINT_OK;
  // Reading a picture kept in the page file moves its window; the view's window comes back
  // after the job, so the screen and the page agree again.
  const Rect window = picture.pageWindow;
  printLayout();
  Job job;
  job.l = printCurrentLayout;
  job.total = printBandCount();
  static InkAmounts inks[PALETTE_SIZE];
  inkTable(picture.palette, PALETTE_SIZE, job.l.planes == 3, printOptions.colourCorrection, inks);
  BandPrinter& b = job.band;
  b.layout = job.l;
  b.landscape = printOptions.landscape;
  b.pageWidth = printLayoutInput().pageWidth;
  b.pageHeight = picture.pictureHeight;
  b.inks = inks;
  b.matrix = &ditherMatrixFor(job.l.horizontalDpi, job.l.verticalDpi);
  b.pixel = printJobHooks.pixel ? printJobHooks.pixel : pagePixel;
  if (!setUpBands(job)) printStatus = PRINT_NO_MEMORY;
  for (int s = 0; s < job.l.strips && printStatus == PRINT_OK; ++s) {
    if (s > 0) waitHundredths(kStripPauseHundredths);
    const uint16_t rowBlock = dosAlloc(uint32_t(job.l.stripWidth));
    if (rowBlock == 0) {
      printStatus = PRINT_NO_MEMORY;
      break;
    }
    printStrip(job, s, farPointer(rowBlock, 0));
    dosFree(rowBlock);
  }
  nearFree(job.planeTable);
  dosFree(job.bandBlock);
  if (picture.pageOnDisk) pageFileWindowMove(window.x, window.y);
  return printStatus;
}
