// The default palettes and cycling ranges of each colour count, installing them at start-up
// and the Palette menu's dEFAULt.
#include <cstring>

#include "display/colour_cycling.h"
#include "display/cycle_ranges.h"
#include "display/palette.h"
#include "display/palette_commands.h"
#include "platform/video_bios.h"
#include "raster/pixel_layout.h"

namespace {

constexpr PaletteEntry kBlack = 0x000000;
constexpr PaletteEntry kWhite = 0xFFFFFF;

constexpr int component(PaletteEntry c, int shift) { return int(c >> shift) & 0xFF; }

// count entries from `from` to `to`, both ends included, each component in equal steps.
struct Ramp {
  uint8_t first;
  uint8_t count;
  PaletteEntry from;
  PaletteEntry to;
};

// The 256-colour table after the 16 standard colours: ramps of greys and of each hue from
// light or full down to dark, the flesh tones and browns, eight blacks, a hue circle and
// white.
constexpr Ramp kRamps[] = {
    {16, 16, 0xEFEFEF, 0x232323},   // greys
    {32, 16, 0xFF0000, 0x400000},   // reds
    {48, 8, 0xFFDADA, 0xFF0000},    // pinks
    {56, 8, 0xFCA85C, 0x9C4C00},    // oranges
    {64, 16, 0xFCFCD8, 0x404000},   // yellows
    {80, 8, 0xE4FC9C, 0x5C7C00},    // yellow-greens
    {88, 8, 0xDAFFDA, 0x40C040},    // light greens
    {96, 16, 0x00FF00, 0x004000},   // greens
    {112, 16, 0xDAFFFF, 0x004040},  // cyans
    {128, 8, 0xDAF0FF, 0x0090FF},   // sky blues
    {136, 8, 0xDADAFF, 0x4848FF},   // light blues
    {144, 16, 0x0000FF, 0x000040},  // blues
    {160, 16, 0xECDAFF, 0x300060},  // violets
    {176, 16, 0xFFDAFF, 0x400040},  // magentas
    {192, 32, 0xFFEADF, 0x2A200F},  // flesh tones and browns
    {224, 8, kBlack, kBlack},
};

constexpr int kHueFirst = 232;
constexpr int kHueSteps = 22;  // 23 entries: the circle ends where it began
constexpr int kHueLow = 0x2B;
constexpr int kHueHigh = 0xC7;
constexpr int kSector = 256;   // six sectors make the circle

constexpr int rampComponent(const Ramp& r, int shift, int i) {
  const int a = component(r.from, shift);
  const int b = component(r.to, shift);
  return a + (b - a) * i / (r.count - 1);
}

constexpr PaletteEntry rgbOf(int r, int g, int b) {
  return PaletteEntry(r) << 16 | PaletteEntry(g) << 8 | PaletteEntry(b);
}

// Red at hue 0, through yellow, green, cyan, blue and magenta back to red.
constexpr PaletteEntry hueColour(int hue) {
  const int sector = hue / kSector % 6;
  const int rising = kHueLow + (kHueHigh - kHueLow) * (hue % kSector) / kSector;
  const int falling = kHueHigh + kHueLow - rising;
  switch (sector) {
    case 0: return rgbOf(kHueHigh, rising, kHueLow);
    case 1: return rgbOf(falling, kHueHigh, kHueLow);
    case 2: return rgbOf(kHueLow, kHueHigh, rising);
    case 3: return rgbOf(kHueLow, falling, kHueHigh);
    case 4: return rgbOf(rising, kHueLow, kHueHigh);
    default: return rgbOf(kHueHigh, kHueLow, falling);
  }
}

struct Table256 {
  PaletteEntry entry[PALETTE_SIZE] = {};
};

constexpr Table256 makeTable256() {
  Table256 t;
  for (int i = 0; i < STANDARD_COLOUR_COUNT; ++i) t.entry[i] = standardColours[i];
  for (const Ramp& r : kRamps) {
    for (int i = 0; i < r.count; ++i) {
      t.entry[r.first + i] =
          rgbOf(rampComponent(r, 16, i), rampComponent(r, 8, i), rampComponent(r, 0, i));
    }
  }
  for (int k = 0; k <= kHueSteps; ++k) t.entry[kHueFirst + k] = hueColour(k * 6 * kSector / kHueSteps);
  t.entry[PALETTE_SIZE - 1] = kWhite;
  return t;
}

constexpr Table256 kDefault256 = makeTable256();
static_assert(kDefault256.entry[kHueFirst] == 0xC72B2B);
static_assert(kDefault256.entry[kHueFirst + kHueSteps] == 0xC72B2B);

constexpr PaletteEntry kDefault2[] = {kBlack, kWhite};
constexpr PaletteEntry kDefault4[] = {kBlack, 0x55FFFF, 0xFF55FF, kWhite};

void setRange(CycleRange& r, int low, int high) {
  r.low = uint8_t(low);
  r.high = uint8_t(high);
}

}  // namespace

void paletteDefaultEntries(PaletteEntry* out, int colourCount) {
  const PaletteEntry* from = kDefault256.entry;
  if (colourCount == 2) from = kDefault2;
  if (colourCount == 4) from = kDefault4;
  std::memcpy(out, from, size_t(colourCount) * sizeof(PaletteEntry));
}

void cycleRangesDefault(CycleRange* out, int colourCount) {
  for (int i = 0; i < CYCLE_RANGE_COUNT; ++i) out[i] = CycleRange{};
  switch (colourCount) {
    case 2: setRange(out[0], 0, 1); break;
    case 4: setRange(out[0], 1, 2); break;
    case 16: setRange(out[0], 1, 3); break;
    default:  // the grey, red, green and blue ramps
      setRange(out[0], 16, 31);
      setRange(out[1], 32, 47);
      setRange(out[2], 96, 111);
      setRange(out[3], 144, 159);
      break;
  }
}

namespace {

// The default palette of the colour count into `palette` and the default ranges; a
// 16-colour DAC format first gets identity attribute registers, so that colour i shows
// DAC entry i.
void takeDefaults(PaletteEntry* palette) {
  const int count = pixelLayout.colourCount;
  paletteDefaultEntries(palette, count);
  CycleRange ranges[CYCLE_RANGE_COUNT];
  cycleRangesDefault(ranges, count);
  cycleRangesSet(ranges);
  if (count == STANDARD_COLOUR_COUNT && paletteState.kind == PALETTE_VGA) {
    for (uint8_t i = 0; i < STANDARD_COLOUR_COUNT; ++i) videoSetPaletteRegister(i, i);
  }
}

}  // namespace

void paletteInstallDefault(PaletteEntry* palette) {
  takeDefaults(palette);
  paletteLoad(palette, pixelLayout.colourCount);
}

void paletteDefault() {
  CycleSuspended suspended;
  paletteRemember();
  PaletteEntry entries[PALETTE_SIZE];
  std::memcpy(entries, paletteState.palette, sizeof entries);
  takeDefaults(entries);
  paletteApply(entries);
}
