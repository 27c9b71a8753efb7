// Gadgets on the screen: buttons with their ends and lines, labels replaced, headings,
// areas redrawn, and text from the strip of a larger System font.
#include <string>
#include <vector>

#include "fonts/cp437.h"
#include "platform/machine_link.h"
#include "raster/raster_draw.h"
#include "unit/requester_test_support.h"

namespace reqtest {
namespace {

// Reads results back from screen pixels, where 0 is ink and 15 is paper.
struct RequesterDraw : OpenRequesterRig {
  // The colours met in a screen rectangle.
  static std::vector<int> colours(const Rect& r) {
    // Gives each colour once, in ascending order, so two areas compare equal when they hold the
    // same set of colours, wherever the pixels lie.
    std::vector<int> seen;
    // The pointer is taken off the screen first, or its own pixels would be counted.
    pointerHide();
    for (int y = r.y; y < r.y + r.h; ++y) {
      for (int x = r.x; x < r.x + r.w; ++x) {
        const int c = getPixel(screenState.screen, x, y);
        if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
      }
    }
    pointerShow();
    std::sort(seen.begin(), seen.end());
    return seen;
  }
  // Character c of the 8 x 8 font at (x, y) in ink on paper.
  static bool glyphAt(uint8_t c, int x, int y) {
    for (int k = 0; k < 8; ++k) {
      for (int i = 0; i < 8; ++i) {
        // A glyph is 8 bytes, one a row, with the leftmost pixel in the top bit.
        const bool ink = (kCp437Font8x8[c * 8 + k] >> (7 - i)) & 1;
        if (pixel(x + i, y + k) != (ink ? 0 : 15)) return false;
      }
    }
    return true;
  }
};

TEST_F(RequesterDraw, AButtonHasRoundedEndsLinesAndCentredText) {
  // Numbers run from the last gadget defined back to the first, so OK is number 1 and the default
  // button.
  open({GK_BUTTON, 0, GK_BUTTON, 1, kDefinitionEnd}, {"cANCEl", "OK"});
  for (int number : {1, 2}) {
    const Rect r = gadgetOnScreen(req, *gadgetByNumber(number));
    const bool isDefault = number == 1;
    EXPECT_EQ(pixel(r.x + r.w / 2, r.y), 0) << "top line";
    EXPECT_EQ(pixel(r.x + r.w / 2, r.y + 1), isDefault ? 0 : 15) << "a second for the default";
    EXPECT_EQ(pixel(r.x + r.w / 2, r.y + r.h - 1), 0) << "bottom line";
    EXPECT_EQ(pixel(r.x, r.y), 15) << "a rounded corner";
    EXPECT_EQ(pixel(r.x, r.y + r.h / 2), 0) << "the end's side";
    EXPECT_EQ(pixel(r.x + r.w - 1, r.y + r.h / 2), 0);
  }
  const Rect ok = gadgetOnScreen(req, *gadgetByNumber(1));
  // Two characters of 8 pixels make 16, centred in the width. The default button has its text at
  // row 5, the other at row 3.
  EXPECT_TRUE(glyphAt('O', ok.x + (ok.w - 16) / 2, ok.y + 5));
  EXPECT_TRUE(glyphAt('K', ok.x + (ok.w - 16) / 2 + 8, ok.y + 5));
  const Rect cancel = gadgetOnScreen(req, *gadgetByNumber(2));
  EXPECT_TRUE(glyphAt('c', cancel.x + (cancel.w - 48) / 2, cancel.y + 3));
}

TEST_F(RequesterDraw, AFlashShowsTheButtonPressedAndPutsItBack) {
  open({GK_BUTTON, 1, kDefinitionEnd}, {"OK"});
  const Rect r = gadgetOnScreen(req, *gadgetByNumber(1));
  const std::vector<int> before = colours(r);
  // The pressed look stays on the screen until the flash below, which must end with the normal
  // one.
  drawPressed(req, *gadgetByNumber(1), true);
  EXPECT_EQ(pixel(r.x + 3, r.y + 3), 0) << "inverted inside";
  requesterFlash(1);
  EXPECT_EQ(pixel(r.x + 3, r.y + 3), 15);
  EXPECT_EQ(colours(r), before);
}

TEST_F(RequesterDraw, ReplacingALabelsTextRedrawsIt) {
  open({GK_LABEL, GK_BUTTON, 1, kDefinitionEnd}, {"wide label text", "OK"});
  // Taken before the text changes, so it still spans the old, longer label.
  const Rect r = gadgetOnScreen(req, *gadgetByNumber(2));
  gadgetSetText(2, "Hi", false);
  EXPECT_TRUE(glyphAt('H', r.x, r.y));
  EXPECT_TRUE(glyphAt('i', r.x + 8, r.y));
  // The new text is 16 pixels wide; everything right of it in the old area must be paper.
  EXPECT_EQ(colours(Rect{int16_t(r.x + 16), r.y, int16_t(r.w - 16), r.h}), std::vector<int>{15})
      << "the old text is gone";
}

TEST_F(RequesterDraw, ARedrawnAreaGetsItsGadgetsBack) {
  open({GK_LABEL, GK_BUTTON, 1, kDefinitionEnd}, {"some label", "OK"});
  const Rect label = gadgetOnScreen(req, *gadgetByNumber(2));
  const std::vector<int> before = colours(label);
  pointerHide();
  for (int y = label.y; y < label.y + label.h; ++y) {
    // Paints over the label behind the requester's back, so only a redraw can bring it back.
    spanFill(screenState.screen, label.x, label.x + label.w - 1, y, colourPattern[3]);
  }
  pointerShow();
  // The area is just 2 x 2 pixels, yet the whole label must return, since a gadget it touches is
  // drawn in full.
  requesterRedrawArea(Rect{int16_t(label.x + 4), int16_t(label.y + 2), 2, 2});
  EXPECT_EQ(colours(label), before);
  EXPECT_TRUE(glyphAt('s', label.x, label.y));
}

TEST_F(RequesterDraw, AHeadingIsABandWithItsTextInPaper) {
  open({GK_LABEL, GK_HEADING, kDefinitionEnd}, {"above the heading", "Hd"});
  Gadget& heading = *gadgetByNumber(1);
  EXPECT_STREQ(heading.label.text, "Hd");
  EXPECT_EQ(heading.w, 0) << "the layout leaves it alone";
  EXPECT_STREQ(gadgetByNumber(kFirstNumberAfterHeading)->label.text, "above the heading");
  // The layout gave the heading no size, so the test places it by hand before drawing.
  heading.x = 4;
  heading.y = 4;
  heading.w = 40;
  heading.h = 12;
  drawGadget(req, heading);
  const Rect r = gadgetOnScreen(req, heading);
  EXPECT_EQ(pixel(r.x + 1, r.y), 0) << "its line";
  EXPECT_EQ(pixel(r.x + 1, r.y + 1), 15);
  EXPECT_EQ(pixel(r.x + 1, r.y + 2), 0) << "its band";
  // Under the line and the gap the band has 12 - 2 = 10 rows, so the 8-row text starts one row
  // into it.
  const int textY = r.y + 2 + (10 - 8) / 2;
  for (int k = 0; k < 8; ++k) {
    for (int i = 0; i < 8; ++i) {
      const bool ink = (kCp437Font8x8['H' * 8 + k] >> (7 - i)) & 1;
      // Paper on ink, the reverse of a label. The text starts at 12 because (40 - 16) / 2 = 12.
      ASSERT_EQ(pixel(r.x + 12 + i, textY + k), ink ? 15 : 0) << i << "," << k;
    }
  }
}

TEST_F(RequesterDraw, WithTheLargeFontTextComesFromItsStrip) {
  // The font and its glyph must be ready before open, which draws the label.
  useLargeFont();
  const Font& f = systemFont();
  for (int row = 0; row < 12; ++row) {
    // Glyph 'L': its first column and its bottom row are ink.
    const int first = f.location['L'];
    for (int i = 0; i < 6; ++i) {
      const bool ink = i == 0 || row == 11;
      if (!ink) continue;
      const int bit = first + i;
      const uint16_t at = uint16_t(row * f.rowBytes + (bit >> 3));
      // Sets one strip pixel and keeps the other bits of the byte, which may belong to a
      // neighbouring glyph. Strip column 10, for example, is byte 1 with mask 0x20.
      pokeByte(f.stripSeg, at, uint8_t(peekByte(f.stripSeg, at) | (0x80 >> (bit & 7))));
    }
  }
  open({GK_LABEL, kDefinitionEnd}, {"L"});
  const Rect r = gadgetOnScreen(req, *gadgetByNumber(1));
  // The label takes the size of the glyph in the large font, 6 x 12, and not 8 x 8.
  EXPECT_EQ(r.w, 6);
  EXPECT_EQ(r.h, 12);
  for (int row = 0; row < 12; ++row) {
    for (int i = 0; i < 6; ++i) {
      ASSERT_EQ(pixel(r.x + i, r.y + row), i == 0 || row == 11 ? 0 : 15) << i << "," << row;
    }
  }
  EXPECT_EQ(req.titleBar.h, 4);
  EXPECT_EQ(req.rect.w % 8, 0) << "rounded to the planar screen's byte";
}

}  // namespace
}  // namespace reqtest
