// selectFont: System, the loaded font and files in its place, every failure with its
// message and System current afterwards; releaseFont gives everything back.
#include "text/font_select.h"

#include <cstring>

#include "display/system_font.h"
#include "text/font_catalogue.h"
#include "text_font_test_support.h"

namespace {

using font_test::SoftFontShape;
using font_test::TestGlyph;

// A top of 4 with 4 rows stands the glyph on the baseline; the advance of 4 leaves one blank
// column after its 3.
const TestGlyph kA{'A', {".#.", "#.#", "###", "#.#"}, 0, 4, 4};

struct TextSelect : dos_test::DosDrive {
  // The files and the kind must be in place before scanFonts, which lists what it finds in that
  // kind's directory. GONE.M8 is added by hand afterwards, so the catalogue offers a font that has
  // no file.
  TextSelect() {
    const std::string good = font_test::softFont(SoftFontShape{}, {kA});
    for (const char* name : {"TIMES.M8", "TIMES.M12", "COPY.M8"}) put(name, good);
    put("BAD.M8", "not a font");
    put("WIDE.M8", font_test::softFont(SoftFontShape{},
                                       {{'W', {std::string(300, '#')}, 0, 1}}));
    font_test::recordAlerts();
    fontsStart("c:\\");
    loadSystemFont(false, nullptr);
    fontFiles.kind = FONT_MONO;
    scanFonts();
    catalogueAdd("GONE.M8");
  }
  // The font state is global, so the strips are given back here, while the drive and machine of
  // the base class still exist.
  ~TextSelect() override {
    releaseFont();
    releaseSystemFont();
    alertFormsReset();
  }
  void put(const char* name, const std::string& bytes) {
    dos_test::writeHost(dir.path() / "monofont" / name, bytes);
  }
  // sizeIndex is a slot of the size menu, not a place in the family's own list: slot 0 is size 8
  // and slot 1 is size 12, though the scan lists Times as 12 before 8. markSizes has to run first
  // to set the flags for this family.
  static bool choose(const char* family, int sizeIndex) {
    markSizes(family);
    return selectFont(family, sizeIndex);
  }
};

TEST_F(TextSelect, AFileFontBecomesCurrentUnderItsFamilyAndSize) {
  EXPECT_TRUE(choose("Times", 1));
  EXPECT_EQ(systemFontState.current, &fontFiles.loaded);
  EXPECT_EQ(systemFontState.currentSpacing, fontFiles.spacing);
  EXPECT_STREQ(fontFiles.loaded.name, "Times");
  EXPECT_EQ(fontFiles.loaded.nominalSize, 12) << "the menu size, not the file's own";
  EXPECT_EQ(fontFiles.spacing['A'].advance, 4);
  const uint16_t strip = fontFiles.loaded.stripSeg;
  EXPECT_TRUE(choose("Times", 1)) << "the same font again: nothing changes";
  EXPECT_EQ(fontFiles.loaded.stripSeg, strip);
  // Choosing System only changes which font is current; the loaded font keeps its strip, which
  // lets the next choice return to it.
  EXPECT_TRUE(choose("System", 0));
  EXPECT_EQ(systemFontState.current, &systemFontState.system);
  EXPECT_EQ(systemFontState.currentSpacing, nullptr);
  EXPECT_TRUE(choose("Times", 1)) << "the loaded font is current again, not read again";
  EXPECT_EQ(fontFiles.loaded.stripSeg, strip);
  EXPECT_TRUE(font_test::shownAlerts().empty());
}

// A slot whose flag is off is turned down before any file is tried, which is why no alert appears,
// unlike a listed font that fails to load.
TEST_F(TextSelect, ASizeTheFamilyLacksGivesSystemWithoutAMessage) {
  EXPECT_FALSE(choose("Times", 2));
  EXPECT_FALSE(choose("Nowhere", 0));
  EXPECT_EQ(systemFontState.current, &systemFontState.system);
  EXPECT_TRUE(font_test::shownAlerts().empty());
}

TEST_F(TextSelect, FailuresFallBackToSystemWithTheirMessages) {
  struct Case {
    const char* family;
    std::string message;
  } cases[] = {
      {"Gone", "Couldn't load font: / Gone 8."},
      {"Bad", "Font file has improper contents. / fONt iGNOREd, a qUOl fONt uSEd iNSTEDd."},
      {"Wide", "Characters are wider than 255 pixels. / fONt iGNOREd, a qUOl fONt uSEd iNSTEDd."},
  };
  for (const Case& c : cases) {
    // Every case starts with Times loaded, so there is an earlier font to release. Free memory is
    // taken while its strip is held and must therefore grow, even though the new load failed.
    ASSERT_TRUE(choose("Times", 0));
    font_test::shownAlerts().clear();
    const uint32_t free = dosFreeMemory();
    EXPECT_FALSE(choose(c.family, 0)) << c.family;
    ASSERT_EQ(font_test::shownAlerts().size(), 1u) << c.family;
    EXPECT_EQ(font_test::shownAlerts()[0], c.message);
    EXPECT_EQ(systemFontState.current, &systemFontState.system) << c.family;
    EXPECT_FALSE(fontFiles.loadedValid) << "the previous font was released first";
    EXPECT_GT(dosFreeMemory(), free) << "its strip is free";
  }
}

TEST_F(TextSelect, ReleaseFontGivesBackTheStripAndMakesSystemCurrent) {
  // Taken with only System loaded, so the equal figure after releaseFont shows that nothing of the
  // font stays allocated.
  const uint32_t free = dosFreeMemory();
  ASSERT_TRUE(choose("Copy", 0));
  EXPECT_LT(dosFreeMemory(), free);
  releaseFont();
  EXPECT_EQ(dosFreeMemory(), free);
  EXPECT_EQ(systemFontState.current, &systemFontState.system);
  releaseFont();
  EXPECT_EQ(dosFreeMemory(), free) << "twice is harmless";
}

TEST_F(TextSelect, TheSystemFontFileReadsThroughTheSoftFontLoader) {
  // Written after the scan, so the catalogue does not know this file; loadSystemFont finds it from
  // the home directory it is given.
  put("SYSTEM.M12", font_test::softFont(SoftFontShape{}, {kA}));
  loadSystemFont(true, "c:\\");
  EXPECT_EQ(systemFont().nominalSize, 12);
  EXPECT_STREQ(systemFont().name, "System");
  EXPECT_TRUE(largeInterfaceFont());
  EXPECT_EQ(font_test::stripGlyph(systemFont(), 'A')[3], "#.#");
  // The second load must also drop the 12-point font read above: the size goes back to 8 instead
  // of staying at 12.
  put("SYSTEM.M12", "broken");
  loadSystemFont(true, "c:\\");
  EXPECT_EQ(systemFont().nominalSize, 8) << "a file that does not read leaves the built-in font";
}

}  // namespace
