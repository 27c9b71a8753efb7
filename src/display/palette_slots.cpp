/*
 * Copies whole palettes in and out of in-memory buffers chosen by letter. Save, load and exchange
 * all find their buffer through slotOf, which gives null before paletteSlotsCreate and after
 * paletteSlotsDelete, so they then return 1 and copy nothing.
 */
#include "display/palette_slots.h"

#include <cstring>

namespace {

// A letter's position here is its row in Slots::entries.
constexpr char kLetters[] = {PALETTE_SLOT_UNDO, PALETTE_SLOT_SPARE, PALETTE_SLOT_CYCLE,
                             PALETTE_SLOT_BRUSH};
constexpr int kSlotCount = sizeof kLetters;
constexpr size_t kSlotBytes = PALETTE_SIZE * sizeof(PaletteEntry);

struct Slots {
  bool created = false;
  PaletteEntry entries[kSlotCount][PALETTE_SIZE] = {};
};
Slots slots;

// The slot's entries; nullptr when there is no such slot.
PaletteEntry* slotOf(char letter) {
  if (!slots.created) return nullptr;
  // Capitals are folded first, so 'O' finds the same slot as 'o'.
  const char lower = letter >= 'A' && letter <= 'Z' ? char(letter - 'A' + 'a') : letter;
  for (int i = 0; i < kSlotCount; ++i) {
    if (kLetters[i] == lower) return slots.entries[i];
  }
  return nullptr;
}

}  // namespace

void paletteSlotsCreate(const PaletteEntry* entries) {
  slots.created = true;
  for (PaletteEntry* slot : slots.entries) std::memcpy(slot, entries, kSlotBytes);
}

// Assigning a fresh Slots clears created and also zeroes the old entries.
void paletteSlotsDelete() { slots = Slots{}; }

int paletteSlotSave(char slot, const PaletteEntry* entries) {
  PaletteEntry* kept = slotOf(slot);
  if (!kept) return 1;
  std::memmove(kept, entries, kSlotBytes);
  return 0;
}

int paletteSlotLoad(char slot, PaletteEntry* entries) {
  const PaletteEntry* kept = slotOf(slot);
  if (!kept) return 1;
  std::memmove(entries, kept, kSlotBytes);
  return 0;
}

int paletteSlotExchange(char slot, PaletteEntry* entries) {
  PaletteEntry* kept = slotOf(slot);
  if (!kept) return 1;
  // Swapped entry by entry, which needs no second palette-sized buffer.
  for (int i = 0; i < PALETTE_SIZE; ++i) {
    const PaletteEntry e = entries[i];
    entries[i] = kept[i];
    kept[i] = e;
  }
  return 0;
}
