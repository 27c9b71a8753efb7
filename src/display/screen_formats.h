// The screen formats a..w, the video modes they name, the adapters that can show them, and
// the VGA card list. Pure data and lookups; nothing here touches the machine.
#pragma once

#include <cstdint>

#include "display/palette.h"  // the palette hardware kinds

// Adapter flags found by detectAdapters (the low bits of a mode's flags name the same
// adapters, so a format is available when the two words share a bit).
enum : uint16_t {
  AD_HERCULES = 0x0002,
  AD_COLOUR_CRT = 0x0004,
  AD_EGA = 0x0008,
  AD_MCGA = 0x0010,
  AD_VGA = 0x0020,
  AD_TANDY = 0x0040,
  AD_AMSTRAD = 0x0100,
  AD_VGA_BY_DCC = 0x0200,
};

// Mode flags.
enum : uint16_t {
  MF_CYCLING = 0x0001,          // colour cycling possible
  MF_ADAPTERS = 0x03FF,         // adapters that can show the mode
  MF_OFFSCREEN = 0x0400,        // off-screen video memory for saved screen areas
  MF_MOUSE_RATIO_2 = 0x0800,    // 2 mickeys per 8 pixels vertically
  MF_PALETTE_SHIFT = 13,        // bits 13-15: the palette hardware kind
};

inline constexpr int kFormatCount = 23;      // a..w
inline constexpr int kModeCount = 25;        // 0..24
inline constexpr int kFormatDefault = 10;    // k: VGA 640 x 480, 16 colours
inline constexpr int kFormatUnlisted = 13;   // n: accepted but not on the selection screen
inline constexpr int kFormatFirstExtraVga = 15;  // p..w need a VESA BIOS or a chosen card

// Pixel width-to-height ratio x : y, and power-of-two scale exponents for the
// horizontal and vertical coordinates.
struct Aspect {
  uint8_t xShift = 0;
  uint8_t yShift = 0;
  uint8_t x = 1;
  uint8_t y = 1;
};

struct ScreenFormat {
  const char* line;       // its line on the selection screen; nullptr for n
  uint8_t mode;           // video mode of the display drivers
  uint8_t hardwareMode;   // the mode the hardware is put in (23 and 24 use 17 and 20)
  uint16_t width;
  uint16_t height;
  uint8_t planes;
  uint8_t bitsPerPixel;   // per plane
  Aspect aspect;
};

// Index 0..22 (a..w).
const ScreenFormat& screenFormat(int format);
// 'a'..'w' in either case -> 0..22, else -1.
int formatOfLetter(char letter);
uint16_t modeFlags(int mode);
uint16_t formatFlags(int format);
int formatPaletteKind(int format);  // PALETTE_* (display/palette.h)
bool formatAvailable(int format, uint16_t adapterFlags);
// Row of the format's line on the selection screen; -1 for n.
int formatRow(int format);
// The adapter the warning names when the hardware lacks a mode.
const char* modeAdapterName(int mode);

// The VGA card list, a..t. Card a uses the VESA BIOS; every other card its own driver.
inline constexpr int kCardCount = 20;
inline constexpr int kCardVesa = 0;
inline constexpr int kCardAtiVgaWonder = 4;  // e
const char* cardName(int card);  // "a. standard (VESA Super-VGA)" ...

// Video failures, reported when the mode is set.
inline constexpr const char kMsgWrongVideoCard[] =
    "Wrong video card, or card failed to initialize to the chosen screen format.";
inline constexpr const char kMsgNeedsVesa[] =
    "That VGA mode requires a VESA Super-VGA driver and 1 MB of video RAM.";
inline constexpr const char kMsgNoVideoRam[] = "VGA card does not have 512 KB of video RAM.";

// The message for a mode that could not be set: 1024 x 768 in 256 colours through a card's
// own driver, and the 2-colour 1024 x 768 mode on the ATI VGA Wonder, need the VESA driver.
const char* modeSetFailureMessage(int mode, int card, bool vesaInUse);
