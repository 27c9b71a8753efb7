/*
 * Pins down the table of screen formats by comparing it, value for value, with expectations
 * written out here. A format is reached by three different numbers that must not be mixed: its
 * letter, its index (letter minus 'a'), and its mode. formatOfLetter turns the letter into the
 * index, which screenFormat, formatFlags, formatAvailable, formatPaletteKind and formatRow take,
 * while modeFlags, modeAdapterName and modeSetFailureMessage take the mode. The tests share no
 * state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <string>

#include "display/screen_formats.h"

namespace {

struct FormatFacts {
  char letter;
  // Not the index: 'a' has index 0 but mode 2.
  int mode;
  // Equals mode except for 'r' (23 runs on 17, the mode of 's') and 'u' (24 runs on 20, the mode
  // of 'v').
  int hardwareMode;
  // Colour depth is planes times bitsPerPixel: 'c' with 4 planes of 1 bit and 'm' with 1 plane of
  // 4 bits both give 16 colours.
  int width, height, planes, bitsPerPixel;
  uint16_t flags;
  Aspect aspect;
};

// The format table as the program documents it.
const FormatFacts kFacts[] = {
    {'a', 2, 2, 320, 200, 1, 2, 0xE004, {1, 1, 5, 6}},
    {'b', 3, 3, 640, 200, 1, 1, 0x0804, {0, 1, 5, 12}},
    {'c', 4, 4, 320, 200, 4, 1, 0xC489, {1, 1, 5, 6}},
    {'d', 0, 0, 640, 200, 4, 1, 0xCC89, {0, 1, 5, 12}},
    {'e', 1, 1, 640, 350, 4, 1, 0xA489, {0, 0, 3, 4}},
    {'f', 8, 8, 320, 200, 1, 8, 0x8091, {1, 1, 5, 6}},
    {'g', 6, 6, 640, 480, 1, 1, 0x8090, {0, 0, 1, 1}},
    {'h', 10, 10, 320, 200, 4, 1, 0x84A1, {1, 1, 5, 6}},
    {'i', 11, 11, 640, 200, 4, 1, 0x8CA1, {0, 1, 5, 12}},
    {'j', 12, 12, 640, 350, 4, 1, 0x84A1, {0, 0, 3, 4}},
    {'k', 7, 7, 640, 480, 4, 1, 0x84A1, {0, 0, 1, 1}},
    {'l', 5, 5, 720, 348, 1, 1, 0x0002, {0, 0, 3, 4}},
    {'m', 9, 9, 320, 200, 1, 4, 0xC0C1, {1, 1, 5, 6}},
    {'n', 16, 16, 640, 200, 1, 4, 0xC8C1, {0, 1, 5, 12}},
    {'o', 15, 15, 320, 200, 4, 1, 0x6900, {0, 1, 5, 12}},
    {'p', 18, 18, 640, 400, 1, 8, 0x8281, {0, 0, 5, 6}},
    {'q', 19, 19, 640, 480, 1, 8, 0x8281, {0, 0, 1, 1}},
    {'r', 23, 17, 800, 600, 1, 1, 0x8281, {0, 0, 7, 9}},
    {'s', 17, 17, 800, 600, 4, 1, 0x8281, {0, 0, 7, 9}},
    {'t', 21, 21, 800, 600, 1, 8, 0x8281, {0, 0, 1, 1}},
    {'u', 24, 20, 1024, 768, 1, 1, 0x8281, {0, 0, 1, 1}},
    {'v', 20, 20, 1024, 768, 4, 1, 0x8281, {0, 0, 1, 1}},
    {'w', 22, 22, 1024, 768, 1, 8, 0x8281, {0, 0, 1, 1}},
};

TEST(FormatsTable, EveryLetterHasItsModeGeometryFlagsAndAspect) {
  // A format added to or dropped from the program breaks the build here until kFacts follows.
  static_assert(sizeof kFacts / sizeof kFacts[0] == kFormatCount);
  for (const FormatFacts& want : kFacts) {
    SCOPED_TRACE(std::string(1, want.letter));
    const int f = formatOfLetter(want.letter);
    // An assertion that stops the test, because f is used as a table index on the next line and -1
    // would be out of range.
    ASSERT_EQ(want.letter - 'a', f);
    const ScreenFormat& got = screenFormat(f);
    EXPECT_EQ(want.mode, got.mode);
    EXPECT_EQ(want.hardwareMode, got.hardwareMode);
    EXPECT_EQ(want.width, got.width);
    EXPECT_EQ(want.height, got.height);
    EXPECT_EQ(want.planes, got.planes);
    EXPECT_EQ(want.bitsPerPixel, got.bitsPerPixel);
    EXPECT_EQ(want.flags, formatFlags(f));
    EXPECT_EQ(want.aspect.xShift, got.aspect.xShift);
    EXPECT_EQ(want.aspect.yShift, got.aspect.yShift);
    EXPECT_EQ(want.aspect.x, got.aspect.x);
    EXPECT_EQ(want.aspect.y, got.aspect.y);
  }
}

// Modes 13 and 14 appear in no row of kFacts, so their flags can be checked only by mode number.
TEST(FormatsTable, ModesWithoutALetterKeepTheirFlags) {
  EXPECT_EQ(0xA089, modeFlags(13));
  EXPECT_EQ(0xA089, modeFlags(14));
}

TEST(FormatsTable, LettersInEitherCase) {
  // The refused characters sit at the edges of the valid ranges: '@' and '`' come just before 'A'
  // and 'a', and 'x' just after the last format, 'w'.
  const struct {
    char letter;
    int format;
  } cases[] = {{'a', 0}, {'A', 0}, {'k', 10}, {'n', 13}, {'w', 22}, {'W', 22},
               {'x', -1}, {'X', -1}, {'@', -1}, {'`', -1}, {'5', -1}, {0, -1}};
  for (const auto& c : cases) EXPECT_EQ(c.format, formatOfLetter(c.letter)) << int(c.letter);
}

TEST(FormatsTable, AvailabilityByAdapterFlags) {
  // The adapters value is a bit mask and may name several adapters at once. For 'u' the flags are
  // 0x8281, whose low ten bits are 0x0281; the mask 0x03FF & ~0x0281 is 0x017E and shares none of
  // them, so the format must be refused.
  const struct {
    char letter;
    uint16_t adapters;
    bool available;
  } cases[] = {
      {'a', AD_COLOUR_CRT, true},
      {'b', AD_COLOUR_CRT, true},
      {'c', AD_EGA, true},
      {'c', AD_COLOUR_CRT, false},
      {'f', AD_MCGA, true},
      {'g', AD_MCGA, true},
      {'k', AD_VGA, true},
      {'k', AD_MCGA | AD_EGA | AD_COLOUR_CRT, false},
      {'l', AD_HERCULES, true},
      {'l', AD_COLOUR_CRT, false},
      {'m', AD_TANDY, true},
      {'n', AD_TANDY, true},
      {'o', AD_AMSTRAD, true},
      {'o', AD_COLOUR_CRT, false},
      {'u', AD_VGA_BY_DCC, true},
      // Everything but the extra-VGA bits: u is not available.
      {'u', uint16_t(0x03FF & ~0x0281), false},
      {'w', AD_VGA_BY_DCC, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.available, formatAvailable(formatOfLetter(c.letter), c.adapters))
        << c.letter << " with " << c.adapters;
  }
}

TEST(FormatsTable, PaletteKindFromTheTopBits) {
  // The kinds expected here follow the top three bits of the flags in kFacts: 'a' 0xE004 has 111,
  // 'd' 0xCC89 has 110, 'e' 0xA489 has 101, 'k' 0x84A1 has 100, 'o' 0x6900 has 011, and 'b' and
  // 'l' have 000, which means no palette.
  const struct {
    char letter;
    int kind;
  } cases[] = {{'a', PALETTE_CGA}, {'b', PALETTE_NONE}, {'d', PALETTE_EGA_16},
               {'e', PALETTE_EGA_64}, {'k', PALETTE_VGA}, {'l', PALETTE_NONE},
               {'o', PALETTE_AMSTRAD}, {'w', PALETTE_VGA}};
  for (const auto& c : cases) EXPECT_EQ(c.kind, formatPaletteKind(formatOfLetter(c.letter))) << c.letter;
}

// Rows count from 1, so index 12 is row 13. Index 13 has no row, which closes the gap: from index
// 14 on, row and index are equal.
TEST(FormatsTable, SelectionRowsSkipTheUnlistedFormat) {
  EXPECT_EQ(1, formatRow(0));
  EXPECT_EQ(13, formatRow(12));
  EXPECT_EQ(-1, formatRow(13));
  EXPECT_EQ(14, formatRow(14));
  EXPECT_EQ(22, formatRow(22));
  EXPECT_EQ(nullptr, screenFormat(13).line);
}

TEST(FormatsTable, FormatLinesAlternateDotsAndSpaces) {
  EXPECT_STREQ("a..CGA.....320.x.200,...4 cOLORz", screenFormat(0).line);
  EXPECT_STREQ("b. CGA     640 x 200,   2 cOLORz", screenFormat(1).line);
  for (int f = 0; f < kFormatCount; ++f) {
    // The unlisted format has a null line, and building a std::string from null is undefined.
    if (f == kFormatUnlisted) continue;
    const std::string line = screenFormat(f).line;
    SCOPED_TRACE(line);
    ASSERT_EQ(32u, line.size());  // between the choice marks at columns 42 and 75
    EXPECT_EQ(char('a' + f), line[0]);
    // The last 7 of the 32 characters begin with a space on dotted lines too, so they are kept out
    // of the filler check below.
    EXPECT_EQ(" cOLORz", line.substr(25));
    const std::string lead = line.substr(0, 25);
    // Parity is taken from the row, not the index. Indexes 12 and 14 are neighbours on screen as
    // rows 13 and 14, and would both get the same filler if the index decided.
    if (formatRow(f) % 2) {
      EXPECT_EQ(std::string::npos, lead.find(' '));
    } else {
      // The search starts at column 2 because the dot after the letter, as in "b.", belongs on
      // both kinds of line.
      EXPECT_EQ(std::string::npos, lead.find('.', 2));
    }
  }
}

TEST(FormatsTable, AdapterNamesOfTheWarning) {
  // Runs through modes 0 to 24 without a gap, including 13 and 14, which have no letter.
  const struct {
    int mode;
    const char* name;
  } cases[] = {{0, "EGA"}, {1, "EGA"}, {2, "CGA"}, {3, "CGA"}, {4, "EGA"}, {5, "Hercules"},
               {6, "MCGA"}, {7, "VGA"}, {8, "MCGA"}, {9, "TGA"}, {10, "VGA"}, {11, "VGA"},
               {12, "VGA"}, {13, "EGA"}, {14, "EGA"}, {15, "Amstrad"}, {16, "TGA"},
               {17, "VGA (extra)"}, {18, "VGA (extra)"}, {19, "512-KB VGA (extra)"},
               {20, "512-KB VGA (extra)"}, {21, "512-KB VGA (extra)"},
               {22, "512-KB VGA (extra)"}, {23, "VGA (extra)"}, {24, "512-KB VGA (extra)"}};
  for (const auto& c : cases) EXPECT_STREQ(c.name, modeAdapterName(c.mode)) << c.mode;
}

TEST(FormatsTable, CardList) {
  const char* const names[] = {
      "a. standard (VESA Super-VGA)", "b. Amdek: VGA ADAPTER/132",
      "c. AST: VGA Plus", "d. ATI: VIP", "e. ATI: VGA Wonder", "f. Compaq: VGC Board",
      "g. Genoa: VGA", "h. Orchid: Pro / Designer VGA", "i. Orchid with 1 MB Video RAM",
      "j. Paradise: VGA Plus, 16, Pro", "k. Paradise: VGA 1024",
      "l. Paradise w/ 800x600, 256-colors", "m. Sigma Designs: SigmaVGA",
      "n. Tseng 3000 / STB VGA Extra EM", "o. Tseng 4000 / STB (1 MB RAM)",
      "p. Tecmar: VGA or VGA AD", "q. Trident / Prism / US Video", "r. Video 7: FastWrite",
      "s. Video 7: V-RAM VGA", "t. Willow: VGA-TV/Publisher's"};
  // Keeps the loop below from reading past the end of names when a card is added.
  static_assert(sizeof names / sizeof names[0] == kCardCount);
  for (int c = 0; c < kCardCount; ++c) EXPECT_STREQ(names[c], cardName(c));
}

TEST(FormatsTable, VideoFailureMessages) {
  const char* wrong = "Wrong video card, or card failed to initialize to the chosen screen format.";
  const char* vesa = "That VGA mode requires a VESA Super-VGA driver and 1 MB of video RAM.";
  EXPECT_STREQ("VGA card does not have 512 KB of video RAM.", kMsgNoVideoRam);
  // The outcome depends on all three inputs. Mode 22 asks for a VESA driver when none is in use;
  // it needs 1024 x 768 = 786432 bytes, more than 512 KB. Mode 24 gives that message with
  // kCardAtiVgaWonder but not with card 3, and mode 20 gives the general one even with
  // kCardAtiVgaWonder.
  const struct {
    int mode, card;
    bool vesaInUse;
    const char* message;
  } cases[] = {
      {22, kCardVesa, true, wrong},  // the VESA driver itself failed
      {22, kCardVesa, false, vesa},
      {22, 2, false, vesa},
      {24, kCardAtiVgaWonder, false, vesa},
      {24, 3, false, wrong},
      {20, kCardAtiVgaWonder, false, wrong},
      {7, kCardVesa, true, wrong},
  };
  for (const auto& c : cases) {
    EXPECT_STREQ(c.message, modeSetFailureMessage(c.mode, c.card, c.vesaInUse))
        << c.mode << " card " << c.card;
  }
}

}  // namespace
