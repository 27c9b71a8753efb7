// The shape of the screen raster in every internal screen format 0..24: flags, row width,
// size, planes and video segment, with the variants some Super-VGA cards need, the pixel
// width and how rows are laid out in video memory.
#pragma once

#include <cstdint>

inline constexpr int kScreenFormatCount = 25;

// Internal formats the drivers treat specially.
enum : int {
  FMT_EGA_640x200 = 0,
  FMT_EGA_640x350 = 1,
  FMT_CGA_4 = 2,
  FMT_CGA_2 = 3,
  FMT_EGA_320x200 = 4,
  FMT_HERCULES = 5,
  FMT_MCGA_2 = 6,
  FMT_VGA_640x480 = 7,
  FMT_MCGA_256 = 8,
  FMT_TANDY = 9,
  FMT_VGA_320x200 = 10,
  FMT_VGA_640x200 = 11,
  FMT_VGA_640x350 = 12,
  FMT_AMSTRAD = 15,
  FMT_PACKED_16 = 16,
  FMT_SVGA_800x600x16 = 17,
  FMT_SVGA_640x400 = 18,
  FMT_SVGA_640x480 = 19,
  FMT_SVGA_1024x768x16 = 20,
  FMT_SVGA_800x600 = 21,
  FMT_SVGA_1024x768 = 22,
  FMT_SVGA_800x600x2 = 23,
  FMT_SVGA_1024x768x2 = 24,
};

struct ScreenGeometry {
  uint16_t flags;     // the screen raster's RF_* flags
  uint16_t rowBytes;
  uint16_t width;
  uint16_t height;
  uint16_t planes;
  uint16_t segment;   // video memory
};

enum class RowLayout { Linear, Interleave2, Interleave4, Banked };

// With the card's variant (svgaCard, display/svga_cards.h); 23 and 24 with one plane.
ScreenGeometry screenGeometry(int format, int card);
int screenBitsPerPixel(int format, int card);
RowLayout screenRowLayout(int format, const ScreenGeometry& g);
// The format whose mode the hardware is put in: 23 and 24 are 17 and 20 shown in 2 colours.
int hardwareFormat(int format);
inline bool isExtraVga(int format) { return format >= FMT_SVGA_800x600x16; }
