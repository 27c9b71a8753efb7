// The palette hardware kinds as tables of operations: how a kind loads entries, and, while
// colours cycle, what it keeps of an entry and how the timer tick puts rotated entries back.
// A kind of its own (the CGA's selection, the Tandy's registers) is one more record here.
#pragma once

#include <cstdint>

#include "display/palette.h"

struct PaletteKindOps {
  // One entry into the hardware.
  void (*setEntry)(int index, PaletteEntry rgb) = nullptr;
  // Entries 0..count-1 in one go; null: entry by entry through setEntry.
  void (*loadBlock)(const PaletteEntry* entries, int count) = nullptr;
  // The hardware's own value of an entry, as cycling rotates it; null: the kind cannot
  // cycle.
  uint32_t (*cycleForm)(PaletteEntry rgb) = nullptr;
  // Inside the timer interrupt: the values of entries lowest..highest back into the
  // hardware, through its ports only (no BIOS calls, no allocation).
  void (*cycleReload)(const uint32_t* forms, int lowest, int highest) = nullptr;
};

// The operations of `kind` (PALETTE_*) in the internal screen format `format`.
const PaletteKindOps& paletteKindOps(int kind, int format);
