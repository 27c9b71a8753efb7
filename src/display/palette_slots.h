// Palettes kept aside, each under a slot letter: 'o' the palette before the last palette
// operation (palette undo), 's' the spare page's, 'c' the colours in force when cycling
// started, 'b' the custom brush's. The slots live in memory for the life of a screen
// format, so nothing is written beside the user's files; each holds all 256 entries.
//
// The spare page keeps its palette under 's' whatever drive its pixels are on, so that it
// never shares a slot with the undo, cycling or brush palettes.
#pragma once

#include "display/palette.h"

enum : char {
  PALETTE_SLOT_UNDO = 'o',
  PALETTE_SLOT_SPARE = 's',
  PALETTE_SLOT_CYCLE = 'c',
  PALETTE_SLOT_BRUSH = 'b',
};

// Creates the four slots, each holding `entries`.
void paletteSlotsCreate(const PaletteEntry* entries);
// Drops them all: every later load fails until they are created again.
void paletteSlotsDelete();

// Results: 0 success, 1 failure (a letter that names no slot, or the slots not created);
// on failure the slot and `entries` are left as they were.
int paletteSlotSave(char slot, const PaletteEntry* entries);
int paletteSlotLoad(char slot, PaletteEntry* entries);
// The slot's palette and `entries` change places.
int paletteSlotExchange(char slot, PaletteEntry* entries);
