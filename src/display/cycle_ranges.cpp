/*
 * Normalises and stores the picture's cycling ranges, and picks the one that painting works with.
 * cycleRangesSet leaves low <= high in every stored range, so low == high is the mark of an unused
 * one that cycleSelectRange passes over.
 */
#include "display/cycle_ranges.h"

#include <algorithm>
#include <utility>

#include "display/colour_cycling.h"
#include "display/palette_commands.h"
#include "raster/pixel_layout.h"
#include "raster/raster_remap.h"

namespace {

bool inUse(const CycleRange& r) { return r.low != r.high; }

CycleSelection selectionOf(const CycleRange& r) {
  return {r.low, r.high, int8_t(r.flags & CRF_REVERSE ? -1 : 1), (r.flags & CRF_NO_DITHER) != 0};
}

}  // namespace

void cycleRangesSet(const CycleRange* ranges) {
  // The timer tick reads and writes these ranges, so it is held off until the function returns,
  // after the tables and the hook are done.
  CycleSuspended suspended;
  const uint8_t last = uint8_t(pixelLayout.colourCount - 1);
  CycleBounds bounds[CYCLE_RANGE_COUNT];
  for (int i = 0; i < CYCLE_RANGE_COUNT; ++i) {
    CycleRange r = ranges[i];
    // Clamping can retire a range: with 16 colours, 20..31 becomes 15..15, which inUse rejects.
    r.low = std::min(r.low, last);
    r.high = std::min(r.high, last);
    if (r.low > r.high) std::swap(r.low, r.high);
    paletteState.cycleRanges[i] = r;
    bounds[i] = CycleBounds{r.low, r.high};
  }
  cycleRemapTables(bounds, CYCLE_RANGE_COUNT);
  if (paletteHooks.rangesChanged) paletteHooks.rangesChanged();
}

CycleSelection cycleSelectRange() {
  const CycleRange* ranges = paletteState.cycleRanges;
  const int current = paletteState.currentRange;
  if (current < CYCLE_RANGE_COUNT && inUse(ranges[current])) return selectionOf(ranges[current]);
  if (inUse(ranges[0])) return selectionOf(ranges[0]);
  return {0, uint8_t(pixelLayout.colourCount - 1), 1, false};
}

CycleSelection cycleSetRange(int range) {
  paletteState.currentRange = uint16_t(std::clamp(range, 0, CYCLE_RANGE_COUNT - 1));
  return cycleSelectRange();
}
