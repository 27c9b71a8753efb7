/*
 * Keeps the state of a palette edit and carries out the operations on its colours and ranges. Of
 * the three copies, work takes the changes, entry is what editChanged compares with, and undo is
 * the last remembered state. editBegin sets all three; editRemember must come before a change that
 * editUndo is to take back.
 */
#include "requesters/dialogs/palette_edit.h"

#include <algorithm>
#include <cstring>
#include <utility>

PaletteEdit paletteEdit;

namespace {

// The range's first colour and the number of colours moved to `to`, clipped.
struct Block {
  int from;
  int count;
};

Block blockOf(const PaletteWork& w, int range, int to, int colourCount) {
  const CycleRange& r = w.ranges[range];
  const int length = r.high - r.low + 1;
  // Ten colours moved to 28 of 32 are cut to 4; a target beyond the last colour gives 0.
  return Block{r.low, std::clamp(std::min(length, colourCount - to), 0, length)};
}

void moveColours(PaletteEntry* to, const PaletteEntry* from, int count) {
  // The two blocks may overlap within one palette, hence memmove.
  std::memmove(to, from, size_t(count) * sizeof(PaletteEntry));
}

}  // namespace

void editBegin(PaletteEdit& e, const PaletteEntry* palette, const CycleRange* ranges,
               int colourCount) {
  moveColours(e.work.palette, palette, PALETTE_SIZE);
  std::copy(ranges, ranges + CYCLE_RANGE_COUNT, e.work.ranges);
  e.entry = e.work;
  e.undo = e.work;
  e.colourCount = colourCount;
}

bool editChanged(const PaletteEdit& e) {
  return std::memcmp(&e.work, &e.entry, sizeof(PaletteWork)) != 0;
}

void editRemember(PaletteEdit& e) { e.undo = e.work; }

// Swapping instead of copying makes a second undo restore the undone change.
void editUndo(PaletteEdit& e) { std::swap(e.work, e.undo); }

void copyColour(PaletteWork& w, int from, int to) { w.palette[to] = w.palette[from]; }

void swapColours(PaletteWork& w, int a, int b) { std::swap(w.palette[a], w.palette[b]); }

void buildRange(PaletteWork& w, int range, int a, int b) {
  CycleRange& r = w.ranges[range];
  // The two colours may come in either order; low never ends up above high.
  r.low = uint8_t(std::min(a, b));
  r.high = uint8_t(std::max(a, b));
}

void copyRangeColours(PaletteWork& w, int range, int to, int colourCount) {
  const Block b = blockOf(w, range, to, colourCount);
  moveColours(&w.palette[to], &w.palette[b.from], b.count);
}

void swapRangeColours(PaletteWork& w, int range, int to, int colourCount) {
  const Block b = blockOf(w, range, to, colourCount);
  PaletteEntry kept[PALETTE_SIZE];
  // The range's colours are set aside first, as the next move overwrites them.
  moveColours(kept, &w.palette[b.from], b.count);
  moveColours(&w.palette[b.from], &w.palette[to], b.count);
  moveColours(&w.palette[to], kept, b.count);
}
