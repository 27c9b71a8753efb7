#include "paint/colour_range.h"

#include "display/palette.h"
#include "raster/pixel_layout.h"

namespace {

constexpr int16_t kReverse = 0x02;

bool inUse(const CycleRange& r) { return r.low != r.high; }

}  // namespace

ColourRange currentColourRange() {
  const PaletteState& p = paletteState;
  const int top = pixelLayout.colourCount - 1;
  const CycleRange* chosen = nullptr;
  if (p.currentRange < CYCLE_RANGE_COUNT && inUse(p.cycleRanges[p.currentRange])) {
    chosen = &p.cycleRanges[p.currentRange];
  } else if (inUse(p.cycleRanges[0])) {
    chosen = &p.cycleRanges[0];
  }
  if (!chosen) return ColourRange{0, uint8_t(top), 1, false};
  ColourRange r;
  r.start = uint8_t(chosen->low < top ? chosen->low : top);
  r.end = uint8_t(chosen->high < top ? chosen->high : top);
  r.direction = int8_t((chosen->flags & kReverse) ? -1 : 1);
  r.exists = true;
  return r;
}

uint16_t rangeStep(uint16_t c, const ColourRange& r) {
  if (r.direction > 0) return c >= r.start && c < r.end ? uint16_t(c + 1) : r.start;
  return c > r.start && c <= r.end ? uint16_t(c - 1) : r.end;
}
