/*
 * Each palette change here ends in paletteApply, which shows the entries, stores them in the
 * document's palette and then calls the hook. Undo is an exchange: paletteRemember keeps the
 * present palette in a slot and the ranges in paletteState, and paletteUndo trades both with those
 * in force. paletteAttach has to come first, since the rest work through paletteState.palette.
 */
#include "display/palette_commands.h"

#include <cstring>

#include "display/colour_cycling.h"
#include "display/cycle_ranges.h"
#include "display/palette_slots.h"
#include "platform/alerts.h"

PaletteHooks paletteHooks;

namespace {

constexpr size_t kPaletteBytes = PALETTE_SIZE * sizeof(PaletteEntry);
constexpr size_t kRangeBytes = CYCLE_RANGE_COUNT * sizeof(CycleRange);

void copyPalette(PaletteEntry* to, const PaletteEntry* from) { std::memmove(to, from, kPaletteBytes); }

}  // namespace

void paletteAttach(PaletteEntry* documentPalette) { paletteState.palette = documentPalette; }

void paletteApply(const PaletteEntry* entries) {
  CycleSuspended suspended;
  paletteShow(entries);
  copyPalette(paletteState.palette, entries);
  // Called last, so that the hook finds the new entries already in the document's palette.
  if (paletteHooks.coloursChanged) paletteHooks.coloursChanged();
}

void paletteRemember() {
  paletteSlotSave(PALETTE_SLOT_UNDO, paletteState.palette);
  std::memcpy(paletteState.savedRanges, paletteState.cycleRanges, kRangeBytes);
}

void paletteUndo() {
  CycleSuspended suspended;
  PaletteEntry entries[PALETTE_SIZE];
  copyPalette(entries, paletteState.palette);
  // The slot takes the present palette and entries the kept one; a failure returns before the
  // ranges are touched.
  if (paletteSlotExchange(PALETTE_SLOT_UNDO, entries) != 0) return;
  CycleRange ranges[CYCLE_RANGE_COUNT];
  std::memcpy(ranges, paletteState.savedRanges, kRangeBytes);
  std::memcpy(paletteState.savedRanges, paletteState.cycleRanges, kRangeBytes);
  cycleRangesSet(ranges);
  paletteApply(entries);
}

void paletteFromBrush() {
  const CycleRange* brushRanges = paletteHooks.customBrushRanges ? paletteHooks.customBrushRanges() : nullptr;
  if (!brushRanges) {
    alert("Must have custom brush.", "");
    return;
  }
  CycleSuspended suspended;
  PaletteEntry entries[PALETTE_SIZE];
  // Loaded before paletteRemember, so a failed load leaves the undo palette and ranges as they
  // were.
  if (paletteSlotLoad(PALETTE_SLOT_BRUSH, entries) != 0) return;
  CycleRange ranges[CYCLE_RANGE_COUNT];
  std::memcpy(ranges, brushRanges, kRangeBytes);
  paletteRemember();
  cycleRangesSet(ranges);
  paletteApply(entries);
}
