// The program directory overlaid read-only onto the root of C:.
#include <sys/stat.h>

#include <functional>

#include "dos_test_support.h"

namespace {

using dos_test::TempDir;
using dos_test::readHost;
using dos_test::writeHost;
namespace fs = std::filesystem;

// Sets up two host directories, home for C: and program for the overlay. Both hold quol-pnt with
// different text, so a read shows which one was used.
struct DosOverlay : ::testing::Test {
  DosOverlay() {
    writeHost(program.path() / "monofont" / "SANS.M12", "sans");
    writeHost(program.path() / "PRLIST.PSF", "list");
    writeHost(program.path() / "quol-pnt", "theirs");
    writeHost(home.path() / "quol-pnt", "mine");
  }
  // The machine is made once the directories hold what the test wants.
  machine::Machine& start() {
    machine::MachineConfig cfg;
    cfg.drives['C'] = home.path().string();
    cfg.programDir = program.path().string();
    m = std::make_unique<machine::Machine>(cfg);
    platformAttach(m.get());
    criticalErrorHandlerInstall();
    return *m;
  }
  static std::string read(const char* name) {
    const int h = dosOpen(name, DOS_READ);
    // A failed open becomes a text of its own, so one comparison tells a hidden file from a found
    // one.
    if (h < 0) return "(none)";
    char buffer[16] = {};
    const int32_t n = dosRead(h, buffer, sizeof buffer - 1);
    dosClose(h);
    return n < 0 ? "(error)" : std::string(buffer, size_t(n));
  }
  // Declared before m so that the machine is destroyed first, while its directories still exist.
  TempDir home, program;
  std::unique_ptr<machine::Machine> m;
};

TEST_F(DosOverlay, ItsEntriesShowInTheRootUnlessTheRootHasThem) {
  start();
  EXPECT_EQ(read("\\MONOFONT\\SANS.M12"), "sans");
  EXPECT_EQ(read("c:\\monofont\\sans.m12"), "sans") << "DOS names are case-blind";
  EXPECT_EQ(read("PRLIST.PSF"), "list");
  EXPECT_EQ(read("QUOL-PNT"), "mine") << "the home directory's own file wins";
  // The home directory's entries come first and the overlay's follow; QUOL-PNT, present in both,
  // is listed once.
  EXPECT_EQ(dos_test::DosDrive::findAll("*.*", DOS_ATTR_DIRECTORY), "QUOL-PNT PRLIST.PSF MONOFONT");
  EXPECT_EQ(dos_test::DosDrive::findAll("\\MONOFONT\\*.M*", 0), "SANS.M12");
  EXPECT_EQ(dosChangeDirectory("MONOFONT"), 0);
  EXPECT_EQ(read("SANS.M12"), "sans");
  EXPECT_EQ(lastCriticalError(), 0);
}

// The overlay works by whole top-level entries and does not merge directories: once home has a
// MONOFONT, the program's fonts are out of reach.
TEST_F(DosOverlay, AHomeDirectoryOfItsOwnHidesTheProgramsWhole) {
  writeHost(home.path() / "monofont" / "MINE.M8", "mine");
  start();
  EXPECT_EQ(read("MONOFONT\\MINE.M8"), "mine");
  EXPECT_EQ(read("MONOFONT\\SANS.M12"), "(none)");
}

TEST_F(DosOverlay, NothingInItCanBeChanged) {
  start();
  struct Case {
    const char* what;
    std::function<bool()> fails;
    // Calls on paths inside an overlaid directory raise the write-protect error, while calls on
    // the overlay's own top-level entries just fail.
    uint16_t critical;  // 1: write protected; 0: refused without one
  } cases[] = {
      {"create inside", [] { return dosCreate("MONOFONT\\NEW.M8") == -1; }, 1},
      {"create over", [] { return dosCreate("MONOFONT\\SANS.M12") == -1; }, 1},
      {"open to write", [] { return dosOpen("MONOFONT\\SANS.M12", DOS_READ_WRITE) == -1; }, 1},
      {"delete inside", [] { return dosDelete("MONOFONT\\SANS.M12") != 0; }, 1},
      {"mkdir inside", [] { return dosMakeDirectory("MONOFONT\\DIR") != 0; }, 1},
      {"delete at the top", [] { return dosDelete("PRLIST.PSF") != 0; }, 0},
      {"rename at the top", [] { return dosRename("MONOFONT", "FONTS") != 0; }, 0},
      {"rmdir at the top", [] { return dosRemoveDirectory("MONOFONT") != 0; }, 0},
      {"open to write at the top", [] { return dosOpen("PRLIST.PSF", DOS_WRITE) == -1; }, 0},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(c.fails()) << c.what;
    // The code must belong to this call alone: "delete at the top" expects 0 straight after a case
    // that expects 1.
    EXPECT_EQ(lastCriticalError(), c.critical) << c.what;
  }
  // A failure result alone would not show that the host files were left untouched, so they are
  // read directly.
  EXPECT_EQ(readHost(program.path() / "monofont" / "SANS.M12"), "sans");
  EXPECT_EQ(readHost(program.path() / "PRLIST.PSF"), "list");
  EXPECT_FALSE(fs::exists(program.path() / "monofont" / "NEW.M8"));
  EXPECT_FALSE(fs::exists(program.path() / "FONTS"));
  const int h = dosCreate("QUOL-PNT");
  EXPECT_GE(h, 0) << "the home directory stays writable";
  dosClose(h);
}

TEST_F(DosOverlay, StartedInsideTheProgramDirectoryItIsAnOrdinaryDrive) {
  // Built here rather than with start(), because C: has to be the program directory itself. With
  // both paths the same, creating a file there succeeds and raises no critical error.
  machine::MachineConfig cfg;
  cfg.drives['C'] = program.path().string();
  cfg.programDir = program.path().string();
  m = std::make_unique<machine::Machine>(cfg);
  platformAttach(m.get());
  const int h = dosCreate("NEW.LBM");
  EXPECT_GE(h, 0);
  dosClose(h);
  EXPECT_EQ(lastCriticalError(), 0);
}

}  // namespace
