// Scan-out: mode 13h pixels through the palette and DAC, text cells through the character
// generator (colour and monochrome attributes), and the text page as UTF-8.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "fonts/cp437.h"
#include "machine/machine.h"
#include "machine/video/video.h"
#include "unit/video_test_support.h"

namespace {

using machine::Frame;
using machine::Machine;
using machine::Regs;

using video_test::corner;
using video_test::int10;
using video_test::scan;
using video_test::setDac;

// Twelve pixels go into the top left corner and one into the last cell, so both ends of the
// 64000-byte picture are checked along with the 320-byte row step.
TEST(VideoScan, Mode13PixelsThroughTheDac) {
  Machine m;
  int10(m, 0x13);
  setDac(m, 1, 0x3F, 0x00, 0x00);
  setDac(m, 2, 0x00, 0x20, 0x00);
  setDac(m, 3, 0x01, 0x01, 0x3F);
  const uint8_t pixels[3][4] = {{1, 2, 3, 0}, {0, 1, 2, 3}, {3, 3, 0, 1}};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) m.memory().write8(0xA0000 + uint32_t(y * 320 + x), pixels[y][x]);
  }
  // Offset 199 * 320 + 319 = 63999 is the last visible byte; it must come out as the final element
  // of the frame.
  m.memory().write8(0xA0000 + 199 * 320 + 319, 2);

  const Frame f = scan(m);
  EXPECT_EQ(f.width, 320);
  EXPECT_EQ(f.height, 200);
  EXPECT_EQ(f.aspectWidth, 4);
  EXPECT_EQ(f.aspectHeight, 3);
  // 6-bit values on the 8-bit scale: 3F -> FF, 20 -> 82, 01 -> 04.
  const std::vector<std::pair<uint32_t, char>> key = {
      {0x000000, '.'}, {0xFF0000, 'r'}, {0x008200, 'g'}, {0x0404FF, 'b'}};
  // The corner is one column and one row larger than the 4 x 3 pattern, so a pixel spilling past
  // it would show as something other than a dot.
  EXPECT_EQ(corner(f, 0, 0, 5, 4, key), (std::vector<std::string>{"rgb..", ".rgb.", "bb.r.", "....."}));
  EXPECT_EQ(f.rgb.back(), 0x008200u);
}

TEST(VideoScan, Mode13DacMaskAndPaletteRegisters) {
  Machine m;
  int10(m, 0x13);
  // Grey 0E becomes 39 in the frame: 14 * 255 / 63 is 56.7, which rounds to 57.
  m.memory().write8(0xA0000, 0x14);  // default entry 20: grey 0E
  m.memory().write8(0xA0001, 0x21);
  EXPECT_EQ(scan(m).rgb[0], 0x393939u);
  // The mask is ANDed with the pixel on its way to the DAC, and video memory stays as it was: 14h
  // & 0Fh = 4.
  m.portOut(0x3C6, 0x0F);  // pixel mask: 14 shows as entry 4, red
  EXPECT_EQ(scan(m).rgb[0], 0xAA0000u);
  // The mask has to be opened again before the next check; with 0Fh still in place the high nibble
  // of 21h would be lost.
  m.portOut(0x3C6, 0xFF);
  // Both nibbles pass the palette registers: with register 2 = 1, 21 shows entry 11h, grey 05.
  int10(m, 0x1000, 0x0102);
  // The low nibble 1 goes through register 1 and stays 1, the high nibble 2 becomes 1. Grey 05
  // scales to 5 * 255 / 63 = 20, which is 14h.
  EXPECT_EQ(scan(m).rgb[1], 0x141414u);
}

// One DAC entry as the BIOS reports it: components are 6-bit values, 0 to 3Fh, not the 8-bit scale
// of a frame.
struct DefaultColour {
  uint8_t index;
  uint8_t r, g, b;
};

class VideoDefaultPalette : public ::testing::TestWithParam<DefaultColour> {};

// Function 1015h takes the entry number in BX and returns red in DH, green in CH and blue in CL,
// so the check does not depend on scan-out.
TEST_P(VideoDefaultPalette, Mode13LoadsTheStandardColours) {
  Machine m;
  int10(m, 0x13);
  const DefaultColour& c = GetParam();
  const Regs r = int10(m, 0x1015, c.index);
  EXPECT_EQ(r.dh(), c.r);
  EXPECT_EQ(r.ch(), c.g);
  EXPECT_EQ(r.cl(), c.b);
}

