// Palette entries and colour-cycling ranges, the colour hardware behind them, and the
// default palettes and ranges of every colour count.
//
// The picture's own palette is the document's (picture.palette, page/page_document.h),
// attached here at start-up; this room keeps what was last loaded into the hardware and
// the cycling ranges. Whole-palette changes are palette_commands.h, the kept-aside palettes
// palette_slots.h, cycling colour_cycling.h and cycle_ranges.h.
#pragma once

#include <cstdint>

// 0x00RRGGBB, 8 bits per component.
using PaletteEntry = uint32_t;

constexpr uint8_t redOf(PaletteEntry c) { return uint8_t(c >> 16); }
constexpr uint8_t greenOf(PaletteEntry c) { return uint8_t(c >> 8); }
constexpr uint8_t blueOf(PaletteEntry c) { return uint8_t(c); }

inline constexpr int PALETTE_SIZE = 256;
inline constexpr int CYCLE_RANGE_COUNT = 16;
inline constexpr int STANDARD_COLOUR_COUNT = 16;

// One cycling range; in use when low != high. Fields little-endian in memory, in this order.
struct CycleRange {
  int16_t phase = 0;  // cycling accumulator
  int16_t rate = 0;   // 0 = never steps
  int16_t flags = 0;  // bit 1: reverse direction; bit 2: Cycle mode does not dither
  uint8_t low = 0;
  uint8_t high = 0;
};

// Palette hardware kinds: bits 13-15 of a screen format's flag word.
enum : int {
  PALETTE_NONE = 0,
  PALETTE_AMSTRAD = 3,  // nothing is loaded
  PALETTE_VGA = 4,      // the DAC, 6 bits a component
  PALETTE_EGA_64 = 5,   // palette registers, any of the 64 EGA colours
  PALETTE_EGA_16 = 6,   // palette registers, the 16 standard colours only (200 lines, Tandy)
  PALETTE_CGA = 7,      // background and palette selection (palette_cga.h)
};

struct PaletteState {
  int kind = PALETTE_NONE;
  uint8_t dacOfColour1 = 63;  // 2 colours on the DAC: 63, or 15 on an MCGA
  // The document's palette (picture.palette), which paletteApply changes (paletteAttach).
  PaletteEntry* palette = nullptr;
  PaletteEntry hardwarePalette[PALETTE_SIZE] = {};  // as last loaded, in entry form
  CycleRange cycleRanges[CYCLE_RANGE_COUNT] = {};
  // The ranges before the last palette operation, kept beside slot 'o' for palette undo.
  CycleRange savedRanges[CYCLE_RANGE_COUNT] = {};
  uint16_t currentRange = 0;  // the range the Cycle mode and the palette requester use
};

extern PaletteState paletteState;

// The nearest-colour reference of the 16-colour hardware and the default 16-colour palette.
inline constexpr PaletteEntry standardColours[STANDARD_COLOUR_COUNT] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// The screen format just set up (screenState.format) shows its colours through `kind`.
void paletteHardwareInit(int kind);

// Loads entries 0..count-1 into the hardware and records them in hardwarePalette.
void paletteLoad(const PaletteEntry* entries, int count);
// One entry into the hardware and into hardwarePalette.
void paletteSetEntry(int index, PaletteEntry rgb);

// What the 6-bit hardware shows for a requested colour: components below 4 become 0, the
// others get their two low bits set.
PaletteEntry paletteSnap(int r, int g, int b);

// The 6-bit EGA value of an entry: bits 0-2 the blue, green and red top bits, bits 3-5
// their second bits.
uint8_t egaValue(PaletteEntry rgb);
// Index of the entry of `entries` nearest to a colour: the smallest sum of component
// differences, the lowest index on ties.
int nearestEntry(PaletteEntry rgb, const PaletteEntry* entries, int count);
// Index of the nearest standard colour, and that colour's EGA value.
int nearestStandardColour(PaletteEntry rgb);
uint8_t standardEgaValue(PaletteEntry rgb);

// Default palette and cycling ranges of a colour count (2, 4, 16 or 256); entries beyond
// the count keep what they held.
void paletteDefaultEntries(PaletteEntry* out, int colourCount);
void cycleRangesDefault(CycleRange* out, int colourCount);

// The first and the last colour draw the menus and requesters, so they are kept apart: a
// last colour too near the first (component differences summing to less than 255) becomes
// white or black, whichever is farther from the first. The first, the background of most
// pictures, is never changed.
void paletteKeepContrast(PaletteEntry* entries, int colourCount);
// The picture's colours (pixelLayout.colourCount of them) into the hardware, the contrast
// rule applied to what is loaded only: the entries themselves, and so every file saved from
// them, keep the picture's own colours.
void paletteShow(const PaletteEntry* entries);

// Default palette of the current colour count into `palette` and the hardware, default
// ranges through cycleRangesSet; a 16-colour DAC format first gets identity attribute
// registers so that colour i shows DAC entry i.
void paletteInstallDefault(PaletteEntry* palette);
