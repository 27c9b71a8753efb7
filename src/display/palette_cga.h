// The CGA's 4-colour palette (palette hardware kind 7): colour 0 is the background,
// chosen among the 16 standard colours; colours 1-3 are one of two fixed palettes.
#pragma once

#include "display/palette.h"

// Entry 0: the background, the nearest standard colour. Entries 1-3: palette 0 (green,
// red, yellow) when the entry is that palette's colour (as the 6-bit hardware keeps it),
// else palette 1 (cyan, magenta, white). Both palettes in their bright form, the colours
// the entries name.
void cgaPaletteSetEntry(int index, PaletteEntry rgb);
