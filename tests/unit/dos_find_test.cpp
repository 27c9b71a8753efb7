/*
 * Checks the directory search, calls 4Eh to begin and 4Fh to go on, against files made on the
 * host. Each hit is written into the current transfer area, which also carries the state of the
 * search, so the caller has to set the area before a call and read the name before the next one.
 * The tests cover which entries a pattern and attributes select, the byte layout of a result, two
 * searches running in turn, and the short aliases given to host names that do not fit DOS.
 */
#include <sys/stat.h>

#include <cstring>

#include "dos_test_support.h"

namespace {

using dos_test::DosDrive;
using dos_test::writeHost;
namespace fs = std::filesystem;

using DosFind = DosDrive;

TEST_F(DosFind, WildcardsAndAttributesChooseTheEntries) {
  writeHost(dir.path() / "pic.lbm", "12345");
  writeHost(dir.path() / "Brush.BBM", "");
  writeHost(dir.path() / "readme", "");
  writeHost(dir.path() / ".hidden", "");
  fs::create_directory(dir.path() / "fonts");
  writeHost(dir.path() / "fonts" / "a.fnt", "");

  struct Case {
    const char* pattern;
    uint16_t attributes;
    const char* names;
  } cases[] = {
      {"*.*", 0, "BRUSH.BBM PIC.LBM README"},
      {"*.*", DOS_ATTR_DIRECTORY, "BRUSH.BBM FONTS PIC.LBM README"},
      {"*.*", DOS_ATTR_HIDDEN, "HIDDEN~1 BRUSH.BBM PIC.LBM README"},
      {"*.lbm", 0, "PIC.LBM"},
      {"?????.*", 0, "BRUSH.BBM PIC.LBM"},  // "?" matches blanks too
      {"?I?.*", 0, "PIC.LBM"},
      {"*", 0, "README"},
      {"pic.lbm", 0, "PIC.LBM"},
      {"nothing.*", 0, ""},
      {"FONTS\\*.*", DOS_ATTR_DIRECTORY, ". .. A.FNT"},
      {"fonts/*.fnt", 0, "A.FNT"},
      {"c:\\fonts\\..\\*.bbm", 0, "BRUSH.BBM"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(findAll(c.pattern, c.attributes), c.names) << c.pattern;
  }
  EXPECT_EQ(dosFind(0x4E, "nothing.*", 0), 18) << "no more files";
  // A missing directory is a path error, unlike a pattern that merely matches nothing.
  EXPECT_EQ(dosFind(0x4E, "nodir\\*.*", 0), 3);
  EXPECT_EQ(dosFind(0x4E, "*.*", DOS_ATTR_VOLUME), 18);
}

TEST_F(DosFind, TheTransferAreaHasTheDosLayout) {
  // 70000 is more than 65535, so both halves of the 32-bit size field must be right.
  writeHost(dir.path() / "pic.lbm", std::string(70000, 'x'));
  // A date 400 days back cannot be confused with the time of the search.
  fs::last_write_time(dir.path() / "pic.lbm",
                      fs::file_time_type::clock::now() - std::chrono::hours(24 * 400));
  const uint16_t seg = dosAlloc(64);
  dosSetTransferArea(FarPtr{seg, 0});
  ASSERT_EQ(dosFind(0x4E, "PIC.LBM", 0), 0);
  const uint8_t* dta = farPointer(seg, 0);
  EXPECT_EQ(dta, dosTransferArea());
  EXPECT_EQ(dta[21], DOS_ATTR_ARCHIVE);
  uint32_t size;
  std::memcpy(&size, dta + 26, 4);
  EXPECT_EQ(size, 70000u);
  EXPECT_STREQ(reinterpret_cast<const char*>(dta + 30), "PIC.LBM");

  struct stat st {};
  stat((dir.path() / "pic.lbm").c_str(), &st);
  struct tm t {};
  localtime_r(&st.st_mtime, &t);
  // Time and date are words with the low byte first.
  const uint16_t time = uint16_t(dta[22] | dta[23] << 8);
  const uint16_t date = uint16_t(dta[24] | dta[25] << 8);
  EXPECT_EQ(date >> 9, t.tm_year + 1900 - 1980);
  EXPECT_EQ((date >> 5) & 15, t.tm_mon + 1);
  EXPECT_EQ(date & 31, t.tm_mday);
  EXPECT_EQ(time >> 11, t.tm_hour);
  EXPECT_EQ((time >> 5) & 63, t.tm_min);
  // Seconds are stored in steps of two: 37 becomes 18 and reads back as 36, so the host value
  // loses its lowest bit as well.
  EXPECT_EQ((time & 31) * 2, t.tm_sec & ~1);
  EXPECT_EQ(dosFind(0x4F, nullptr, 0), 18);
}

TEST_F(DosFind, TwoSearchesInTwoAreasGoOnSeparately) {
  for (const char* n : {"a1", "a2", "a3", "b1", "b2"}) writeHost(dir.path() / n, "");
  const uint16_t seg = dosAlloc(256);
  // The areas lie 64 bytes apart; the name starts at byte 30 and needs at most 13 bytes, so the
  // results do not overlap.
  const FarPtr one{seg, 0}, two{seg, 64};
  std::string first, second;
  const auto name = [] { return std::string(reinterpret_cast<const char*>(dosTransferArea() + 30)); };
  dosSetTransferArea(one);
  ASSERT_EQ(dosFind(0x4E, "A*", 0), 0);
  first += name();
  dosSetTransferArea(two);
  ASSERT_EQ(dosFind(0x4E, "B*", 0), 0);
  second += name();
  // Switching back must resume the A search, although the B search has run since.
  dosSetTransferArea(one);
  while (dosFind(0x4F, nullptr, 0) == 0) first += name();
  dosSetTransferArea(two);
  while (dosFind(0x4F, nullptr, 0) == 0) second += name();
  EXPECT_EQ(first, "A1A2A3");
  EXPECT_EQ(second, "B1B2");

  // An area that holds no search ends at once.
  dosSetTransferArea(FarPtr{seg, 128});
  EXPECT_EQ(dosFind(0x4F, nullptr, 0), 18);
}

TEST_F(DosFind, AliasesAreStableAndFollowTheHostDirectory) {
  writeHost(dir.path() / "longname_b.txt", "b");
  EXPECT_EQ(findAll("*.*", 0), "LONGNA~1.TXT");
  writeHost(dir.path() / "longname_a.txt", "a");  // sorts first, but comes later
  EXPECT_EQ(findAll("*.*", 0), "LONGNA~2.TXT LONGNA~1.TXT") << "the earlier alias is kept";
  const int h = dosOpen("LONGNA~1.TXT", DOS_READ);
  char c = 0;
  dosRead(h, &c, 1);
  dosClose(h);
  // The content shows that the alias still leads to the file that first received it.
  EXPECT_EQ(c, 'b');

  // A host file whose own name is a DOS name wins it from an alias.
  writeHost(dir.path() / "LONGNA~1.TXT", "real");
  // The real name takes ~1, longname_a keeps ~2, and longname_b, pushed out, moves on to ~3.
  EXPECT_EQ(findAll("*.*", 0), "LONGNA~1.TXT LONGNA~2.TXT LONGNA~3.TXT");
  // Names that differ only in case: the first keeps its name, the other gets an alias.
  writeHost(dir.path() / "Same.txt", "");
  // Both files can exist only where the host tells upper and lower case apart.
  writeHost(dir.path() / "SAME.TXT", "");
  EXPECT_EQ(findAll("SAME*.*", 0), "SAME.TXT SAME~1.TXT");

  fs::remove(dir.path() / "longname_b.txt");
  EXPECT_EQ(findAll("LONG*.*", 0), "LONGNA~1.TXT LONGNA~2.TXT") << "a removed file is gone";
  // The alias of the removed file must not open anything, nor pass to another file.
  EXPECT_EQ(dosOpen("LONGNA~3.TXT", DOS_READ), -1);
}

}  // namespace
