// The font catalogue: family names and sizes from file names, the scan of the kind's
// directory, markSizes.
#include "text/font_catalogue.h"

#include <cstring>
#include <string>

#include "text_font_test_support.h"

namespace {

// Each row pins one part of the rule: directory and extension drop out, the rest goes to lower
// case, and capitals fall on the first letter and on the letter after the first underscore only,
// so a_b_c ends in a small c.
TEST(TextCatalogue, FamilyNamesFromFileNames) {
  struct Case {
    const char* file;
    const char* family;
  } cases[] = {
      {"TIMES.M24", "Times"},        {"NEW_YORK.M12", "New_York"}, {"a_b_c.M8", "A_B_c"},
      {"c:\\fonts\\ARIAL.M8", "Arial"}, {"sYSTEm.M12", "System"},  {"X", "X"},
      {"_FOO.M8", "_Foo"},
  };
  for (const Case& c : cases) {
    char family[kFamilyNameBytes];
    familyOfFile(c.file, family);
    EXPECT_STREQ(family, c.family) << c.file;
  }
}

// No extension, or one without digits, gives 0. Of a longer number only the last two digits count:
// M123 reads as 23.
TEST(TextCatalogue, SizesFromFileNames) {
  struct Case {
    const char* file;
    int size;
  } cases[] = {
      {"TIMES.M24", 24}, {"ARIAL.M8", 8}, {"ARIAL.M96", 96}, {"ARIAL.M", 0},
      {"ARIAL.M10", 10}, {"A.M123", 23},  {"A.MX", 0},       {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(sizeOfFile(c.file), c.size) << c.file;
}

struct TextCatalogueScan : dos_test::DosDrive {
  void files(const char* directory, std::initializer_list<const char*> names) {
    for (const char* n : names) dos_test::writeHost(dir.path() / directory / n, "x");
  }
  // Writes the catalogue in its own order, so a comparison checks the order of families and sizes
  // as well as their presence.
  static std::string listing() {
    std::string out;
    for (int i = 0; i < fontCatalogue.count; ++i) {
      const FontFamily& f = fontCatalogue.families[i];
      out += std::string(i ? " " : "") + f.name + ":";
      for (int k = 0; k < f.sizeCount; ++k) out += (k ? "," : "") + std::to_string(f.sizes[k].size);
    }
    return out;
  }
};

// ARIAL.M and SIZE0.M0 have size 0 and are left out, as are names of the other kind. Sizes follow
// the file names as text, so M10 comes before M8; System's built-in 8 comes ahead of the 12 from
// its file.
TEST_F(TextCatalogueScan, FamiliesInTheKindsDirectoryWithSystemFirst) {
  files("monofont", {"ARIAL.M8", "ARIAL.M96", "ARIAL.M", "ARIAL.M10", "TIMES.M24", "ARIAL.C8",
                     "SYSTEM.M12", "README.TXT", "SIZE0.M0"});
  files("clrfont", {"GLOW.C24", "GLOW.C8", "GLOW.M8"});
  std::strcpy(fontFiles.home, "c:\\");
  fontFiles.kind = FONT_MONO;
  const FarPtr area = dosGetTransferArea();
  scanFonts();
  EXPECT_EQ(listing(), "System:8,12 Arial:10,8,96 Times:24");
  EXPECT_EQ(dosGetTransferArea(), area) << "the transfer area is given back";
  EXPECT_EQ(std::string(fontCatalogue.families[1].sizes[1].file), "ARIAL.M8");
  markSizes("Arial");
  // Arial has three sizes but only two flags: 10 has no place in the size menu.
  const bool arial[kMenuSizeCount] = {true, false, false, false, false, false, false, false, true};
  for (int i = 0; i < kMenuSizeCount; ++i) EXPECT_EQ(fontCatalogue.sizeFlags[i], arial[i]) << i;
  markSizes("Nothing");
  for (bool flag : fontCatalogue.sizeFlags) EXPECT_FALSE(flag);
  fontFiles.kind = FONT_COLOUR;
  scanFonts();
  EXPECT_EQ(listing(), "System:8 Glow:24,8");
  // The kind is global and outlives the fixture, so it is put back for the tests that follow.
  fontFiles.kind = FONT_MONO;
}

TEST_F(TextCatalogueScan, AMissingDirectoryLeavesSystemAlone) {
  std::strcpy(fontFiles.home, "c:\\");
  scanFonts();
  EXPECT_EQ(listing(), "System:8");
}

TEST(TextCatalogue, EntriesThatDoNotFitAreSkipped) {
  // A count of 1 keeps entry 0 as System's place, which leaves room for kMostFamilies - 1 new
  // families.
  fontCatalogue.count = 1;
  for (int i = 0; i < kMostFamilies + 3; ++i) {
    const std::string name = "F" + std::to_string(i) + ".M8";
    EXPECT_EQ(catalogueAdd(name.c_str()), i < kMostFamilies - 1) << name;
  }
  EXPECT_EQ(fontCatalogue.count, kMostFamilies);
  // Entry 1 still holds F0 and its size from the loop above, so a new family must start its size
  // list afresh for all kMostSizes to fit.
  fontCatalogue.count = 1;
  for (int size = 1; size <= kMostSizes + 2; ++size) {
    const std::string name = "MANY.M" + std::to_string(size);
    EXPECT_EQ(catalogueAdd(name.c_str()), size <= kMostSizes) << name;
  }
  // The family is full by now, so a true result means the duplicate is recognised before room is
  // checked.
  EXPECT_TRUE(catalogueAdd("MANY.M1")) << "a size it has is no new entry";
}

}  // namespace