// The cases sit on the edges of the table's sections: 0-15 the text colours, 16-31 the grey ramp,
// then runs of 24 hues from 32 (next run 56, then 80, 104, 128), and black from 248 on. Entry 6 is
// the exception among the text colours: its green is 15h, which makes brown instead of dark
// yellow.
INSTANTIATE_TEST_SUITE_P(Video, VideoDefaultPalette,
                         ::testing::Values(DefaultColour{0, 0, 0, 0}, DefaultColour{1, 0, 0, 0x2A},
                                           DefaultColour{6, 0x2A, 0x15, 0}, DefaultColour{8, 0x15, 0x15, 0x15},
                                           DefaultColour{15, 0x3F, 0x3F, 0x3F}, DefaultColour{16, 0, 0, 0},
                                           DefaultColour{23, 0x18, 0x18, 0x18}, DefaultColour{31, 0x3F, 0x3F, 0x3F},
                                           DefaultColour{32, 0, 0, 0x3F}, DefaultColour{33, 0x10, 0, 0x3F},
                                           DefaultColour{40, 0x3F, 0, 0}, DefaultColour{44, 0x3F, 0x3F, 0},
                                           DefaultColour{48, 0, 0x3F, 0}, DefaultColour{55, 0, 0x10, 0x3F},
                                           DefaultColour{56, 0x1F, 0x1F, 0x3F}, DefaultColour{80, 0x2D, 0x2D, 0x3F},
                                           DefaultColour{104, 0, 0, 0x1C}, DefaultColour{128, 0x0E, 0x0E, 0x1C},
                                           DefaultColour{176, 0, 0, 0x10}, DefaultColour{247, 0x0B, 0x0C, 0x10},
                                           DefaultColour{248, 0, 0, 0}));

// A character generator with one known glyph: a frame with a bar in the last dot column.
std::array<uint8_t, 256 * 16> testFont() {
  // Codes without a glyph stay all zero and draw as blank cells.
  std::array<uint8_t, 256 * 16> font{};
  const uint8_t glyph[16] = {0xFF, 0x81, 0x81, 0x81, 0x81, 0x81, 0x81, 0xFF,
                             0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01};
  // The same shape under both codes leaves the ninth dot as the only possible difference between
  // the two cells.
  for (const int code : {0x41, 0xC4}) {
    for (int row = 0; row < 16; ++row) font[size_t(code * 16 + row)] = glyph[row];
  }
  return font;
}

TEST(VideoScan, TextCellDrawsTheGlyphInNineDots) {
  Machine m;
  const auto font = testFont();
  m.video().loadCharacterGenerator(font.data(), 16);
  // The low byte of the word is the character and the high byte the attribute: 1E is ink 14 on
  // paper 1.
  m.memory().write16(0xB8000, 0x1E41);      // 'A': yellow on blue
  m.memory().write16(0xB8000 + 2, 0x1EC4);  // a line-drawing code: the 9th dot copies the 8th
  const Frame f = scan(m);
  EXPECT_EQ(f.width, 720);
  EXPECT_EQ(f.height, 400);
  const std::vector<std::pair<uint32_t, char>> key = {{0xFFFF55, '#'}, {0x0000AA, '.'}};
  // Each row holds two cells of 9 dots. After the 'A' the ninth dot is paper, after C4 it repeats
  // dot 8: glyph row 81h gives "#......#." and then "#......##".
  const std::vector<std::string> expected = {
      "########.#########", "#......#.#......##", "#......#.#......##", "#......#.#......##",
      "#......#.#......##", "#......#.#......##", "#......#.#......##", "########.#########",
      ".......#........##", ".......#........##", ".......#........##", ".......#........##",
      ".......#........##", ".......#........##", ".......#........##", ".......#........##"};
  EXPECT_EQ(corner(f, 0, 0, 18, 16, key), expected);
}

// No font is loaded here, so the cell shows the character generator the machine starts with.
TEST(VideoScan, GeneratedFontDrawsFullBlockAndDoubleFrames) {
  Machine m;
  m.memory().write16(0xB8000, 0x07DB);  // full block, light grey on black
  const Frame f = scan(m);
  for (int y = 0; y < 16; ++y) {
    // DB lies in the line-drawing range C0-DF, so dot 9 copies dot 8 and the block has no gap on
    // its right side.
    for (int x = 0; x < 9; ++x) EXPECT_EQ(f.rgb[size_t(y * 720 + x)], 0xAAAAAAu) << x << "," << y;
  }
  // The double-line corner is not the single-line one.
  bool differ = false;
  // The font table holds 16 bytes a code, top row first; one differing row is enough.
  for (int row = 0; row < 16; ++row) differ |= kCp437Font8x16[0xC9 * 16 + row] != kCp437Font8x16[0xDA * 16 + row];
  EXPECT_TRUE(differ);
  EXPECT_NE(kCp437Font8x8['A' * 8 + 3], 0);
}

