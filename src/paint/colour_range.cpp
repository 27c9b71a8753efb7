/*
 * Turns the palette panel's selection into a range clamped to the present palette, and steps
 * colours through it: rangeStep wraps, while the tables stop at the ends.
 */
#include "paint/colour_range.h"

#include "display/cycle_ranges.h"
#include "display/palette.h"
#include "raster/pixel_layout.h"

namespace {

bool inUse(const CycleRange& r) { return r.low != r.high; }

}  // namespace

ColourRange currentColourRange() {
  const PaletteState& p = paletteState;
  const CycleSelection s = cycleSelectRange();
  const bool current = p.currentRange < CYCLE_RANGE_COUNT && inUse(p.cycleRanges[p.currentRange]);
  const int top = pixelLayout.colourCount - 1;
  const auto clamp = [top](uint8_t c) { return uint8_t(c < top ? c : top); };
  return ColourRange{clamp(s.low), clamp(s.high), s.direction, current || inUse(p.cycleRanges[0])};
}

// With range 4..7 forwards, 5 gives 6, while 7 and the outside colour 2 both give 4; backwards, 4
// and 2 both give 7.
uint16_t rangeStep(uint16_t c, const ColourRange& r) {
  if (r.direction > 0) return c >= r.start && c < r.end ? uint16_t(c + 1) : r.start;
  return c > r.start && c <= r.end ? uint16_t(c - 1) : r.end;
}

void rangeTablesBuild(const ColourRange& r, RangeTables& t) {
  for (int c = 0; c < 256; ++c) {
    t.up[c] = uint8_t(c >= r.start && c < r.end ? c + 1 : c);
    t.down[c] = uint8_t(c > r.start && c <= r.end ? c - 1 : c);
  }
}
