// What the palette requester works on while it is open: a copy of the picture's palette
// and ranges that every operation edits, the copy taken at opening (for Cancel) and the one
// before the last operation (for uNDo), and the choices it remembers between openings.
// The operations here change only the copies; the requester shows and installs them.
#pragma once

#include <cstdint>

#include "display/palette.h"
#include "raster/rect.h"

struct PaletteWork {
  PaletteEntry palette[PALETTE_SIZE];
  CycleRange ranges[CYCLE_RANGE_COUNT];
};

struct PaletteEdit {
  PaletteWork work;
  PaletteWork entry;  // at opening
  PaletteWork undo;   // before the last operation
  PaletteEntry entryHardware[PALETTE_SIZE];  // what the hardware showed at opening
  int colourCount;
  int current;  // the colour being edited
  int range;    // 0..15, the range being edited
  int spatter;  // the spatter slider, 0..64
  // Kept between openings.
  bool hsv;
  bool placed;  // false until the requester was first closed: centred
  Point position;
};

extern PaletteEdit paletteEdit;

// The picture's palette and ranges become the working, entry and undo copies.
void editBegin(PaletteEdit& e, const PaletteEntry* palette, const CycleRange* ranges,
               int colourCount);
bool editChanged(const PaletteEdit& e);
// Before each operation.
void editRemember(PaletteEdit& e);
// The working and the undo copies change places.
void editUndo(PaletteEdit& e);

// Colour `to` takes colour `from`'s value.
void copyColour(PaletteWork& w, int from, int to);
void swapColours(PaletteWork& w, int a, int b);
// The range becomes a..b in ascending order.
void buildRange(PaletteWork& w, int range, int a, int b);
// The range's colours onto those from `to` on, or exchanged with them; clipped at the
// last colour. An overlap is resolved as by a copy through a buffer.
void copyRangeColours(PaletteWork& w, int range, int to, int colourCount);
void swapRangeColours(PaletteWork& w, int range, int to, int colourCount);
