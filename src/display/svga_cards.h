// The Super-VGA card table: for every card of the selection list, the BIOS modes of the
// extra-VGA formats and the kind of bank registers it has. Card 0 is the VESA choice.
#pragma once

#include <cstdint>

// One row per card of the card list (cardName, a..t).
inline constexpr int kSvgaCardRows = 20;
inline constexpr int kSvgaCardVesa = 0;
inline constexpr int kSvgaCardAtiVip = 3;     // d. ATI: VIP: 800 x 560
inline constexpr int kSvgaCardAti = 4;        // e. ATI: VGA Wonder: packed 4-bit 1024 x 768
inline constexpr int kSvgaCardTsengStb = 13;  // n. Tseng 3000 / STB: checked for 512 KB in 640 x 400 too
inline constexpr int kSvgaCardTrident = 16;   // q. Trident: extended registers before its banks
inline constexpr int kSvgaKindTseng3000 = 2;  // 640 x 350 instead of 640 x 400
inline constexpr int kSvgaKindVideo7 = 4;     // modes set through INT 10h AX = 6F05h
inline constexpr int kSvgaKindTseng4000 = 6;  // the one kind with 1024 x 768 in 256 colours

struct SvgaCard {
  uint8_t modes[5];  // formats 17..21; 0 = not available
  uint8_t kind;      // bits 0-6: register kind; bit 7: separate read and write banks
};

inline constexpr uint8_t kSvgaSeparateBanks = 0x80;

// The card that drives the extra-VGA formats (0: the VESA BIOS); set by the shell before
// the mode set.
extern int svgaCard;

const SvgaCard& svgaCardRow(int card);
inline int svgaKind(int card) { return svgaCardRow(card).kind & 0x7F; }
