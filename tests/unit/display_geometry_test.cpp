// The screen raster of every internal format and card variant.
#include <gtest/gtest.h>

#include "display/screen_formats.h"
#include "display/screen_geometry.h"
#include "display/svga_cards.h"
#include "raster/raster.h"

namespace {

// Compares the computed description of a screen with a table of expected values. Each row pairs a
// format and a card with the geometry record, the bits per pixel and the row layout they must
// give. The parameterised test asks for the geometry first and hands that same record to the row
// layout call, so a wrong record can also show up as a wrong layout. A separate test ties the card
// constants to the texts of the card list.
struct GeometryCase {
  int format;
  int card;
  uint16_t flags, rowBytes, width, height, planes, segment;
  int bits;
  RowLayout layout;
};

// Shorthands for the table's flag column; a row combines them with further flags where a format
// needs both, as BANK with RF_PLANE_PORTS for banked planes.
constexpr uint16_t EGA = RF_PLANE_PORTS | RF_LINEAR;
constexpr uint16_t BYTE = RF_BYTE_WIDTH;
constexpr uint16_t BANK = RF_BANKED;
using L = RowLayout;

// Formats 0 to 24 come once each with card 0, then the pairs where the card matters. Outside
// format 15, rowBytes is width times bits divided by 8, counted for one plane: format 20 has 1024
// / 8 = 128 bytes in four planes, but 1024 * 4 / 8 = 512 in one plane on the ATI. The last row
// shows that the same card leaves format 24 as it was.
const GeometryCase kGeometry[] = {
    {0, 0, EGA, 80, 640, 200, 4, 0xA000, 1, L::Linear},
    {1, 0, EGA, 80, 640, 350, 4, 0xA000, 1, L::Linear},
    {2, 0, 0, 80, 320, 200, 1, 0xB800, 2, L::Interleave2},
    {3, 0, 0, 80, 640, 200, 1, 0xB800, 1, L::Interleave2},
    {4, 0, EGA | BYTE, 40, 320, 200, 4, 0xA000, 1, L::Linear},
    {5, 0, 0, 90, 720, 348, 1, 0xB000, 1, L::Interleave4},
    {6, 0, RF_LINEAR, 80, 640, 480, 1, 0xA000, 1, L::Linear},
    {7, 0, EGA, 80, 640, 480, 4, 0xA000, 1, L::Linear},
    {8, 0, RF_LINEAR, 320, 320, 200, 1, 0xA000, 8, L::Linear},
    {9, 0, 0, 160, 320, 200, 1, 0xB800, 4, L::Interleave4},
    {10, 0, EGA | BYTE, 40, 320, 200, 4, 0xA000, 1, L::Linear},
    {11, 0, EGA, 80, 640, 200, 4, 0xA000, 1, L::Linear},
    {12, 0, EGA, 80, 640, 350, 4, 0xA000, 1, L::Linear},
    {13, 0, EGA, 80, 640, 480, 4, 0xA000, 1, L::Linear},
    {14, 0, RF_LINEAR, 80, 640, 480, 1, 0xA000, 1, L::Linear},
    {15, 0, RF_PLANE_LATCH, 80, 320, 200, 4, 0xB800, 1, L::Interleave2},
    {16, 0, 0, 320, 640, 200, 1, 0xA000, 4, L::Linear},
    {17, 0, EGA, 100, 800, 600, 4, 0xA000, 1, L::Linear},
    {18, 0, BANK, 640, 640, 400, 1, 0xA000, 8, L::Banked},
    {19, 0, BANK, 640, 640, 480, 1, 0xA000, 8, L::Banked},
    {20, 0, BANK | RF_PLANE_PORTS, 128, 1024, 768, 4, 0xA000, 1, L::Banked},
    {21, 0, BANK, 800, 800, 600, 1, 0xA000, 8, L::Banked},
    {22, 0, BANK, 1024, 1024, 768, 1, 0xA000, 8, L::Banked},
    {23, 0, EGA, 100, 800, 600, 1, 0xA000, 1, L::Linear},
    {24, 0, BANK | RF_PLANE_PORTS, 128, 1024, 768, 1, 0xA000, 1, L::Banked},
    // Card variants.
    {20, kSvgaCardAti, BANK, 512, 1024, 768, 1, 0xA000, 4, L::Banked},
    {17, kSvgaCardAtiVip, EGA, 100, 800, 560, 4, 0xA000, 1, L::Linear},
    {23, kSvgaCardAtiVip, EGA, 100, 800, 560, 1, 0xA000, 1, L::Linear},
    {18, 6, BANK, 640, 640, 350, 1, 0xA000, 8, L::Banked},   // a kind-2 card
    {18, 19, BANK, 640, 640, 350, 1, 0xA000, 8, L::Banked},  // the last kind-2 card
    {18, 8, BANK, 640, 640, 400, 1, 0xA000, 8, L::Banked},   // kind 6
    {24, kSvgaCardAti, BANK | RF_PLANE_PORTS, 128, 1024, 768, 1, 0xA000, 1, L::Banked},
};

class DisplayGeometry : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(DisplayGeometry, RecordBitsAndRowLayout) {
  const GeometryCase& c = GetParam();
  const ScreenGeometry g = screenGeometry(c.format, c.card);
  EXPECT_EQ(g.flags, c.flags);
  EXPECT_EQ(g.rowBytes, c.rowBytes);
  EXPECT_EQ(g.width, c.width);
  EXPECT_EQ(g.height, c.height);
  EXPECT_EQ(g.planes, c.planes);
  EXPECT_EQ(g.segment, c.segment);
  // The depth needs the card as well as the format, since format 20 is 1 bit deep or 4 bits deep
  // depending on it.
  EXPECT_EQ(screenBitsPerPixel(c.format, c.card), c.bits);
  EXPECT_EQ(screenRowLayout(c.format, g), c.layout);
}

INSTANTIATE_TEST_SUITE_P(Display, DisplayGeometry, ::testing::ValuesIn(kGeometry),
                         [](const auto& p) {
                           // Test names must be unique, so a format and card pair may stand in the
                           // table once; the first kind-2 row becomes Format18Card6.
                           return "Format" + std::to_string(p.param.format) + "Card" +
                                  std::to_string(p.param.card);
                         });

// The card constants are lines of the card list.
TEST(DisplayCards, ConstantsNameTheirCards) {
  struct Named {
    int card;
    const char* name;
  };
  const Named cards[] = {{kSvgaCardVesa, "a. standard (VESA Super-VGA)"},
                         {kSvgaCardAtiVip, "d. ATI: VIP"},
                         {kSvgaCardAti, "e. ATI: VGA Wonder"},
                         {kSvgaCardTsengStb, "n. Tseng 3000 / STB VGA Extra EM"},
                         {kSvgaCardTrident, "q. Trident / Prism / US Video"}};
  // Compares the characters; EXPECT_EQ would compare the two pointers.
  for (const Named& c : cards) EXPECT_STREQ(cardName(c.card), c.name);
}

}  // namespace
