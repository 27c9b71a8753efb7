// The colour hardware of the current screen format, reached through its kind's operations;
// the standard-colour references and the contrast rule on what it shows.
#include <cstring>

#include "display/palette.h"
#include "display/palette_kinds.h"
#include "display/screen_geometry.h"
#include "display/screen_state.h"
#include "platform/adapter_bios.h"
#include "raster/pixel_layout.h"

PaletteState paletteState;

namespace {

constexpr uint8_t kDccMcgaMono = 0x0B;
constexpr uint8_t kDccMcgaColour = 0x0C;

constexpr PaletteEntry kBlack = 0x000000;
constexpr PaletteEntry kWhite = 0xFFFFFF;
constexpr int kContrastMinimum = 255;

const PaletteKindOps& currentKind() { return paletteKindOps(paletteState.kind, screenState.format); }

int colourDistance(PaletteEntry a, PaletteEntry b) {
  auto diff = [](int x, int y) { return x > y ? x - y : y - x; };
  return diff(redOf(a), redOf(b)) + diff(greenOf(a), greenOf(b)) + diff(blueOf(a), blueOf(b));
}

}  // namespace

void paletteHardwareInit(int kind) {
  paletteState.kind = kind;
  paletteState.dacOfColour1 = 63;
  if (kind != PALETTE_VGA || screenState.format != FMT_MCGA_2) return;
  // The MCGA has no palette registers: its 2-colour mode shows DAC entry 15 for colour 1.
  const uint8_t dcc = videoDisplayCombination();
  if (dcc == kDccMcgaMono || dcc == kDccMcgaColour) paletteState.dacOfColour1 = 15;
}

void paletteSetEntry(int index, PaletteEntry rgb) {
  paletteState.hardwarePalette[index] = rgb;
  currentKind().setEntry(index, rgb);
}

void paletteLoad(const PaletteEntry* entries, int count) {
  const PaletteKindOps& kind = currentKind();
  if (!kind.loadBlock) {
    for (int i = 0; i < count; ++i) paletteSetEntry(i, entries[i]);
    return;
  }
  std::memmove(paletteState.hardwarePalette, entries, size_t(count) * sizeof(PaletteEntry));
  kind.loadBlock(entries, count);
}

PaletteEntry paletteSnap(int r, int g, int b) {
  auto snap = [](int c) { return PaletteEntry(c < 4 ? 0 : (c | 3) & 0xFF); };
  return snap(r) << 16 | snap(g) << 8 | snap(b);
}

uint8_t egaValue(PaletteEntry rgb) {
  auto bit = [](uint8_t component, int from, int to) { return ((component >> from) & 1) << to; };
  return uint8_t(bit(blueOf(rgb), 7, 0) | bit(greenOf(rgb), 7, 1) | bit(redOf(rgb), 7, 2) |
                 bit(blueOf(rgb), 6, 3) | bit(greenOf(rgb), 6, 4) | bit(redOf(rgb), 6, 5));
}

int nearestEntry(PaletteEntry rgb, const PaletteEntry* entries, int count) {
  int best = 0;
  int bestDistance = colourDistance(rgb, entries[0]);
  for (int i = 1; i < count; ++i) {
    const int d = colourDistance(rgb, entries[i]);
    if (d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

int nearestStandardColour(PaletteEntry rgb) { return nearestEntry(rgb, standardColours, STANDARD_COLOUR_COUNT); }

// Colours 0-7 are EGA values 0-7, the bright ones 56-63 (the intensity bits).
uint8_t standardEgaValue(PaletteEntry rgb) {
  const int i = nearestStandardColour(rgb);
  return uint8_t(i < 8 ? i : i + 48);
}

void paletteKeepContrast(PaletteEntry* entries, int colourCount) {
  const PaletteEntry first = entries[0];
  PaletteEntry& last = entries[colourCount - 1];
  if (colourDistance(first, last) >= kContrastMinimum) return;
  // The distances to black and to white add up to 765: the farther is at least 383 away.
  last = colourDistance(first, kWhite) > colourDistance(first, kBlack) ? kWhite : kBlack;
}

void paletteShow(const PaletteEntry* entries) {
  const int count = pixelLayout.colourCount;
  PaletteEntry shown[PALETTE_SIZE];
  std::memcpy(shown, entries, size_t(count) * sizeof(PaletteEntry));
  paletteKeepContrast(shown, count);
  paletteLoad(shown, count);
}
