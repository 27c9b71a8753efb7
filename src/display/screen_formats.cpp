#include "display/screen_formats.h"

namespace {

// Every other line fills its gaps with dots so the eye can follow a row across.
constexpr ScreenFormat kFormats[kFormatCount] = {
    {"a..CGA.....320.x.200,...4 cOLORz", 2, 2, 320, 200, 1, 2, {1, 1, 5, 6}},
    {"b. CGA     640 x 200,   2 cOLORz", 3, 3, 640, 200, 1, 1, {0, 1, 5, 12}},
    {"c..EGA.....320.x.200,..16 cOLORz", 4, 4, 320, 200, 4, 1, {1, 1, 5, 6}},
    {"d. EGA     640 x 200,  16 cOLORz", 0, 0, 640, 200, 4, 1, {0, 1, 5, 12}},
    {"e..EGA.....640.x.350,..16 cOLORz", 1, 1, 640, 350, 4, 1, {0, 0, 3, 4}},
    {"f. MCGA    320 x 200, 256 cOLORz", 8, 8, 320, 200, 1, 8, {1, 1, 5, 6}},
    {"g..MCGA....640.x.480,...2 cOLORz", 6, 6, 640, 480, 1, 1, {0, 0, 1, 1}},
    {"h. VGA     320 x 200,  16 cOLORz", 10, 10, 320, 200, 4, 1, {1, 1, 5, 6}},
    {"i..VGA.....640.x.200,..16 cOLORz", 11, 11, 640, 200, 4, 1, {0, 1, 5, 12}},
    {"j. VGA     640 x 350,  16 cOLORz", 12, 12, 640, 350, 4, 1, {0, 0, 3, 4}},
    {"k..VGA.....640.x.480,..16 cOLORz", 7, 7, 640, 480, 4, 1, {0, 0, 1, 1}},
    {"l. Hercules 720 x 348,  2 cOLORz", 5, 5, 720, 348, 1, 1, {0, 0, 3, 4}},
    {"m..Tandy...320.x.200,..16 cOLORz", 9, 9, 320, 200, 1, 4, {1, 1, 5, 6}},
    {nullptr, 16, 16, 640, 200, 1, 4, {0, 1, 5, 12}},
    {"o. Amstrad 320 x 200,  16 cOLORz", 15, 15, 320, 200, 4, 1, {0, 1, 5, 12}},
    {"p..extra-VGA.640x400,.256 cOLORz", 18, 18, 640, 400, 1, 8, {0, 0, 5, 6}},
    {"q. extra-VGA 640x480, 256 cOLORz", 19, 19, 640, 480, 1, 8, {0, 0, 1, 1}},
    {"r..extra-VGA.800x600,...2 cOLORz", 23, 17, 800, 600, 1, 1, {0, 0, 7, 9}},
    {"s. extra-VGA 800x600,  16 cOLORz", 17, 17, 800, 600, 4, 1, {0, 0, 7, 9}},
    {"t..extra-VGA.800x600,.256 cOLORz", 21, 21, 800, 600, 1, 8, {0, 0, 1, 1}},
    {"u. extra-VGA 1024x768   2 cOLORz", 24, 20, 1024, 768, 1, 1, {0, 0, 1, 1}},
    {"v..extra-VGA.1024x768..16 cOLORz", 20, 20, 1024, 768, 4, 1, {0, 0, 1, 1}},
    {"w. extra-VGA 1024x768 256 cOLORz", 22, 22, 1024, 768, 1, 8, {0, 0, 1, 1}},
};

// Indexed by display mode, not by format letter: formatFlags looks up the format's mode first.
// Format 0 has mode 2, for example, and so takes the third word, 0xE004. An entry left out at the
// end would be zero, which formatAvailable reads as running on no adapter.
constexpr uint16_t kModeFlags[kModeCount] = {
    0xCC89, 0xA489, 0xE004, 0x0804, 0xC489,  // 0-4
    0x0002, 0x8090, 0x84A1, 0x8091, 0xC0C1,  // 5-9
    0x84A1, 0x8CA1, 0x84A1, 0xA089, 0xA089,  // 10-14 (13 and 14 have no letter)
    0x6900, 0xC8C1, 0x8281, 0x8281, 0x8281,  // 15-19
    0x8281, 0x8281, 0x8281, 0x8281, 0x8281,  // 20-24
};

// A card's number is its position here, and its letter is 'a' plus that number: card 4 is "e. ATI:
// VGA Wonder".
constexpr const char* kCardNames[kCardCount] = {
    "a. standard (VESA Super-VGA)",
    "b. Amdek: VGA ADAPTER/132",
    "c. AST: VGA Plus",
    "d. ATI: VIP",
    "e. ATI: VGA Wonder",
    "f. Compaq: VGC Board",
    "g. Genoa: VGA",
    "h. Orchid: Pro / Designer VGA",
    "i. Orchid with 1 MB Video RAM",
    "j. Paradise: VGA Plus, 16, Pro",
    "k. Paradise: VGA 1024",
    "l. Paradise w/ 800x600, 256-colors",
    "m. Sigma Designs: SigmaVGA",
    "n. Tseng 3000 / STB VGA Extra EM",
    "o. Tseng 4000 / STB (1 MB RAM)",
    "p. Tecmar: VGA or VGA AD",
    "q. Trident / Prism / US Video",
    "r. Video 7: FastWrite",
    "s. Video 7: V-RAM VGA",
    "t. Willow: VGA-TV/Publisher's",
};

// Written out because std::strlen cannot be relied on in a constant expression, and the checks
// below run at compile time.
constexpr int textLength(const char* s) {
  int n = 0;
  while (s[n]) ++n;
  return n;
}

// The screens index these tables by letter and draw the texts at fixed columns, so a
// misplaced entry or an overlong line is a build error rather than a garbled screen.
constexpr bool cardTableIntact() {
  for (int i = 0; i < kCardCount; ++i) {
    // With fewer names than kCardCount the last pointers would be null, and reading through one in
    // a constant expression stops the build as well.
    const char* name = kCardNames[i];
    if (name[0] != 'a' + i || name[1] != '.' || name[2] != ' ') return false;
    // The limit is 59 characters, which fill columns 20 to 78.
    if (textLength(name) > 79 - 20) return false;  // drawn from column 20 inside the frame
  }
  return true;
}

constexpr bool formatLinesIntact() {
  for (int i = 0; i < kFormatCount; ++i) {
    const char* line = kFormats[i].line;
    // The entry without a line is skipped but still counts as a position, so the one after it, at
    // index 14, has to start with 'o' and not 'n'.
    if (!line) continue;
    // The third character is left unchecked because it is a dot on some lines and a space on
    // others.
    if (line[0] != 'a' + i || line[1] != '.' || textLength(line) != 32) return false;
  }
  return true;
}

static_assert(cardTableIntact(), "card list out of order or too wide");
static_assert(formatLinesIntact(), "format lines out of order or not 32 columns");

}  // namespace

