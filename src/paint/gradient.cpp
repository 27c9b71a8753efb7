/*
 * Computes the colour bytes for part of a span. gradientColours passes the shaped kinds on to
 * shapedColours and works out the other three itself: ridgeValue or boxValue gives a 16.16 value
 * for each pixel, and ditherColour turns it into a colour inside the range. Steps, range and
 * dither flag come from the shared fillFrame, so fillSetup must run before the spans of a figure;
 * the threshold table and spatter are looked up again for each pixel.
 */
#include "paint/gradient.h"

#include <algorithm>

#include "display/cycle_ranges.h"
#include "display/gradient_settings.h"
#include "display/random_numbers.h"
#include "page/page_document.h"
#include "paint/colour_range.h"
#include "paint/fill_type.h"
#include "paint/gradient_profile.h"
#include "raster/pixel_layout.h"

FillFrame fillFrame;

namespace {

using Table = uint8_t[64];

constexpr Table kVideoLow = {
    0x00, 0x02, 0x3D, 0x3F, 0x04, 0x06, 0x39, 0x3B, 0x20, 0x22, 0x14, 0x16, 0x24, 0x26, 0x10, 0x12,
    0x0C, 0x0E, 0x34, 0x36, 0x08, 0x0A, 0x30, 0x32, 0x2C, 0x2E, 0x18, 0x1A, 0x28, 0x2A, 0x1C, 0x1E,
    0x05, 0x07, 0x38, 0x3A, 0x01, 0x03, 0x3C, 0x3E, 0x25, 0x27, 0x11, 0x13, 0x21, 0x23, 0x15, 0x17,
    0x09, 0x0B, 0x31, 0x33, 0x0D, 0x0F, 0x35, 0x37, 0x29, 0x2B, 0x1D, 0x1F, 0x2D, 0x2F, 0x19, 0x1B};
// Read as 4 rows of 16.
constexpr Table kVideoTall = {
    0x00, 0x20, 0x00, 0x20, 0x10, 0x30, 0x10, 0x30, 0x04, 0x24, 0x04, 0x24, 0x14, 0x34, 0x14, 0x34,
    0x18, 0x38, 0x18, 0x38, 0x08, 0x28, 0x08, 0x28, 0x1C, 0x3C, 0x1C, 0x3C, 0x0C, 0x2C, 0x0C, 0x2C,
    0x04, 0x24, 0x04, 0x24, 0x14, 0x34, 0x14, 0x34, 0x00, 0x20, 0x00, 0x20, 0x10, 0x30, 0x10, 0x30,
    0x1C, 0x3C, 0x1C, 0x3C, 0x0C, 0x2C, 0x0C, 0x2C, 0x18, 0x38, 0x18, 0x38, 0x08, 0x28, 0x08, 0x28};
constexpr Table kHalftone = {
    0x04, 0x1C, 0x0C, 0x08, 0x07, 0x1F, 0x0F, 0x0B, 0x24, 0x2C, 0x10, 0x00, 0x27, 0x2F, 0x13, 0x03,
    0x30, 0x34, 0x3C, 0x14, 0x33, 0x37, 0x3F, 0x17, 0x28, 0x38, 0x20, 0x18, 0x2B, 0x3B, 0x23, 0x1B,
    0x0D, 0x09, 0x06, 0x1E, 0x0E, 0x0A, 0x05, 0x1D, 0x11, 0x01, 0x26, 0x2E, 0x12, 0x02, 0x25, 0x2D,
    0x3D, 0x15, 0x32, 0x36, 0x3E, 0x16, 0x31, 0x35, 0x21, 0x19, 0x2A, 0x3A, 0x22, 0x1A, 0x29, 0x39};
constexpr Table kOrdered = {
    0x10, 0x20, 0x1C, 0x2C, 0x13, 0x23, 0x1F, 0x2F, 0x30, 0x00, 0x3C, 0x0C, 0x33, 0x03, 0x3F, 0x0F,
    0x18, 0x28, 0x14, 0x24, 0x1B, 0x2B, 0x17, 0x27, 0x38, 0x08, 0x34, 0x04, 0x3B, 0x0B, 0x37, 0x07,
    0x12, 0x22, 0x1E, 0x2E, 0x11, 0x21, 0x1D, 0x2D, 0x32, 0x02, 0x3E, 0x0E, 0x31, 0x01, 0x3D, 0x0D,
    0x1A, 0x2A, 0x16, 0x26, 0x19, 0x29, 0x15, 0x25, 0x3A, 0x0A, 0x36, 0x06, 0x39, 0x09, 0x35, 0x05};

// Without dithering n colours over w pixels: the step rounds up, so that every band
// starts at its exact pixel and the bands come out of equal width (a step cut short
// would widen the first band and narrow the last).
int32_t bandStep(int n, int w) { return int32_t(((int64_t(n) << 16) + w - 1) / w); }

// A colour value at pixel x of a ridge: across the span s..e.
int32_t ridgeValue(const FillFrame& f, int s, int e, int x) {
  const int range = f.end - f.start;
  const int32_t step = f.dither ? int32_t((int64_t(range * 16 + 1) << 16) / ((e - s) * 16 + 1))
                                : bandStep(range + 1, e - s + 1);
  if (!f.backwards) return f.start * 65536 + (x - s) * step;
  // Undithered, the count starts one colour above the range and the clamp in ditherColour brings
  // pixel s back: colours 0..2 over 9 pixels begin at 3.0, shown as 2, and pixel 3 is the first to
  // give 1.
  const int top = f.dither ? f.end : f.end + 1;
  return top * 65536 - (x - s) * step;
}

int32_t boxValue(const FillFrame& f, int kind, int x, int y) {
  const int32_t base = f.start * 65536;
  if (kind == FILL_VERTICAL) return base + (f.backwards ? f.bottom - y : y - f.box.y) * f.stepY;
  return base + (f.backwards ? f.right - x : x - f.box.x) * f.stepX;
}

}  // namespace

