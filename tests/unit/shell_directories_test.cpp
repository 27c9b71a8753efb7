/*
 * Runs the start-up directory code on an emulated machine whose drive C: is a real temporary
 * directory. The fixture builds that directory, attaches the machine and makes the root of C:
 * current; the tests then resolve a home directory, change directory or validate the initial file,
 * and read the current directory back to see where the program was left. The machine must be
 * attached before the first DOS call.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "machine/machine.h"
#include "platform/dos.h"
#include "platform/machine_link.h"
#include "shell/directories.h"
#include "shell/initial_file.h"
#include "shell/run_state.h"

namespace {

namespace fs = std::filesystem;

// Drive C: on a fresh host directory holding sub\pic.lbm; the critical-error handler in.
class ShellDirectories : public ::testing::Test {
 protected:
  void SetUp() override {
    // A parameterised test's name contains a slash, so its root lies one level deeper;
    // create_directories makes the missing parents too. What an earlier run left behind is removed
    // first.
    root = fs::temp_directory_path() /
           ("qp_shell_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root);
    fs::create_directories(root / "sub");
    std::ofstream(root / "sub" / "pic.lbm") << "FORM";
    machine::MachineConfig config;
    config.drives['C'] = root.string();
    m = std::make_unique<machine::Machine>(config);
    platformAttach(m.get());
    criticalErrorHandlerInstall();
    // DOS counts drives from 0 for A:, so 2 is C:.
    dosSetDrive(2);
    dosChangeDirectory("\\");
    runStateReset();
  }
  void TearDown() override { fs::remove_all(root); }

  std::string current() {
    char text[kDirectoryBytes] = {};
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
    EXPECT_TRUE(readCurrentDirectory(text));
    return text;
  }
  std::string home(const char* argument) {
    char out[kDirectoryBytes] = {};
    resolveHomeDirectory(argument, "c:\\", out);
    return out;
  }

  fs::path root;
  std::unique_ptr<machine::Machine> m;
};

// The root already ends in its backslash and gets no second one; "SUB" comes back in lower case
// with one added.
TEST_F(ShellDirectories, CurrentDirectoryIsLowerCaseWithAClosingBackslash) {
  EXPECT_EQ(current(), "c:\\");
  ASSERT_EQ(dosChangeDirectory("SUB"), 0);
  EXPECT_EQ(current(), "c:\\sub\\");
}

struct HomeCase {
  const char* name;
  const char* argument;
  const char* home;
};

// Results are in lower case with a closing backslash, whatever the argument looked like. "sub" is
// taken from the current directory, the root. The last two rows cannot be reached and give the
// start directory that home() passes.
const HomeCase kHomeCases[] = {
    {"Absent", nullptr, "c:\\"},
    {"WithDrive", "c:\\sub", "c:\\sub\\"},
    {"UpperCaseDrive", "C:\\SUB", "c:\\sub\\"},
    {"Relative", "sub", "c:\\sub\\"},
    {"DriveAlone", "c:", "c:\\"},
    {"MissingDirectory", "c:\\nothere", "c:\\"},
    {"UnmappedDrive", "q:\\", "c:\\"},
};

class ShellHomeDirectory : public ShellDirectories,
                           public ::testing::WithParamInterface<HomeCase> {};

TEST_P(ShellHomeDirectory, FallsBackToTheStartDirectoryAndLeavesTheCurrentOne) {
  const HomeCase& c = GetParam();
  EXPECT_EQ(home(c.argument), c.home);
  EXPECT_EQ(current(), "c:\\") << "the probe must not move the program";
  // Matters most for the q: row, which asks for a drive that SetUp does not map.
  EXPECT_EQ(lastCriticalError(), 0) << "no critical error left behind";
}

std::string homeCaseName(const ::testing::TestParamInfo<HomeCase>& info) {
  return info.param.name;
}
INSTANTIATE_TEST_SUITE_P(Shell, ShellHomeDirectory, ::testing::ValuesIn(kHomeCases),
                         homeCaseName);

// DOS itself refuses a closing backslash except on the root, yet readCurrentDirectory writes one,
// so a directory read that way can be handed back here unchanged.
TEST_F(ShellDirectories, ChangeToDirectoryTakesTheClosingBackslash) {
  EXPECT_EQ(changeToDirectory("c:\\sub\\"), 0);
  EXPECT_EQ(current(), "c:\\sub\\");
  EXPECT_EQ(changeToDirectory("c:\\"), 0);
  EXPECT_EQ(current(), "c:\\");
  EXPECT_NE(changeToDirectory("c:\\nothere\\"), 0);
}

// The initial file: a good name leaves the program in the file's directory with the bare
// name; a bad one prints its alert and leaves everything as it was.
struct FileCase {
  const char* name;
  const char* given;
  const char* printed;  // "" for a good name
  const char* kept;     // the name afterwards ("" when cleared)
  // The current directory afterwards; a refused name leaves it at the root, where SetUp put it.
  const char* directory;
};

const FileCase kFileCases[] = {
    {"InSubdirectory", "sub\\pic.lbm", "", "pic.lbm", "c:\\sub\\"},
    {"ForwardSlash", "sub/pic.lbm", "", "pic.lbm", "c:\\sub\\"},
    {"FromTheRoot", "\\sub\\pic.lbm", "", "pic.lbm", "c:\\sub\\"},
    {"DriveLetter", "c:pic.lbm", "Sorry, a drive letter is not\npermitted in the initial file name.\n",
     "", "c:\\"},
    {"MissingDirectory", "none\\pic.lbm",
     "Initial file name refers to a\ndirectory that does not exist.\n", "", "c:\\"},
    {"OnlyADirectory", "sub\\", "Initial file name is an\ninvalid MS-DOS file name.\n", "",
     "c:\\"},
    {"Empty", "", "Initial file name is an\ninvalid MS-DOS file name.\n", "", "c:\\"},
    {"MissingFile", "sub\\none.lbm", "Specified initial file\ndoes not exist.\n", "", "c:\\"},
};

class ShellInitialFile : public ShellDirectories,
                         public ::testing::WithParamInterface<FileCase> {};

TEST_P(ShellInitialFile, Validation) {
  const FileCase& c = GetParam();
  runState.initialFileSet = true;
  std::strcpy(runState.initialFileName, c.given);
  ::testing::internal::CaptureStdout();
  validateInitialFile();
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.printed);
  // The flag stays set exactly when nothing was printed.
  EXPECT_EQ(runState.initialFileSet, c.printed[0] == '\0');
  EXPECT_STREQ(runState.initialFileName, c.kept);
  EXPECT_EQ(current(), c.directory);
}

std::string fileCaseName(const ::testing::TestParamInfo<FileCase>& info) {
  return info.param.name;
}
INSTANTIATE_TEST_SUITE_P(Shell, ShellInitialFile, ::testing::ValuesIn(kFileCases),
                         fileCaseName);

}  // namespace
