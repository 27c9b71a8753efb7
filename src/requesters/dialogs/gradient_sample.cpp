/*
 * Turns a pixel's place in a strip into a colour of a cycling range, and paints the strip from
 * those colours. gradientSampleDraw asks gradientSampleColour about each pixel and joins equal
 * neighbours in a row into one line. Positions are 16.16 fixed point: the whole part is the
 * colour, and the fraction decides how often dithering steps to the next.
 */
#include "requesters/dialogs/gradient_sample.h"

#include <algorithm>
#include <cstdint>

#include "display/colour_cycling.h"
#include "display/interface_draw.h"
#include "display/random_numbers.h"
#include "input/input_events.h"

namespace {

// The ordered-dither thresholds (0..63) of pixel (x mod 8, y mod 8) with neither video
// patterns nor halftones chosen.
constexpr uint8_t kThresholds[64] = {
    0x10, 0x20, 0x1C, 0x2C, 0x13, 0x23, 0x1F, 0x2F, 0x30, 0x00, 0x3C, 0x0C, 0x33, 0x03, 0x3F, 0x0F,
    0x18, 0x28, 0x14, 0x24, 0x1B, 0x2B, 0x17, 0x27, 0x38, 0x08, 0x34, 0x04, 0x3B, 0x0B, 0x37, 0x07,
    0x12, 0x22, 0x1E, 0x2E, 0x11, 0x21, 0x1D, 0x2D, 0x32, 0x02, 0x3E, 0x0E, 0x31, 0x01, 0x3D, 0x0D,
    0x1A, 0x2A, 0x16, 0x26, 0x19, 0x29, 0x15, 0x25, 0x3A, 0x0A, 0x36, 0x06, 0x39, 0x09, 0x35, 0x05,
};

constexpr int32_t kOne = 65536;

}  // namespace

int gradientSampleColour(const CycleRange& range, int spatter, int left, int width, int x, int y) {
  const int start = range.low;
  const int end = range.high;
  const bool dither = !(range.flags & CRF_NO_DITHER);
  const int32_t colours = end - start + 1;
  // Range 10 to 13 over 61 pixels: dithered, the step is (49 << 16) / 961 = 3341, so the last
  // pixel lies about 3.06 colours along, just on the last colour. Undithered, it is (4 << 16) / 61
  // = 4297, giving each colour about 15 pixels. The width must be at least 1, as it makes the
  // divisor.
  const int32_t e = dither ? colours * 16 - 15 : colours;
  const int32_t w = dither ? 16 * width - 15 : width;
  const int32_t step = (e << 16) / w;
  const int offset = range.flags & CRF_REVERSE ? left + width - 1 - x : x - left;
  int32_t value = start * kOne + offset * step;
  if (dither) {
    // The fraction's top six bits give 0 to 63, like the thresholds; a fraction of 0 never steps
    // up.
    if (kThresholds[(y & 7) * 8 + (x & 7)] < ((value & 0xFFFF) >> 10)) value += kOne;
  } else if (spatter > 0) {
    value += (randomBelow(spatter) - spatter / 2) * 32;
  }
  // Dither or spatter can carry a pixel past either end. The clamp needs low not above high.
  return std::clamp(value >> 16, start, end);
}

void gradientSampleDraw(const Rect& strip, const CycleRange& range, int spatter) {
  PointerOff off;
  const int right = strip.x + strip.w;
  for (int y = strip.y; y < strip.y + strip.h; ++y) {
    // Runs of one colour, each painted when the next colour differs.
    int runStart = strip.x;
    int runColour = gradientSampleColour(range, spatter, strip.x, strip.w, strip.x, y);
    // Runs one step past the strip, where -1 differs from any real colour and so flushes the row's
    // last run.
    for (int x = strip.x + 1; x <= right; ++x) {
      const int c = x < right ? gradientSampleColour(range, spatter, strip.x, strip.w, x, y) : -1;
      if (c == runColour) continue;
      drawHLine(runStart, y, x - runStart, runColour);
      runStart = x;
      runColour = c;
    }
  }
}
