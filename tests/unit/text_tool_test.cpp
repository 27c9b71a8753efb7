// The text tool through the tool state machine on the painting rig, in every pixel layout:
// a soft font written by the test draws exactly its glyphs at advances that add up, with
// kerning where the pair kerns; Backspace, Return, Tab, the styles and their widths.
#include <cstring>
#include <string>
#include <vector>

#include "display/system_font.h"
#include "platform/dos.h"
#include "platform/key_codes.h"
#include "text/font_files.h"
#include "text/font_select.h"
#include "text/soft_font.h"
#include "text/text_state.h"
#include "text/text_tool.h"
#include "text_font_test_support.h"
#include "unit/paint/paint_test_support.h"

namespace painttest {
namespace {

using font_test::SoftFontShape;
using font_test::TestGlyph;

// Every glyph's bottom row is full, so that no pair but A V kerns.
const std::vector<TestGlyph> kGlyphs = {
    {'H', {"#..#", "####", "#..#", "####"}, 0, 4, 5},
    {'e', {".##.", "#..#", "#...", "####"}, 0, 4, 5},
    {'l', {"#", "#", "#", "#"}, 1, 4, 3},
    {'o', {"###", "#.#", "#.#", "###"}, 0, 4, 4},
    {'A', {"...#...", "..#.#..", ".#...#.", "#.....#"}, 0, 4, 7},
    {'V', {"#.....#", ".#...#.", "..#.#..", "...#..."}, 0, 4, 7},
    {'Q', {"###", "#.#", "###", "..#"}, 0, 4, 4},
};
// A pen position is a point on the baseline, not the top of the text, so the 8 rows of a cell
// start at 20 - 6 = 14.
constexpr int kPenX = 4, kPenY = 20;  // the baseline; cells are rows 14-21 (baseline 6)

// Every test starts with the pen placed at (kPenX, kPenY) and the typing stage active, on a blank
// page with the test's soft font. Tests then send keys and compare the screen with the page. The
// state behind this is global, so the constructor sets what it needs and the destructor puts the
// font name back.
struct TextTool : ::testing::TestWithParam<Layout>, PaintToolRig {
  TextTool() : PaintToolRig(GetParam()) {
    // The page and the screen blank: the rig leaves the page's memory as it found it.
    for (int y = 0; y < picture.page.bounds.h; ++y) {
      for (int x = 0; x < picture.page.bounds.w; ++x) setPixel(picture.page, x, y, 0);
    }
    // Comes after the page is cleared, so that the screen shows the blank page.
    redrawView();
    loadSystemFont(false, nullptr);
    useFont(kGlyphs, SoftFontShape{});
    // textState outlives a test, and some tests switch kerning off or set a style, so both are set
    // anew here.
    textState.kerning = true;
    textState.style = 0;
    textToolInstall();
    selectTool(TOOL_TEXT);
    // The click is a move, a press and a release at one point; the release goes on from the
    // placing stage to the typing stage.
    mouse(MOUSE_MOVE, BUTTON_NONE, kPenX, kPenY);
    mouse(MOUSE_DOWN, BUTTON_LEFT, kPenX, kPenY);
    mouse(MOUSE_UP, BUTTON_LEFT, kPenX, kPenY);
    mouse(MOUSE_LEAVE, BUTTON_NONE, kPenX, kPenY);  // the cursor off the screen for the checks
  }
  ~TextTool() override {
    // The tool is stopped before the fonts it draws with are released.
    textToolStop();
    releaseFont();
    releaseSystemFont();
    std::strcpy(textState.fontName, "System");
  }
  // The test's soft font as the loaded font, family "Test" at menu size 8.
  static void useFont(const std::vector<TestGlyph>& glyphs, const SoftFontShape& shape) {
    releaseFont();
    const std::string bytes = font_test::softFont(shape, glyphs);
    const uint16_t seg = dosAlloc(uint32_t(bytes.size()));
    std::memcpy(farPointer(seg, 0), bytes.data(), bytes.size());
    // ASSERT_EQ needs a function that returns void and cannot stand in the constructor itself. The
    // font is read from a DOS memory block, which is needed only during the call and is freed
    // right after.
    ASSERT_EQ(readSoftFont(farPointer(seg, 0), bytes.size(), false, fontFiles.loaded, fontFiles.spacing), FONT_OK);
    dosFree(seg);
    // The name from the file is replaced so that the loaded font and textState.fontName agree.
    std::strcpy(fontFiles.loaded.name, "Test");
    fontFiles.loaded.nominalSize = 8;
    fontFiles.loadedValid = true;
    std::strcpy(textState.fontName, "Test");
    textState.sizeIndex = 0;
  }
  // Returns 0 for a key the tool used, the key itself if the tool passes it on, and -1 without a
  // filter, so a test that expects 0 also fails when the tool is not listening.
  static int key(uint16_t k) { return toolState.slots.keyFilter ? toolState.slots.keyFilter(k) : -1; }
  static void type(const char* text) {
    // The cast keeps the code in 0 to 255 where char is signed.
    for (const char* p = text; *p; ++p) EXPECT_EQ(key(uint8_t(*p)), 0) << *p;
  }
  // The full height of the text cells, read from the screen; passing false to pageArt reads the
  // page instead.
  std::string cells(int x, int w) { return rig.pageArt(Rect{int16_t(x), 14, int16_t(w), 8}, true); }
  // Builds the expected cell of 8 rows: for 'l', two rows of \".\", four of \"#\" and two of
  // \".\". It relies on every glyph in kGlyphs having 4 rows and a top of 4. An unknown character
  // gives an empty string.
  std::string glyphArt(char c, int shift = 0) {
    for (const TestGlyph& g : kGlyphs) {
      if (g.code != uint8_t(c)) continue;
      std::string art;
      for (int r = 0; r < 8; ++r) {
        const int row = r - 2;  // the glyphs' tops are 4 above the baseline at row 6
        std::string line(size_t(shift), '.');
        line += row >= 0 && row < 4 ? g.rows[size_t(row)] : std::string(g.rows[0].size(), '.');
        for (char& ch : line) ch = ch == '#' ? '#' : '.';
        art += line + "\n";
      }
      return art;
    }
    return {};
  }
};

TEST_P(TextTool, TheClickPlacesThePenAndTheSecondStageTypes) {
  EXPECT_EQ(toolState.currentTool, TOOL_TEXT_TYPING);
  EXPECT_EQ(textState.penX, kPenX);
  EXPECT_EQ(textState.penY, kPenY);
  // One more than the font's height of 8.
  EXPECT_EQ(textState.lineHeight, 9);
  // The largest advance is the 7 of A and V, and 7 / 2 is 3.
  EXPECT_EQ(textState.spaceAdvance, 3) << "the added space: no i or I, so half the largest advance";
}

TEST_P(TextTool, HelloDrawsItsGlyphsAtTheirAdvances) {
  // Taken before typing, to show at the end that the page has not changed.
  const std::string page = rig.pageArt(Rect{kPenX, 14, 20, 8}, false);
  type("Hello");
  EXPECT_EQ(textState.penX, kPenX + 5 + 5 + 3 + 3 + 4);
  EXPECT_EQ(cells(kPenX, 4), glyphArt('H'));
  EXPECT_EQ(cells(kPenX + 4, 1), ".\n.\n.\n.\n.\n.\n.\n.\n") << "H advances one past its width";
  // Each cell starts at the sum of the advances before it: e at 5, the l's at 10 and 13, o at 16.
  // The l's ink is one further right, at 11 and 14.
  EXPECT_EQ(cells(kPenX + 5, 4), glyphArt('e'));
  EXPECT_EQ(cells(kPenX + 11, 1), glyphArt('l')) << "l after its left offset of 1";
  EXPECT_EQ(cells(kPenX + 14, 1), glyphArt('l'));
  EXPECT_EQ(cells(kPenX + 16, 3), glyphArt('o'));
  EXPECT_EQ(rig.pageArt(Rect{kPenX, 14, 20, 8}, false), page) << "on the screen only until the next commit";
  EXPECT_EQ(textState.count, 5);
}

TEST_P(TextTool, BackspaceRemovesTheLastCharacterExactly) {
  type("Hel");
  const std::string hel = cells(kPenX, 13);
  const int pen = textState.penX;
  type("o");
  const Rect o{int16_t(pen), 14, 3, 8};
  // Makes sure the o was drawn at all; without this the comparison after Backspace would pass on
  // an empty screen.
  EXPECT_NE(rig.pageArt(o, true), rig.pageArt(o, false));
  EXPECT_EQ(key(KEY_BACKSPACE), 0);
  EXPECT_EQ(rig.pageArt(o, true), rig.pageArt(o, false)) << "the o's cell as the page has it";
  EXPECT_EQ(cells(kPenX, 13), hel) << "Hel as it was";
  EXPECT_EQ(textState.penX, pen);
  EXPECT_EQ(textState.count, 3);
}

// V would start at 7 but is pulled back to 6, because the slopes leave (8 + 15) / 8 = 2 of their 3
// blank pixels. Its tip, in column 3 of the glyph, is then at 9 instead of 10, and its top left
// pixel is at 6, inside A's cell.
TEST_P(TextTool, SlopingPairsKernUnlessKerningIsOff) {
  type("AV");
  EXPECT_EQ(textState.penX, kPenX + 7 + 7 - 1) << "3 blank pixels in every row, less (8 + 15) / 8";
  EXPECT_EQ(rig.onScreen(kPenX + 9, 19), 1) << "V starts one pixel early";
  EXPECT_EQ(rig.onScreen(kPenX + 10, 19), 0);
  EXPECT_EQ(rig.onScreen(kPenX + 6, 16), 1);
  EXPECT_EQ(key(KEY_BACKSPACE), 0);
  EXPECT_EQ(textState.penX, kPenX + 7) << "Backspace undoes the kerning too";
  textState.kerning = false;
  type("V");
  EXPECT_EQ(textState.penX, kPenX + 14);
}

TEST_P(TextTool, ReturnAndBackspaceGoBackToTheEndOfTheLine) {
  type("He");
  EXPECT_EQ(key(KEY_ENTER), 0);
  EXPECT_EQ(textState.penX, kPenX);
  EXPECT_EQ(textState.penY, kPenY + 9);
  // Return counts for 5 and the two letters for 2; a single Backspace takes back all 5.
  EXPECT_EQ(textState.count, 7);
  EXPECT_EQ(key(KEY_BACKSPACE), 0);
  EXPECT_EQ(textState.penX, kPenX + 10);
  EXPECT_EQ(textState.penY, kPenY);
  EXPECT_EQ(textState.count, 2);
}

TEST_P(TextTool, TabAndTheCursorKeysForgetWhatWasTyped) {
  type("He");
  EXPECT_EQ(key(KEY_TAB), 0);
  // Tab is four space advances of 3. The cursor keys below move by one space advance and by one
  // line height of 9.
  EXPECT_EQ(textState.penX, kPenX + 10 + 4 * 3);
  EXPECT_EQ(textState.count, 0);
  const std::vector<int> before = rig.screenPixels();
  // Backspace is still used up by the tool, with result 0, though it has nothing to remove.
  EXPECT_EQ(key(KEY_BACKSPACE), 0);
  EXPECT_EQ(rig.screenPixels(), before) << "nothing to take back";
  EXPECT_EQ(key(KEY_LEFT), 0);
  EXPECT_EQ(key(KEY_DOWN), 0);
  EXPECT_EQ(textState.penX, kPenX + 10 + 4 * 3 - 3);
  EXPECT_EQ(textState.penY, kPenY + 9);
}

TEST_P(TextTool, ALowercaseLetterWithoutAGlyphDrawsItsCapital) {
  // kGlyphs has Q but no q, and the advance of 4 is that of Q too.
  type("q");
  EXPECT_EQ(cells(kPenX, 3), glyphArt('Q'));
  EXPECT_EQ(textState.penX, kPenX + 4);
}

TEST_P(TextTool, BoldSmearsAndWidensEveryAdvanceByOne) {
  textState.style = STYLE_BOLD;
  // The tool was selected with the plain style, so it has to be told of the change before the
  // style counts for drawing and widths.
  textFontChanged();
  type("ll");
  EXPECT_EQ(textState.penX, kPenX + 2 * (3 + 1)) << "(8 + 17) / 18 = 1";
  // The one column of l is drawn a second time one pixel to the right, which makes it two wide.
  EXPECT_EQ(cells(kPenX + 1, 2), "..\n..\n##\n##\n##\n##\n..\n..\n");
}

TEST_P(TextTool, ItalicShiftsTheRowsAboveTheBottomTwo) {
  textState.style = STYLE_ITALIC;
  textFontChanged();
  type("l");
  EXPECT_EQ(textState.penX, kPenX + 3) << "the pen leaves out the italic part";
  // Rows 6 and 7 of the cell stay; rows 5 and 4 move by 1, rows 3 and 2 by 2.
  EXPECT_EQ(cells(kPenX + 1, 5), ".....\n.....\n..#..\n..#..\n.#...\n.#...\n.....\n.....\n");
}

TEST_P(TextTool, UnderlineStopsShortOfInk) {
  textState.style = STYLE_UNDERLINE;
  textFontChanged();
  type("H");
  // Row 21 is the last row of the cell. H is 4 wide with an advance of 5, and the fifth column
  // stays blank.
  EXPECT_EQ(rig.pageArt(Rect{int16_t(kPenX), 21, 5, 1}, true), "####.\n") << "the extra width is not underlined";
}

TEST_P(TextTool, CharactersThatLeaveThePageAreNotTypedNorStored) {
  // H needs 4 columns from here and would run over the page's right edge. The key still counts as
  // used, which type checks, but neither the pen nor the count moves.
  textState.penX = 62;
  type("H");
  EXPECT_EQ(textState.penX, 62);
  EXPECT_EQ(textState.count, 0);
}

TEST_P(TextTool, EscLeavesForThePreviousToolAndOtherKeysPassOn) {
  EXPECT_EQ(key(0x4300), 0x4300) << "F9 goes on to the keyboard commands";
  EXPECT_EQ(key(KEY_ESC), 0);
  EXPECT_EQ(toolState.currentTool, TOOL_FREEHAND);
  // The block for the typed characters is given back when the tool is left.
  EXPECT_EQ(textState.typedSeg, 0);
}

// Runs every test above once for each layout, with the layout's name in the test's name.
INSTANTIATE_TEST_SUITE_P(Layouts, TextTool, ::testing::ValuesIn(kLayouts), layoutName);

}  // namespace
}  // namespace painttest