void fillSetup(const Rect& r) {
  FillFrame& f = fillFrame;
  f.box = r;
  f.box.w = std::max<int16_t>(f.box.w, 1);
  f.box.h = std::max<int16_t>(f.box.h, 1);
  f.right = f.box.x + f.box.w - 1;
  f.bottom = f.box.y + f.box.h - 1;
  f.centreX = (2 * f.box.x + f.box.w - 1) / 2;
  f.centreY = (2 * f.box.y + f.box.h - 1) / 2;
  const ColourRange range = currentColourRange();
  f.start = range.start;
  // std::clamp in ditherColour needs end no lower than start; a reversed range shrinks to its
  // start colour.
  f.end = std::max(range.start, range.end);
  f.backwards = range.direction < 0;
  f.dither = !cycleSelectRange().noDither;
  const int n = f.end - f.start + 1;
  // 16n - 15 is 16(n - 1) + 1, which keeps the divisor at 1 or more: 4 colours over 4 pixels give
  // 49 / 49, one whole colour per pixel, with the last colour on the last pixel.
  const int e = f.dither ? n * 16 - 15 : n;
  const int w = f.dither ? 16 * f.box.w - 15 : f.box.w;
  const int h = f.dither ? 16 * f.box.h - 15 : f.box.h;
  // Three undithered colours over 9 pixels give a step of 21846, so pixel 3 reaches 65538 and the
  // second colour; a step of 21845 would leave it at 65535, still in the first.
  f.stepX = f.dither ? int32_t((int64_t(e) << 16) / w) : bandStep(e, w);
  f.stepY = f.dither ? int32_t((int64_t(e) << 16) / h) : bandStep(e, h);
}

int ditherThreshold(int x, int y) {
  if (fillSettings.videoPatterns) {
    if (picture.pictureHeight >= 300) return kVideoTall[(y & 6) * 8 + (x & 15)];
    return kVideoLow[(y & 6) * 8 + (x & 7)];
  }
  const Table& t = fillSettings.halftones ? kHalftone : kOrdered;
  return t[(y & 7) * 8 + (x & 7)];
}

int ditherColour(int32_t value, int x, int y) {
  const FillFrame& f = fillFrame;
  const int s = gradientSettings.spatter;
  if (f.dither) {
    // The top six bits of the fraction, 0..63, meet the threshold: 2.5 gives 32, so pixels with
    // thresholds 0..31 take 3 and the rest 2, while a whole value is never raised.
    if (ditherThreshold(x, y) < ((value & 0xFFFF) >> 10)) value += 0x10000;
  } else if (s > 0) {
    value += (randomBelow(s) - s / 2) * 32;
  }
  return std::clamp<int32_t>(value >> 16, f.start, f.end);
}

bool gradientColours(int kind, int x1, int x2, int from, int y, int n, uint8_t* out) {
  if (shapedKind(kind)) return shapedColours(from, y, n, out);
  if (kind != FILL_VERTICAL && kind != FILL_HORIZONTAL && kind != FILL_RIDGES) return false;
  const FillFrame& f = fillFrame;
  for (int i = 0; i < n; ++i) {
    const int x = from + i;
    // Ridges are measured over the full span x1..x2, not from the first pixel asked for, so a part
    // of a span gets the same values as the whole would.
    const int32_t v = kind == FILL_RIDGES ? ridgeValue(f, x1, x2, x) : boxValue(f, kind, x, y);
    out[i] = uint8_t(ditherColour(v, x, y));
  }
  return true;
}
