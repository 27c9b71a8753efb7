// Multi-colour glyphs on the working surface in the 8-bit layout: each 4-bit value v takes
// the place (colour AND 0xF0) OR v, the last colour draws every ink pixel whole, value 0
// leaves the picture; bold and underline do not apply, and italic needs three rows.
#include <cstring>

#include "display/system_font.h"
#include "platform/dos.h"
#include "text/text_draw.h"
#include "text/text_state.h"
#include "unit/paint/paint_test_support.h"

namespace painttest {
namespace {

struct TextDrawColour : ::testing::Test {
  TextDrawColour() : rig(Layout{8, 1, "Bits8"}) {
    font = Font{};
    font.height = 2;
    font.nominalSize = 24;  // bold would add (24 + 17) / 18 = 2 columns
    font.rowBytes = 2;
    font.bitsPerPixel = 4;
    font.stripSeg = dosAlloc(4);
    const uint8_t strip[4] = {0x12, 0x30, 0x04, 0x50};  // A: 1 2 3 / 0 4 5
    for (int i = 0; i < 4; ++i) pokeByte(font.stripSeg, uint16_t(i), strip[i]);
    for (int c = 0; c < kFontLocations; ++c) font.location[c] = c <= 'A' ? 0 : 3;
    systemFontState.current = &font;
    systemFontState.currentSpacing = nullptr;
    rig.screenFill(7);
  }
  ~TextDrawColour() override {
    dosFree(font.stripSeg);
    systemFontState.current = nullptr;
  }
  std::vector<int> cell() {
    return {rig.onScreen(2, 3), rig.onScreen(3, 3), rig.onScreen(4, 3),
            rig.onScreen(2, 4), rig.onScreen(3, 4), rig.onScreen(4, 4)};
  }
  PaintRig rig;
  Font font;
};

TEST_F(TextDrawColour, ValuesJoinTheColoursGroupOfSixteen) {
  const Rect drawn = drawTextChar('A', 2, 3, 0, 0x47);
  EXPECT_EQ(drawn, (Rect{2, 3, 3, 2}));
  EXPECT_EQ(cell(), (std::vector<int>{0x41, 0x42, 0x43, 7, 0x44, 0x45}));
}

TEST_F(TextDrawColour, TheLastColourDrawsEveryInkPixelWhole) {
  drawTextChar('A', 2, 3, 0, 255);
  EXPECT_EQ(cell(), (std::vector<int>{255, 255, 255, 7, 255, 255}));
}

TEST_F(TextDrawColour, BoldAndUnderlineDoNotApplyNorItalicOnTwoRows) {
  drawTextChar('A', 2, 3, STYLE_BOLD | STYLE_UNDERLINE | STYLE_ITALIC, 0x47);
  EXPECT_EQ(cell(), (std::vector<int>{0x41, 0x42, 0x43, 7, 0x44, 0x45}));
  EXPECT_EQ(rig.onScreen(5, 3), 7) << "the bold column stays clear";
}

TEST_F(TextDrawColour, NothingOutsideThePageClip) {
  EXPECT_EQ(drawTextChar('A', 70, 3, 0, 0x47), Rect{});
  EXPECT_EQ(drawTextChar('A', 62, 3, 0, 0x47), (Rect{62, 3, 2, 2})) << "clipped at the page's edge";
}

}  // namespace
}  // namespace painttest
