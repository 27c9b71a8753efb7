// The soft-font loader on files the tests write: the exact glyph pixels, locations and
// spacing; truncated and malformed files give their results, never a crash.
#include "text/soft_font.h"

#include <string>
#include <vector>

#include "text_font_test_support.h"

namespace {

using font_test::SoftFontShape;
using font_test::TestGlyph;
using font_test::softFont;
using font_test::stripGlyph;

// Each test builds a file's bytes, hands them to load, and reads back what the loader put in font
// and spacing. The fixture does not free the strip: a test that gets one must call
// dosFree(font.stripSeg) itself, and must do so before its next load, which overwrites font.
struct TextSoftFont : dos_test::DosDrive {
  // Goes through a real file on the test drive, so that opening and reading are covered as well as
  // parsing. Every call rewrites the same T.M8.
  int load(const std::string& bytes) {
    dos_test::writeHost(dir.path() / "T.M8", bytes);
    return loadSoftFont("T.M8", font, spacing);
  }
  Font font{};
  // Indexed by character code, like font.location. A character's width is not stored: it is
  // location[c + 1] - location[c].
  FontSpacing spacing[kFontLocations]{};
};

// After the rows come the left offset, the height of the top row above the baseline, and the
// advance in pixels: 1, 4 and 5 here.
const TestGlyph kA{'A', {".#.", "#.#", "###", "#.#"}, 1, 4, 5};
// The advance of 0 is below the width of 3, so the loader has to raise it to 3.
const TestGlyph kB{'B', {"##.", "###", "#.#", "##."}, 0, 4, 0};
const TestGlyph kDot{'.', {"#"}, 2, 1, 3};
const TestGlyph kI{'I', {"#", "#", "#", "#"}, 1, 4, 3};

// With the baseline at row 6, a glyph whose top is 4 above it starts at row 6 - 4 = 2 and fills
// rows 2 to 5 of the 8; the dot, with a top of 1, lands in row 5.
TEST_F(TextSoftFont, GlyphsLandInTheStripWithTheirTopsAtTheBaselineLessTheirOffset) {
  SoftFontShape shape;
  ASSERT_EQ(load(softFont(shape, {kDot, kA, kB})), FONT_OK);
  EXPECT_STREQ(font.name, "Test Font") << "trailing spaces removed";
  EXPECT_EQ(font.nominalSize, 8) << "height in quarter dots / 4";
  EXPECT_EQ(font.height, 8);
  EXPECT_EQ(font.baseline, 6);
  EXPECT_EQ(font.bitsPerPixel, 1);
  EXPECT_EQ(font.rowBytes, 2) << "7 columns: one byte, rounded up to even";
  // Locations are running sums of the widths in code order: '.' takes column 0, A columns 1 to 3,
  // B columns 4 to 6. A character without a glyph starts where the next one does and so has width
  // 0.
  EXPECT_EQ(font.location['.'], 0);
  EXPECT_EQ(font.location['A'], 1);
  EXPECT_EQ(font.location['B'], 4);
  EXPECT_EQ(font.location['C'], 7);
  // The entry after the last character closes the table, so that location[c + 1] can be read for
  // code 255 too.
  EXPECT_EQ(font.location[256], 7);
  EXPECT_EQ(stripGlyph(font, 'A'),
            (std::vector<std::string>{"...", "...", ".#.", "#.#", "###", "#.#", "...", "..."}));
  EXPECT_EQ(stripGlyph(font, 'B'),
            (std::vector<std::string>{"...", "...", "##.", "###", "#.#", "##.", "...", "..."}));
  EXPECT_EQ(stripGlyph(font, '.'),
            (std::vector<std::string>{".", ".", ".", ".", ".", "#", ".", "."}));
  // Advances: delta x / 4, at least the width; left offsets less the smallest (0).
  EXPECT_EQ(spacing['A'].advance, 5);
  EXPECT_EQ(spacing['A'].leftOffset, 1);
  EXPECT_EQ(spacing['B'].advance, 3);
  EXPECT_EQ(spacing['.'].leftOffset, 2);
  EXPECT_EQ(spacing['C'].advance, 0);
  // The largest advance is A's 5, and 5 / 2 is 2 in whole numbers.
  EXPECT_EQ(spacing[' '].advance, 2) << "the lowest, '.', is above 32: half the largest advance";
  dosFree(font.stripSeg);
}

// The space's advance comes from i if there is one, then from I, then from half the largest
// advance. The third case holds both letters with different advances, 4 and 3, so that the order
// shows.
TEST_F(TextSoftFont, AFontWithoutLowCharactersGetsASpace) {
  struct Case {
    std::vector<TestGlyph> glyphs;
    int spaceAdvance;
  } cases[] = {
      {{kA, kB}, 2},              // half the largest advance, 5
      {{kA, kI}, 3},              // the advance of I
      {{kA, kI, {'i', {"#"}, 0, 1, 4}}, 4},  // of i before I
  };
  for (const Case& c : cases) {
    ASSERT_EQ(load(softFont(SoftFontShape{}, c.glyphs)), FONT_OK);
    EXPECT_EQ(spacing[' '].advance, c.spaceAdvance);
    EXPECT_EQ(spacing[' '].leftOffset, 0);
    // The made-up space moves the pen but takes no room in the strip.
    EXPECT_EQ(font.location[' ' + 1] - font.location[' '], 0) << "no columns";
    dosFree(font.stripSeg);
  }
}

// The smallest left offset is subtracted from every character: with -2 as the smallest, j gets -2
// + 2 = 0 and A gets 1 + 2 = 3. The distance between the two stays 3.
TEST_F(TextSoftFont, NegativeLeftOffsetsAreTakenOffAll) {
  const TestGlyph j{'j', {".#", ".#", "##"}, -2, 2, 2};
  ASSERT_EQ(load(softFont(SoftFontShape{}, {kA, j})), FONT_OK);
  EXPECT_EQ(spacing['j'].leftOffset, 0);
  EXPECT_EQ(spacing['A'].leftOffset, 3);
  dosFree(font.stripSeg);
}

TEST_F(TextSoftFont, ZeroBytesAfterDataAndCharactersAbove127AreSkipped) {
  // A copy of a good glyph, so that its code of 200 is the one reason for it to be skipped.
  TestGlyph high = kB;
  high.code = 200;
  // Put together by hand because the zero bytes have to stand between the sequences.
  std::string bytes = font_test::softDescriptor(SoftFontShape{}) + std::string(3, '\0') +
                      font_test::softCharacter(kA) + std::string(1, '\0') +
                      font_test::softCharacter(high);
  ASSERT_EQ(load(bytes), FONT_OK);
  EXPECT_EQ(font.location[201] - font.location[200], 0);
  EXPECT_EQ(font.location['A' + 1] - font.location['A'], 3);
  dosFree(font.stripSeg);
}

TEST_F(TextSoftFont, CharacterDataWithoutACodeOrWithAnotherFormIsNotUsed) {
  const std::string a = font_test::softCharacter(kA);
  // Starts at the data sequence and so drops the one before it that names the character code.
  const std::string noCode = a.substr(a.find("\x1b(s"));
  std::string continued = a;
  // The sequence opens with ESC, (, s, two digits and W, which is 6 bytes; + 1 is then the second
  // byte of the data.
  continued[continued.find("\x1b(s") + 6 + 1] = 1;  // continuation byte
  for (const std::string& c : {noCode, continued}) {
    // Such data is passed over without failing the load: the result is FONT_OK and A has no
    // columns.
    ASSERT_EQ(load(font_test::softDescriptor(SoftFontShape{}) + c), FONT_OK);
    EXPECT_EQ(font.location['A' + 1] - font.location['A'], 0);
    dosFree(font.stripSeg);
  }
}

// The cell has rows 0 to 7. A glyph that would start above it or end below it is left out whole
// rather than cut, but it keeps its column in the strip, which stays blank.
TEST_F(TextSoftFont, GlyphsThatDoNotFitTheCellAreNotCopied) {
  const TestGlyph high{'A', {"#", "#"}, 0, 7, 1};   // top row at 6 - 7 = -1
  const TestGlyph low{'B', {"#", "#", "#"}, 0, 0, 1};  // rows 6..8 of 8
  ASSERT_EQ(load(softFont(SoftFontShape{}, {high, low})), FONT_OK);
  EXPECT_EQ(stripGlyph(font, 'A'), std::vector<std::string>(8, "."));
  EXPECT_EQ(stripGlyph(font, 'B'), std::vector<std::string>(8, "."));
  dosFree(font.stripSeg);
}

TEST_F(TextSoftFont, GlyphsWiderThanTheCellAreClippedToIt) {
  SoftFontShape narrow;
  narrow.cellWidth = 2;
  ASSERT_EQ(load(softFont(narrow, {kB})), FONT_OK);
  // Row 3 of the cell is B's second row, \"###\". Two of its pixels are copied, and the strip
  // still keeps three columns for B.
  EXPECT_EQ(stripGlyph(font, 'B')[3], "##.") << "the third column stays blank";
  dosFree(font.stripSeg);
}

// The text in what is printed when the case fails, as the bytes alone would not tell which one it
// was.
struct BadCase {
  const char* what;
  std::string bytes;
  int result;
};

// Shared by the test of the results and the test for leaked blocks, so a case added here is
// checked for both. The cases are mostly built from a good descriptor d and a good character a,
// with one thing spoilt.
std::vector<BadCase> badCases() {
  const std::string d = font_test::softDescriptor(SoftFontShape{});
  const std::string a = font_test::softCharacter(kA);
  std::string shortDescriptor = d;
  shortDescriptor.replace(0, 6, "\x1b)s40W");
  // Cut to the 6 bytes of the opening and the 40 it announces, so that the count is true and only
  // the descriptor's length is wrong.
  shortDescriptor.resize(6 + 40);
  std::string wrongCount = a;
  // The count goes up by 7, and the case below appends 7 bytes, so the data is all there and only
  // the size disagrees with the glyph's.
  wrongCount.replace(a.find("(s") + 2, 2, "27");  // 16 + 4 rows of 1 byte is 20
  TestGlyph wide{'W', std::vector<std::string>(2, std::string(300, '#'))};
  SoftFontShape noHeight;
  noHeight.cellHeight = 0;
  return {
      {"empty", "", FONT_BAD_CONTENTS},
      {"not an escape", "PK\x03\x04", FONT_BAD_CONTENTS},
      {"text after the font", d + a + "junk", FONT_BAD_CONTENTS},
      {"unknown sequence", d + "\x1b&l0O", FONT_BAD_CONTENTS},
      {"no digits", d + "\x1b*cE", FONT_BAD_CONTENTS},
      {"number too large", d + "\x1b*c99999999E", FONT_BAD_CONTENTS},
      {"descriptor shorter than itself", shortDescriptor, FONT_BAD_CONTENTS},
      {"character size mismatch", d + wrongCount + std::string(7, 'x'), FONT_BAD_CONTENTS},
      {"data past the end", d + a.substr(0, a.size() - 2), FONT_BAD_CONTENTS},
      {"sequence cut in its number", d + "\x1b*c6", FONT_BAD_CONTENTS},
      {"characters only", a, FONT_BAD_CONTENTS},
      {"300 pixels wide", d + font_test::softCharacter(wide), FONT_TOO_WIDE},
      {"cell height 0", softFont(noHeight, {kA}), FONT_BAD_CONTENTS},
  };
}

TEST_F(TextSoftFont, MalformedFilesGiveTheirResults) {
  for (const BadCase& c : badCases()) {
    EXPECT_EQ(load(c.bytes), c.result) << c.what;
  }
  // A file that cannot be opened has its own result; the empty file above was read and has bad
  // contents.
  EXPECT_EQ(loadSoftFont("NONE.M8", font, spacing), FONT_NOT_READ);
}

// Nothing is freed here, so a block that the loader kept on one of its error paths would lower the
// free memory at the end.
TEST_F(TextSoftFont, FailuresLeaveNoBlocksBehind) {
  const uint32_t before = dosFreeMemory();
  for (const BadCase& c : badCases()) load(c.bytes);
  EXPECT_EQ(dosFreeMemory(), before);
}

TEST_F(TextSoftFont, ATruncatedFileEndsItsScanQuietlyNearItsEnd) {
  // 65500 bytes are read; what comes after is cut off mid-sequence.
  std::string bytes = softFont(SoftFontShape{}, {kA});
  while (bytes.size() < kFontBufferBytes + 100) bytes += font_test::softCharacter(kB);
  ASSERT_EQ(load(bytes), FONT_OK);
  // B was defined again and again, yet it has the width of one glyph: repeats do not add columns.
  EXPECT_EQ(font.location['B' + 1] - font.location['B'], 3);
  dosFree(font.stripSeg);
  bytes = softFont(SoftFontShape{}, {kA});
  // The zeros end 10 bytes before the buffer does, so the garbage starts inside the last 20 bytes
  // and its 18 characters run 8 past the buffer. In a file that fits, as in badCases, trailing
  // text is an error.
  bytes += std::string(kFontBufferBytes - bytes.size() - 10, '\0') + "garbage 0123456789";
  EXPECT_EQ(load(bytes), FONT_OK) << "fewer than 20 bytes left: the scan stops";
  dosFree(font.stripSeg);
}

// A and B take 400 of the 512 pixels, and C would bring it to 600. D is one pixel wide and would
// fit, but it is dropped because a lower code was.
TEST_F(TextSoftFont, CharactersBeyondTheStripAreDroppedWithAllHigherOnes) {
  SoftFontShape tall;
  tall.cellHeight = 1000;  // (65500 / 1000 = 65, even 64) x 8 = 512 pixels
  tall.baseline = 900;
  const std::vector<std::string> rows(1, std::string(200, '#'));
  ASSERT_EQ(load(softFont(tall, {{'A', rows, 0, 1}, {'B', rows, 0, 1}, {'C', rows, 0, 1},
                                 {'D', {"#"}, 0, 1}})),
            FONT_DROPPED);
  EXPECT_EQ(font.location['B' + 1] - font.location['B'], 200);
  EXPECT_EQ(font.location['C' + 1] - font.location['C'], 0);
  EXPECT_EQ(font.location['D' + 1] - font.location['D'], 0) << "higher codes go too";
  // The strip is made for the 400 pixels kept, 400 / 8 = 50 bytes a row, not for the limit of 64.
  EXPECT_EQ(font.rowBytes, 50);
  dosFree(font.stripSeg);
}

TEST_F(TextSoftFont, NoMemoryForTheFileOrTheStrip) {
  const std::string bytes = softFont(SoftFontShape{}, {kA});
  dos_test::writeHost(dir.path() / "T.M8", bytes);
  // Memory full of blocks the file's size, then of paragraphs; one file-sized hole.
  std::vector<uint16_t> taken;
  for (uint16_t seg; (seg = dosAlloc(uint32_t(bytes.size()))) != 0;) taken.push_back(seg);
  // The last file-sized block is remembered before the next loop appends more to taken.
  const uint16_t hole = taken.back();
  // Uses up the remainders too small for a file-sized block, so that nothing at all is free.
  for (uint16_t seg; (seg = dosAlloc(1)) != 0;) taken.push_back(seg);
  EXPECT_EQ(loadSoftFont("T.M8", font, spacing), FONT_NO_MEMORY) << "no block for the file";
  // The hole holds the file exactly and nothing more, so the second call gets past the file's
  // block and fails at the strip's.
  dosFree(hole);
  EXPECT_EQ(loadSoftFont("T.M8", font, spacing), FONT_NO_MEMORY) << "none for the strip";
  for (uint16_t seg : taken) {
    // The hole was freed above and must not be freed twice.
    if (seg != hole) dosFree(seg);
  }
}

}  // namespace
