#include "print/print_layout.h"

#include <algorithm>

namespace {

using Wide = int64_t;  // 16.16 values and their products

constexpr Wide kOne = 0x10000;

int roundDots(Wide fx) { return fx <= 0 ? 0 : int((fx + kOne / 2) >> 16); }
int clampDots(Wide v) { return int(std::clamp<Wide>(v, 0, kLargestPrintDots)); }
// a x b / c, rounded to the nearest whole number; c > 0.
int scaled(Wide a, Wide b, Wide c) { return clampDots((a * b + c / 2) / c); }
int ceilDiv(int a, int b) { return (a + b - 1) / b; }
int positiveModulo(int a, int m) { return ((a % m) + m) % m; }

// The larger resolution rounded to the nearest whole multiple of the smaller.
void squarePrinterPixels(int& h, int& v) {
  if (h > v) h = (h + v / 2) / v * v;
  else if (v > h) v = (v + h / 2) / h * h;
}

struct Sheet {
  int strip;
  int length;
};

// Step 2: paper, printable width and margins, in dots.
Sheet sheetOf(const LayoutInput& in, int h, int v) {
  const Wide printable = Wide(in.caps.widthEighths) * h * kOne / 8;
  const Wide paperW = std::min<Wide>(Wide(in.paperWidth) * h, printable);
  const Wide paperH = Wide(in.paperHeight) * v;
  const bool topGiven = in.caps.topMargin != 0;
  const Wide top = Wide(in.caps.topMargin) * v * kOne / 128;
  const Wide bottom = topGiven ? top : Wide(v) * kOne / 2;
  const Wide left = Wide(in.caps.leftMargin) * h * kOne / 128;
  const Wide strip = std::min(paperW - 2 * left, printable);
  return Sheet{std::max(roundDots(strip), kLeastPrintDots),
               std::max(roundDots(paperH - top - bottom), kLeastPrintDots)};
}

// Step 4: the wanted size in the picture's orientation, a dimension left 0 following from
// the page's proportions (pixel aspect across : down).
struct Size {
  int across;
  int down;
};

Size proportioned(Size want, const LayoutInput& in, const PrintLayout& l) {
  const bool landscape = in.options.landscape;
  const int dpiAcross = pictureAcrossDpi(l, landscape);
  const int dpiDown = pictureDownDpi(l, landscape);
  const int pageAcross = in.pageWidth;  // the picture's width, whatever the orientation
  const int pageDown = in.pageHeight;
  const int extentOnPaper = landscape ? pageDown : pageAcross;
  // The physical width : height of one page pixel.
  Wide ax = in.screenAspect.x;
  Wide ay = in.screenAspect.y;
  if (in.options.switches & PRINT_SQUARE_SCREEN) {
    ax = ay = 1;
  } else if (extentOnPaper >= l.stripWidth) {
    ax = dpiDown;  // one pixel a dot
    ay = dpiAcross;
  }
  // down dots = across dots x (pageDown x ay x dpiDown) / (pageAcross x ax x dpiAcross)
  const Wide num = Wide(pageDown) * ay * dpiDown;
  const Wide den = std::max<Wide>(Wide(pageAcross) * ax * dpiAcross, 1);
  if (want.down == 0) want.down = scaled(want.across, num, den);
  else if (want.across == 0) want.across = scaled(want.down, den, std::max<Wide>(num, 1));
  return want;
}

Size wantedSize(const LayoutInput& in, const PrintLayout& l) {
  const PrintOptions& o = in.options;
  Size want{0, 0};
  if (o.switches & PRINT_CUSTOM_SIZE) want = Size{o.customWidth, o.customHeight};
  if (want.across == 0 && want.down == 0) {
    if (o.landscape) want.down = l.widthLimit;
    else want.across = l.widthLimit;
  }
  return proportioned(want, in, l);
}

// Step 5: a dimension above its limit becomes the limit; with automatic size the other
// follows by the same factor.
void fit(PrintLayout& l, bool automatic) {
  if (l.width > l.widthLimit) {
    if (automatic) l.height = scaled(l.height, l.widthLimit, l.width);
    l.width = l.widthLimit;
  }
  if (l.height > l.heightLimit) {
    if (automatic) l.width = scaled(l.width, l.heightLimit, l.height);
    l.height = l.heightLimit;
  }
}

// Step 6: whole multiples of the page's pixels in each direction, so every pixel gets the
// same number of dots.
void preserveLineUniformity(PrintLayout& l, int across, int down) {
  int w = std::max((l.width + across / 2) / across * across, across);
  if (w > l.widthLimit && w > across) w -= across;
  const int follow = scaled(l.height, w, std::max(l.width, 1));
  int h = std::max(follow / down * down, down);
  if (h > l.heightLimit && h > down) h -= down;
  if (h < follow) w = std::max(scaled(w, h, std::max(follow, 1)) / across * across, across);
  l.width = w;
  l.height = h;
}

}  // namespace

bool pageWiderThanTall(int pageWidth, int pageHeight, Aspect aspect) {
  return Wide(pageWidth) * aspect.x > Wide(pageHeight) * aspect.y;
}

PrintLayout computePrintLayout(const LayoutInput& in) {
  const PrintOptions& o = in.options;
  PrintLayout l{};
  int h = std::max<int>(in.caps.horizontalDpi, 1);
  int v = std::max<int>(in.caps.verticalDpi, 1);
  if (o.switches & PRINT_SQUARE_PRINTER) squarePrinterPixels(h, v);
  l.horizontalDpi = h;
  l.verticalDpi = v;
  const Sheet sheet = sheetOf(in, h, v);
  l.stripWidth = sheet.strip;
  l.pageLength = sheet.length;
  const int poster = posterOrOne(o.poster);
  l.pageBreaks = !o.continuous && !(o.switches & PRINT_BANNER);
  l.widthLimit = clampDots(Wide(l.stripWidth) * poster);
  l.heightLimit = l.pageBreaks ? clampDots(Wide(l.pageLength) * poster) : kLargestPrintDots;

  const Size want = wantedSize(in, l);
  l.width = std::max(o.landscape ? want.down : want.across, 1);
  l.height = std::max(o.landscape ? want.across : want.down, 1);
  const bool automatic = !(o.switches & PRINT_CUSTOM_SIZE);
  fit(l, automatic);
  if (automatic && (o.switches & PRINT_LINE_UNIFORMITY)) {
    const int across = std::max(o.landscape ? in.pageHeight : in.pageWidth, 1);
    const int down = std::max(o.landscape ? in.pageWidth : in.pageHeight, 1);
    preserveLineUniformity(l, across, down);
  }

  if (o.centre) {
    l.leftOffset = positiveModulo(l.widthLimit - l.width, l.stripWidth) / 2 / 8 * 8;
    if (l.pageBreaks) l.topOffset = positiveModulo(l.heightLimit - l.height, l.pageLength) / 2;
  }
  l.pins = std::max<int>(in.caps.pins, 1);
  l.bytesPerRow = ceilDiv(std::min(l.width, l.stripWidth), 8);
  l.planes = o.colour && in.caps.colour ? 3 : 1;
  l.strips = ceilDiv(l.leftOffset + l.width, l.stripWidth);
  return l;
}
