// The colour hardware: the VGA DAC through its ports, the EGA palette registers through
// the video BIOS.
#include <cstring>

#include "display/palette.h"
#include "display/palette_cga.h"
#include "display/screen_geometry.h"
#include "display/screen_state.h"
#include "platform/adapter_bios.h"
#include "platform/machine_link.h"
#include "platform/video_bios.h"

PaletteState paletteState;

namespace {

constexpr uint16_t kPortDacWriteIndex = 0x3C8;
constexpr uint16_t kPortDacData = 0x3C9;
constexpr uint16_t kPortInputStatus = 0x3DA;
constexpr uint8_t kStatusVerticalRetrace = 0x08;
constexpr int kOverscanIndex = 255;

constexpr uint8_t kDccMcgaMono = 0x0B;
constexpr uint8_t kDccMcgaColour = 0x0C;

constexpr uint8_t red(PaletteEntry c) { return uint8_t(c >> 16); }
constexpr uint8_t green(PaletteEntry c) { return uint8_t(c >> 8); }
constexpr uint8_t blue(PaletteEntry c) { return uint8_t(c); }

void waitForRetrace() {
  while (!(portIn(kPortInputStatus) & kStatusVerticalRetrace)) {
  }
}

// The DAC takes the top 6 bits of each component.
void dacWrite(PaletteEntry rgb) {
  portOut(kPortDacData, red(rgb) >> 2);
  portOut(kPortDacData, green(rgb) >> 2);
  portOut(kPortDacData, blue(rgb) >> 2);
}

void dacSetEntry(int index, PaletteEntry rgb) {
  if (screenState.format == FMT_MCGA_2 && index == 1) index = paletteState.dacOfColour1;
  const bool wasEnabled = interruptsDisable();
  portOut(kPortDacWriteIndex, uint8_t(index));
  dacWrite(rgb);
  interruptsRestore(wasEnabled);
}

void egaSetEntry(int index, uint8_t value) {
  if (index == kOverscanIndex) {
    videoSetOverscan(value);
  } else {
    videoSetPaletteRegister(uint8_t(index), value);
  }
}

int colourDistance(PaletteEntry a, PaletteEntry b) {
  auto diff = [](int x, int y) { return x > y ? x - y : y - x; };
  return diff(red(a), red(b)) + diff(green(a), green(b)) + diff(blue(a), blue(b));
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
  switch (paletteState.kind) {
    case PALETTE_VGA: dacSetEntry(index, rgb); break;
    case PALETTE_EGA_64: egaSetEntry(index, egaValue(rgb)); break;
    case PALETTE_EGA_16: egaSetEntry(index, standardEgaValue(rgb)); break;
    case PALETTE_CGA: cgaPaletteSetEntry(index, rgb); break;
    default: break;
  }
}

void paletteLoad(const PaletteEntry* entries, int count) {
  if (paletteState.kind != PALETTE_VGA || screenState.format == FMT_MCGA_2) {
    for (int i = 0; i < count; ++i) paletteSetEntry(i, entries[i]);
    return;
  }
  std::memcpy(paletteState.hardwarePalette, entries, size_t(count) * sizeof(PaletteEntry));
  waitForRetrace();
  portOut(kPortDacWriteIndex, 0);
  for (int i = 0; i < count; ++i) dacWrite(entries[i]);
}

PaletteEntry paletteSnap(int r, int g, int b) {
  auto snap = [](int c) { return PaletteEntry(c < 4 ? 0 : (c | 3) & 0xFF); };
  return snap(r) << 16 | snap(g) << 8 | snap(b);
}

uint8_t egaValue(PaletteEntry rgb) {
  auto bit = [](uint8_t component, int from, int to) { return ((component >> from) & 1) << to; };
  return uint8_t(bit(blue(rgb), 7, 0) | bit(green(rgb), 7, 1) | bit(red(rgb), 7, 2) |
                 bit(blue(rgb), 6, 3) | bit(green(rgb), 6, 4) | bit(red(rgb), 6, 5));
}

int nearestStandardColour(PaletteEntry rgb) {
  int best = 0;
  int bestDistance = colourDistance(rgb, standardColours[0]);
  for (int i = 1; i < STANDARD_COLOUR_COUNT; ++i) {
    const int d = colourDistance(rgb, standardColours[i]);
    if (d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

// Colours 0-7 are EGA values 0-7, the bright ones 56-63 (the intensity bits).
uint8_t standardEgaValue(PaletteEntry rgb) {
  const int i = nearestStandardColour(rgb);
  return uint8_t(i < 8 ? i : i + 48);
}
