/*
 * Checks the conversions between host file names and DOS 8.3 names. Names given by a program are
 * normalised or refused, host names are tested for being usable unchanged, and other host names
 * get a numbered alias. Searches compare two names in the fixed 11-character directory form, so a
 * pattern has to go through directoryForm before matches sees it.
 */
#include <gtest/gtest.h>

#include "machine/dos_names.h"

namespace {

using namespace machine::dosname;

// Overlong parts are cut to 8 and 3 characters and a trailing dot is dropped, but a second dot, a
// leading dot or a forbidden character refuses the whole name.
TEST(DosNames, ProgramNamesAreCutAndUpperCasedOrRefused) {
  struct Case {
    const char* in;
    bool wildcards;
    const char* out;  // nullptr: refused
  } cases[] = {
      {"pic.lbm", false, "PIC.LBM"},
      {"LongFileName.text", false, "LONGFILE.TEX"},
      {"readme.", false, "README"},
      {"a~1_$x.{}", false, "A~1_$X.{}"},
      {"*.lbm", true, "*.LBM"},
      {"p?c.*", true, "P?C.*"},
      {"*.lbm", false, nullptr},
      {"a.b.c", false, nullptr},
      {".profile", false, nullptr},
      {"", false, nullptr},
      {"a b", false, nullptr},
      {"a+b", false, nullptr},
      {"a:b", false, nullptr},
      {"a\"b", false, nullptr},
      {"a|b", false, nullptr},
      {"a<b>", false, nullptr},
      {"caf\xc3\xa9", false, nullptr},
      {"tab\t", false, nullptr},
  };
  for (const Case& c : cases) {
    std::string out;
    const bool ok = normalize(c.in, c.wildcards, out);
    EXPECT_EQ(ok, c.out != nullptr) << c.in;
    // The null check keeps a wrongly accepted name from being compared with a null string.
    if (ok && c.out) {
      EXPECT_EQ(out, c.out) << c.in;
    }
  }
}

// Stricter than normalize: nothing is cut or dropped here, so an overlong name or a trailing dot
// fails, while lower case passes.
TEST(DosNames, HostNamesThatAreDosNamesAsTheyStand) {
  const char* dos[] = {"pic.lbm", "PIC.LBM", "Readme", "a", "12345678.abc", "x~1.$$$"};
  const char* notDos[] = {"longername.txt", "file.jpeg", ".hidden", "a.b.c", "has space",
                          "name.", "b\xc3\xa4r", "semi;colon", "back\\slash"};
  for (const char* n : dos) EXPECT_TRUE(isDosName(n)) << n;
  for (const char* n : notDos) EXPECT_FALSE(isDosName(n)) << n;
}

TEST(DosNames, WildcardsMatchInTheDirectoryForm) {
  EXPECT_EQ(directoryForm("PIC.LBM"), "PIC     LBM");
  // The star fills the rest of its own field with question marks, 8 for the name and 3 for the
  // extension.
  EXPECT_EQ(directoryForm("*.*"), "???????????");
  EXPECT_EQ(directoryForm("P*X.L?M"), "P???????L?M") << "characters after * are dropped";
  EXPECT_EQ(directoryForm(".."), "..         ");
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  } cases[] = {
      {"*.*", "PIC.LBM", true},     {"*.*", "README", true},     {"*", "README", true},
      {"*", "PIC.LBM", false},      {"*.LBM", "PIC.LBM", true},  {"*.LBM", "PIC.BBM", false},
      {"P?C.*", "PIC.LBM", true},   {"P?C.*", "PC.LBM", false},  {"PIC", "PIC", true},
      {"PIC", "PICS", false},       {"*.", "README", true},      {"*.", "PIC.LBM", false},
      {"*.*", "..", true},          {"*", ".", true},            {"????????.???", "A.B", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(matches(directoryForm(c.pattern), directoryForm(c.name)), c.match)
        << c.pattern << " " << c.name;
  }
}

TEST(DosNames, AliasesAreValidDosNames) {
  struct Case {
    const char* host;
    unsigned n;
    const char* alias;
  } cases[] = {
      {"longername.txt", 1, "LONGER~1.TXT"},
      {"file.jpeg", 2, "FILE~2.JPE"},
      {".bashrc", 1, "BASHRC~1"},
      {"my picture (1).lbm", 1, "MYPICT~1.LBM"},
      {"a.b.c.d", 1, "ABC~1.D"},
      {"\xc3\xa9t\xc3\xa9.pcx", 1, "T~1.PCX"},
      {"x", 12345, "X~12345"},
      {"abcdefgh", 1234567, "~1234567"},
  };
  for (const Case& c : cases) {
    // The number takes its room from the base name: 1 leaves six characters of longername, while
    // 1234567 fills all eight places with its tilde and leaves none.
    const std::string a = alias(c.host, c.n);
    EXPECT_EQ(a, c.alias) << c.host;
    EXPECT_TRUE(isDosName(a)) << a;
  }
}

}  // namespace
