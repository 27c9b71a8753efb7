/*
 * Checks how the program's command line is split into a screen format, a home directory, an
 * initial file and two switches. Each table row gives the words after the program name; parse()
 * builds an argv from them, runs parseCommandLine and returns its error with the filled
 * CommandLine. The one parameterised test then compares either the error text or the five results,
 * never both.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "platform/fatal_exit.h"
#include "shell/command_line.h"

namespace {

struct Parsed {
  const char* error;
  CommandLine line;
};

// The program name goes in before the pointers are taken, because inserting into the vector moves
// the strings that argv points to.
Parsed parse(std::vector<std::string> words) {
  words.insert(words.begin(), "QP");
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  Parsed p{};
  p.error = parseCommandLine(int(argv.size()), argv.data(), p.line);
  // The strings die with `words`: keep only what the cases compare.
  static std::string file, home;
  file = p.line.initialFile ? p.line.initialFile : "<none>";
  home = p.line.homeArgument ? p.line.homeArgument : "<none>";
  p.line.initialFile = file.c_str();
  p.line.homeArgument = home.c_str();
  return p;
}

// A null error means the words are accepted. The format is the letter's place from a = 0, in
// either case, so k is 10 and w is 22; -1 means that no letter was given.
struct Case {
  const char* name;
  std::vector<std::string> words;
  const char* error;
  int format;
  const char* home;
  const char* file;
  bool kerning;
  bool ems;
};

// Each -k flips kerning, before or after the letter: two leave it on, three turn it off. -e turns
// ems off. -f takes the next word whatever it looks like, so in "-f -k k" the file is "-k" and
// kerning stays on.
const Case kCases[] = {
    {"empty", {}, nullptr, -1, "<none>", "<none>", true, true},
    {"letter", {"k"}, nullptr, 10, "<none>", "<none>", true, true},
    {"upper letter", {"A"}, nullptr, 0, "<none>", "<none>", true, true},
    {"last letter", {"w"}, nullptr, 22, "<none>", "<none>", true, true},
    {"unlisted n", {"n"}, nullptr, 13, "<none>", "<none>", true, true},
    {"two characters", {"ab"}, kFatalFormatLetter, -1, "<none>", "<none>", true, true},
    {"past w", {"x"}, kFatalFormatLetter, -1, "<none>", "<none>", true, true},
    {"empty word", {""}, kFatalFormatLetter, -1, "<none>", "<none>", true, true},
    {"digit", {"1"}, kFatalFormatLetter, -1, "<none>", "<none>", true, true},
    {"home", {"k", "c:\\qp"}, nullptr, 10, "c:\\qp", "<none>", true, true},
    {"third word ignored", {"k", "home", "more"}, nullptr, 10, "home", "<none>", true, true},
    {"-e", {"-e", "k"}, nullptr, 10, "<none>", "<none>", true, false},
    {"-E trailing", {"k", "-E"}, nullptr, 10, "<none>", "<none>", true, false},
    {"-k", {"-k"}, nullptr, -1, "<none>", "<none>", false, true},
    {"-k -K", {"-k", "-K"}, nullptr, -1, "<none>", "<none>", true, true},
    {"-k both ends", {"-k", "k", "-k", "-k"}, nullptr, 10, "<none>", "<none>", false, true},
    {"other letter", {"-z", "k", "-q"}, nullptr, 10, "<none>", "<none>", true, true},
    {"bare dash", {"-", "k"}, nullptr, 10, "<none>", "<none>", true, true},
    {"leading -f", {"-f", "pic.lbm", "k"}, nullptr, 10, "<none>", "pic.lbm", true, true},
    {"-F upper", {"-F", "pic.lbm"}, nullptr, -1, "<none>", "pic.lbm", true, true},
    {"-f takes a dash word", {"-f", "-k", "k"}, nullptr, 10, "<none>", "-k", true, true},
    {"-f alone", {"-f"}, kFatalFileNameExpected, -1, "<none>", "<none>", true, true},
    {"-f last after letter", {"k", "-f"}, kFatalFileNameExpected, 10, "<none>", "<none>", true,
     true},
    {"-f last after options", {"-e", "-f"}, kFatalFileNameExpected, -1, "<none>", "<none>",
     true, false},
    {"trailing -f NAME", {"k", "-f", "pic.lbm"}, nullptr, 10, "<none>", "pic.lbm", true, true},
    {"trailing -f NAME after home", {"k", "c:\\qp", "-f", "pic.lbm"}, nullptr, 10, "c:\\qp",
     "pic.lbm", true, true},
    {"trailing -f NAME then option", {"k", "-f", "pic.lbm", "-e"}, nullptr, 10, "<none>",
     "pic.lbm", true, false},
    {"option then trailing -f NAME", {"k", "-k", "-f", "pic.lbm"}, nullptr, 10, "<none>",
     "pic.lbm", false, true},
    {"later -f wins", {"-f", "one", "k", "-f", "two"}, nullptr, 10, "<none>", "two", true,
     true},
};

class ShellCommandLine : public ::testing::TestWithParam<Case> {};

TEST_P(ShellCommandLine, Scan) {
  const Case& c = GetParam();
  const Parsed p = parse(c.words);
  // A refused line ends the test here, so the other columns of such rows are not compared.
  if (c.error) {
    ASSERT_NE(p.error, nullptr);
    EXPECT_STREQ(p.error, c.error);
    return;
  }
  ASSERT_EQ(p.error, nullptr) << p.error;
  EXPECT_EQ(p.line.formatIndex, c.format);
  EXPECT_STREQ(p.line.homeArgument, c.home);
  EXPECT_STREQ(p.line.initialFile, c.file);
  EXPECT_EQ(p.line.kerning, c.kerning);
  EXPECT_EQ(p.line.emsSwitch, c.ems);
}

// Test names may hold only letters, digits and underscores, so "-k -K" becomes "_k__K". Names of
// new rows must still differ after this.
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  std::string name;
  for (const char* s = info.param.name; *s; ++s) name += std::isalnum(uint8_t(*s)) ? *s : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Shell, ShellCommandLine, ::testing::ValuesIn(kCases), caseName);

}  // namespace