// The index is used as it comes, so a -1 from formatOfLetter has to be caught before this call.
const ScreenFormat& screenFormat(int format) { return kFormats[format]; }

int formatOfLetter(char letter) {
  const char lower = (letter >= 'A' && letter <= 'Z') ? char(letter - 'A' + 'a') : letter;
  // 'C' gives 2, and a character outside the table's letters gives -1. The letter 'n' gives 13,
  // the entry that has no line, so a result of 0 or more does not prove that the format is listed.
  return (lower >= 'a' && lower < 'a' + kFormatCount) ? lower - 'a' : -1;
}

uint16_t modeFlags(int mode) { return kModeFlags[mode]; }

uint16_t formatFlags(int format) { return modeFlags(kFormats[format].mode); }

// Nothing is masked off after the shift, so the palette kind has to stay in the topmost bits of
// the flag word. The word is unsigned, so a set top bit does not make the kind negative.
int formatPaletteKind(int format) { return formatFlags(format) >> MF_PALETTE_SHIFT; }

bool formatAvailable(int format, uint16_t adapterFlags) {
  // One adapter bit in common is enough. MF_ADAPTERS keeps the palette kind and the other flags in
  // the word from counting as a match.
  return (formatFlags(format) & MF_ADAPTERS & adapterFlags) != 0;
}

int formatRow(int format) {
  if (format == kFormatUnlisted) return -1;
  // Rows start at 1. Formats after the unlisted one move up to close its gap: if that is format
  // 13, format 12 is on row 13 and format 14 on row 14.
  return format < kFormatUnlisted ? format + 1 : format;
}

// Takes a mode, not a format number. Modes 0, 1, 4, 13 and 14 have no case of their own and get
// the default name, as would a number outside the table, so a new mode needs a case here unless
// "EGA" suits it.
const char* modeAdapterName(int mode) {
  switch (mode) {
    case 2: case 3: return "CGA";
    case 5: return "Hercules";
    case 6: case 8: return "MCGA";
    case 7: case 10: case 11: case 12: return "VGA";
    case 9: case 16: return "TGA";
    case 15: return "Amstrad";
    case 17: case 18: case 23: return "VGA (extra)";
    case 19: case 20: case 21: case 22: case 24: return "512-KB VGA (extra)";
    default: return "EGA";
  }
}

const char* cardName(int card) { return kCardNames[card]; }

const char* modeSetFailureMessage(int mode, int card, bool vesaInUse) {
  // Mode 22 gets the VESA message on every card, but only while VESA is not in use. Mode 24 gets
  // it only on the ATI VGA Wonder, whatever vesaInUse says. Mode 22 failing with VESA already in
  // use therefore falls through to the wrong-card message.
  if ((mode == 22 && !vesaInUse) || (mode == 24 && card == kCardAtiVgaWonder)) {
    return kMsgNeedsVesa;
  }
  return kMsgWrongVideoCard;
}
