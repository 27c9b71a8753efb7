// Changing the picture's palette as a whole: the commit every palette change ends in, and
// the Palette menu's dEFAULt, rESTORe and fROm bRUSh.
#pragma once

#include "display/palette.h"

// What a palette change reaches in the rooms above, filled in by them.
struct PaletteHooks {
  // The palette changed: the interface colours and the painting modes' nearest-colour cache.
  void (*coloursChanged)() = nullptr;
  // The ranges changed: the palette requester.
  void (*rangesChanged)() = nullptr;
  // The ranges picked up with the custom brush; nullptr when there is no custom brush.
  const CycleRange* (*customBrushRanges)() = nullptr;
};
extern PaletteHooks paletteHooks;

// The document's palette, whose entries paletteApply replaces; set once at start-up.
void paletteAttach(PaletteEntry* documentPalette);

// The 256 entries become the picture's palette: into the hardware (the contrast rule
// applied to what is shown only, paletteShow), then into the document's palette; cycling
// is suspended meanwhile.
void paletteApply(const PaletteEntry* entries);
// Keeps the palette and the ranges for palette undo: the palette in slot 'o', the ranges
// in paletteState.savedRanges.
void paletteRemember();

// The default palette and ranges of the colour count, after keeping the present ones.
void paletteDefault();
// The palette and slot 'o', and the ranges and the saved ones, change places: a second
// undo redoes. Nothing changes when slot 'o' cannot be read.
void paletteUndo();
// The custom brush's palette (slot 'b') and ranges, after keeping the present ones; the
// alert "Must have custom brush." without one.
void paletteFromBrush();