TEST(VideoScan, BlinkBitDarkensBackgroundUntilIntensityIsChosen) {
  Machine m;
  // A space has no ink, so the first dot shows the background alone. With blinking on, only bits
  // 4-6 of 9Fh choose it, colour 1; with blinking off bit 7 joins in and makes it colour 9.
  m.memory().write16(0xB8000, 0x9F20);  // blank on "blinking" blue
  EXPECT_EQ(scan(m).rgb[0], 0x0000AAu);
  int10(m, 0x1003, 0x0000);  // attribute bit 7: bright background
  EXPECT_EQ(scan(m).rgb[0], 0x5555FFu);
}

TEST(VideoScan, PaletteAddressSourceClearBlanksTheDisplay) {
  Machine m;
  m.memory().write16(0xB8000, 0x7020);
  // The status read makes the next write to 3C0 an index; without it the write could be taken as
  // data.
  m.portIn(0x3DA);
  // An index with bit 5 clear takes the palette away from the display, and the whole picture goes
  // black.
  m.portOut(0x3C0, 0x00);
  EXPECT_EQ(scan(m).rgb[0], 0u);
  // This write is the data half of the pair begun above and puts 0 into palette register 0.
  // Leaving it out would turn the following 20h into data, and the display would stay off.
  m.portOut(0x3C0, 0x00);
  m.portOut(0x3C0, 0x20);
  EXPECT_EQ(scan(m).rgb[0], 0xAAAAAAu);
}

// Expected colours of three probe dots in the first cell, for one monochrome attribute.
struct MonoCase {
  uint8_t attribute;
  uint32_t ink;         // a set dot of the glyph
  uint32_t paper;       // a clear dot
  uint32_t underline;   // the last scan line, clear dot
};

class VideoMonoAttributes : public ::testing::TestWithParam<MonoCase> {};

TEST_P(VideoMonoAttributes, Mode7AtB000) {
  Machine m;
  int10(m, 0x07);
  const auto font = testFont();
  m.video().loadCharacterGenerator(font.data(), 16);
  m.memory().write8(0xB0000, 0x41);
  m.memory().write8(0xB0001, GetParam().attribute);
  const Frame f = scan(m);
  EXPECT_EQ(f.width, 720);
  EXPECT_EQ(f.height, 400);
  // The test glyph fixes the probes: row 0 is FF, so dot 0 is ink; row 1 is 81h, so dot 1 is
  // paper; row 15 is 01h, so dot 1 is clear there unless an underline crosses it.
  EXPECT_EQ(f.rgb[0], GetParam().ink);
  EXPECT_EQ(f.rgb[size_t(720 + 1)], GetParam().paper);
  EXPECT_EQ(f.rgb[size_t(15 * 720 + 1)], GetParam().underline);
}

constexpr uint32_t kNormal = 0xAAAAAA;
constexpr uint32_t kIntense = 0xFFFFFF;

// Attributes 01 and 09 underline in the ink colour. 70 is reverse video, where the last line
// equals the paper, and 00 shows nothing at all.
INSTANTIATE_TEST_SUITE_P(Video, VideoMonoAttributes,
                         ::testing::Values(MonoCase{0x07, kNormal, 0, 0}, MonoCase{0x01, kNormal, 0, kNormal},
                                           MonoCase{0x09, kIntense, 0, kIntense}, MonoCase{0x0F, kIntense, 0, 0},
                                           MonoCase{0x70, 0, kNormal, kNormal}, MonoCase{0x00, 0, 0, 0}));

// Trailing blanks of a row are dropped, leading ones are kept, and code 00 reads as a blank, so
// the second row ends after its frame character.
TEST(VideoScan, TextScreenAsUtf8) {
  Machine m;
  const uint8_t rows[3][4] = {{0xC9, 0xCD, 0xBB, 0x20}, {0xBA, 'a', 0xBA, 0x00}, {0xC8, 0xCD, 0xBC, 0x01}};
  for (int y = 0; y < 3; ++y) {
    // A text row is 160 bytes, character and attribute in turn; only the character bytes are
    // written.
    for (int x = 0; x < 4; ++x) m.memory().write8(0xB8000 + uint32_t(y * 160 + x * 2), rows[y][x]);
  }
  m.memory().write8(0xB8000 + 24 * 160 + 79 * 2, 0xE1);
  const std::string screen = m.video().textScreen();
  // Rows are joined by newlines with none after the last: 22 of them lead from row 2 over 21 empty
  // rows to row 24.
  const std::string expected = "╔═╗\n║a║\n╚═╝☺" + std::string(22, '\n') + std::string(79, ' ') + "ß";
  EXPECT_EQ(screen, expected);
}

TEST(VideoScan, TextScreenEmptyInGraphics) {
  Machine m;
  int10(m, 0x13);
  EXPECT_FALSE(m.video().textMode());
  EXPECT_EQ(m.video().textScreen(), "");
}

}  // namespace
