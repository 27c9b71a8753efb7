/*
 * Answers, for an internal format and a card, what shape the screen raster has, how many bits a
 * pixel takes in a plane and how rows follow one another in memory. A constant table gives the
 * base shape; screenGeometry copies one row and adjusts the copy for cards that differ. Its result
 * then goes to screenRowLayout, so the geometry has to be fetched first. No state is kept here,
 * and a format must be 0..24 because it indexes the table directly.
 */
#include "display/screen_geometry.h"

#include "display/svga_cards.h"
#include "raster/raster.h"

namespace {

constexpr uint16_t EGA = RF_PLANE_PORTS | RF_LINEAR;

// The position of a row is its format number, so rows can't be reordered. The second value is the
// bytes of one row in one plane: 640 one-bit pixels give 640 / 8 = 80, whether there are four
// planes or one.
constexpr ScreenGeometry kGeometry[kScreenFormatCount] = {
    {EGA, 80, 640, 200, 4, 0xA000},                           // 0
    {EGA, 80, 640, 350, 4, 0xA000},                           // 1
    {0, 80, 320, 200, 1, 0xB800},                             // 2
    {0, 80, 640, 200, 1, 0xB800},                             // 3
    {EGA | RF_BYTE_WIDTH, 40, 320, 200, 4, 0xA000},           // 4
    {0, 90, 720, 348, 1, 0xB000},                             // 5
    {RF_LINEAR, 80, 640, 480, 1, 0xA000},                     // 6
    {EGA, 80, 640, 480, 4, 0xA000},                           // 7
    {RF_LINEAR, 320, 320, 200, 1, 0xA000},                    // 8
    {0, 160, 320, 200, 1, 0xB800},                            // 9
    {EGA | RF_BYTE_WIDTH, 40, 320, 200, 4, 0xA000},           // 10: as 4
    {EGA, 80, 640, 200, 4, 0xA000},                           // 11: as 0
    {EGA, 80, 640, 350, 4, 0xA000},                           // 12: as 1
    {EGA, 80, 640, 480, 4, 0xA000},                           // 13: as 7, no mode
    {RF_LINEAR, 80, 640, 480, 1, 0xA000},                     // 14: as 6, no mode
    {RF_PLANE_LATCH, 80, 320, 200, 4, 0xB800},                // 15
    {0, 320, 640, 200, 1, 0xA000},                            // 16
    {EGA, 100, 800, 600, 4, 0xA000},                          // 17
    {RF_BANKED, 640, 640, 400, 1, 0xA000},                    // 18
    {RF_BANKED, 640, 640, 480, 1, 0xA000},                    // 19
    {RF_BANKED | RF_PLANE_PORTS, 128, 1024, 768, 4, 0xA000},  // 20
    {RF_BANKED, 800, 800, 600, 1, 0xA000},                    // 21
    {RF_BANKED, 1024, 1024, 768, 1, 0xA000},                  // 22
    {EGA, 100, 800, 600, 1, 0xA000},                          // 23: 17 in one plane
    {RF_BANKED | RF_PLANE_PORTS, 128, 1024, 768, 1, 0xA000},  // 24: 20 in one plane
};

// Two 4-bit pixels share a byte, so a row takes 1024 / 2 = 512 bytes in a single plane, without
// plane ports.
constexpr ScreenGeometry kAtiPacked = {RF_BANKED, 512, 1024, 768, 1, 0xA000};

// Asked by both screenGeometry and screenBitsPerPixel, so that row width and pixel width change
// together. Format 24 doesn't match and keeps its table row.
bool isPacked1024(int format, int card) {
  return format == FMT_SVGA_1024x768x16 && card == kSvgaCardAti;
}

}  // namespace

int hardwareFormat(int format) {
  if (format == FMT_SVGA_800x600x2) return FMT_SVGA_800x600x16;
  if (format == FMT_SVGA_1024x768x2) return FMT_SVGA_1024x768x16;
  return format;
}

ScreenGeometry screenGeometry(int format, int card) {
  if (isPacked1024(format, card)) return kAtiPacked;
  ScreenGeometry g = kGeometry[format];
  // The card's mode for the format may have fewer rows; the 2-colour forms share it.
  const int hw = hardwareFormat(format);
  // Testing hw instead of format gives format 23 the same 560 rows as 17; only the height changes,
  // not the row width.
  if (hw == FMT_SVGA_800x600x16 && card == kSvgaCardAtiVip) g.height = 560;
  if (hw == FMT_SVGA_640x400 && svgaKind(card) == kSvgaKindTseng3000) g.height = 350;
  return g;
}

// Bits in one plane, not in the whole pixel: a four-plane, 16-colour format falls to the default
// of 1.
int screenBitsPerPixel(int format, int card) {
  if (isPacked1024(format, card)) return 4;
  switch (format) {
    case FMT_CGA_4: return 2;
    case FMT_TANDY: case FMT_PACKED_16: return 4;
    case FMT_MCGA_256: case FMT_SVGA_640x400: case FMT_SVGA_640x480: case FMT_SVGA_800x600:
    case FMT_SVGA_1024x768: return 8;
    default: return 1;
  }
}

RowLayout screenRowLayout(int format, const ScreenGeometry& g) {
  // The flag is tested before the format, so the packed 1024 x 768 variant and the banked table
  // rows need no cases below.
  if (g.flags & RF_BANKED) return RowLayout::Banked;
  switch (format) {
    case FMT_CGA_4: case FMT_CGA_2: case FMT_AMSTRAD: return RowLayout::Interleave2;
    case FMT_HERCULES: case FMT_TANDY: return RowLayout::Interleave4;
    default: return RowLayout::Linear;
  }
}
