// One-plane masks of the pixels of a colour, a colour set or a range. A colour set is 32
// bytes, colour c at bit bitOf[c & 7] of byte c >> 3. The mask raster receives one row per
// row of r: one bit per pixel in the 1-bit layouts; r's own packed layout (each pixel all
// ones or zeros) in the 2- and 4-bit layouts; in the 8-bit layout mask form (one bit per
// pixel) for the page and the packed layout for other rasters.
#pragma once

#include <cstdint>

#include "raster/raster.h"

// The raster whose 8-bit masks come in mask form (the picture document sets it).
extern const Raster* maskFormPage;

void rasterMaskOfColours(Raster& r, Raster& mask, const uint8_t* set);
void rasterMaskOfColour(Raster& r, Raster& mask, int c, bool equal, bool maskForm);
void rasterMaskOfRange(Raster& r, Raster& mask, int lo, int hi);

inline bool colourSetHas(const uint8_t* set, int c) { return (set[c >> 3] & (0x80 >> (c & 7))) != 0; }
inline void colourSetAdd(uint8_t* set, int c) { set[c >> 3] = uint8_t(set[c >> 3] | (0x80 >> (c & 7))); }
