/*
 * Checks how the command line is split between the host and the program it runs. parseHostOptions
 * takes out the options it knows, writes them to HostOptions and its machine config, and leaves
 * the other arguments for the program. The result says whether to run, show help or stop with an
 * error text. Each test goes through parse, which supplies the program name and a fixed start
 * directory.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "host/options.h"

namespace {

using host::HostOptions;
using host::OptionsResult;

struct Parsed {
  OptionsResult result;
  HostOptions options;
  std::string error;
};

Parsed parse(std::vector<std::string> args) {
  // The parser expects the program name first, as in argv, and hands it on as the first of
  // programArgs.
  args.insert(args.begin(), "quolpaint");
  Parsed p;
  p.result = host::parseHostOptions(args, "/start", p.options, p.error);
  return p;
}

TEST(HostOptions, HostOptionsAreTakenOutAndTheRestKeepsItsOrder) {
  // Covers both spellings of a value, "--script s.txt" and "--ems-kb=0". The "--" ends the host's
  // options and is itself dropped, so the "--scale" after it reaches the program instead of
  // failing for want of a number.
  const Parsed p = parse({"-f", "--headless", "pic.lbm", "--script", "s.txt", "k", "--ems-kb=0",
                          "--", "--scale"});
  ASSERT_EQ(p.result, OptionsResult::Run) << p.error;
  EXPECT_TRUE(p.options.headless);
  EXPECT_EQ(p.options.script, "s.txt");
  EXPECT_EQ(p.options.machine.emsKb, 0u);
  EXPECT_EQ(p.options.programArgs,
            (std::vector<std::string>{"quolpaint", "-f", "pic.lbm", "k", "--scale"}));
}

TEST(HostOptions, DefaultsMapCToTheStartDirectory) {
  const Parsed p = parse({});
  ASSERT_EQ(p.result, OptionsResult::Run);
  EXPECT_FALSE(p.options.headless);
  EXPECT_EQ(p.options.scale, 0);
  EXPECT_EQ(p.options.machine.video, "vga-vesa");
  EXPECT_EQ(p.options.machine.videoMemoryKb, 1024u);
  EXPECT_EQ(p.options.machine.drives, (std::map<char, std::string>{{'C', "/start"}}));
}

TEST(HostOptions, VideoMemoryIsOneOfTheCardSizes) {
  for (unsigned kb : {256u, 512u, 1024u}) {
    const Parsed p = parse({"--video", "o", "--video-memory", std::to_string(kb)});
    ASSERT_EQ(p.result, OptionsResult::Run) << p.error;
    EXPECT_EQ(p.options.machine.videoMemoryKb, kb);
  }
}

TEST(HostOptions, ValuesReachTheMachineConfig) {
  // Drive directories are compared as text below, so the expected path is put in normal form
  // first.
  const std::string tmp = std::filesystem::temp_directory_path().lexically_normal().string();
  // Adapter letters are folded to lower case and drive letters to upper case. Giving "c=" replaces
  // the default C: directory rather than adding a second entry. In "--drive-kb=D=0" the first
  // equals sign ends the option name and the second belongs to the value; 0 is a valid size.
  const Parsed p = parse({"--video", "E", "--no-mouse", "--conventional-kb", "300", "--drive",
                          "d=" + tmp, "--drive", "c=" + tmp, "--lpt1", "|lp -o raw", "--lpt2",
                          "out.prn", "--scale", "3", "--fullscreen", "--shot-at-exit", "x.png",
                          "--drive-kb", "c=100", "--drive-kb=D=0"});
  ASSERT_EQ(p.result, OptionsResult::Run) << p.error;
  EXPECT_EQ(p.options.machine.video, "e");
  EXPECT_FALSE(p.options.machine.mousePresent);
  EXPECT_EQ(p.options.machine.conventionalKb, 300u);
  EXPECT_EQ(p.options.machine.drives, (std::map<char, std::string>{{'C', tmp}, {'D', tmp}}));
  EXPECT_EQ(p.options.machine.driveKb, (std::map<char, unsigned>{{'C', 100}, {'D', 0}}));
  EXPECT_EQ(p.options.machine.lpt1, "|lp -o raw");
  EXPECT_EQ(p.options.machine.lpt2, "out.prn");
  EXPECT_EQ(p.options.scale, 3);
  EXPECT_TRUE(p.options.fullscreen);
  EXPECT_EQ(p.options.shotAtExit, "x.png");
}

TEST(HostOptions, EveryAdapterKindIsAccepted) {
  for (const char* kind : {"vga-vesa", "vga", "ega", "cga", "mcga", "hercules", "tandy",
                           "amstrad", "a", "t"}) {
    EXPECT_EQ(parse({"--video", kind}).result, OptionsResult::Run) << kind;
  }
}

TEST(HostOptions, HelpStopsTheRun) {
  // Help wins even when an ordinary argument comes before it.
  EXPECT_EQ(parse({"k", "--help"}).result, OptionsResult::Help);
  const std::string help = host::hostOptionsHelp();
  for (const char* name : {"--headless", "--script", "--shot-at-exit", "--video", "--no-mouse",
                           "--ems-kb", "--conventional-kb", "--drive", "--drive-kb", "--lpt1", "--lpt2",
                           "--scale", "--fullscreen", "--video-memory"}) {
    EXPECT_NE(help.find(name), std::string::npos) << name;
  }
  // Every kind of adapter is named and said what it is.
  for (const char* kind : {"\n  vga-vesa or a ", "\n  vga ", "\n  ega ", "\n  mcga ", "\n  cga ",
                           "\n  hercules ", "\n  tandy ", "\n  amstrad ", "\n  b-t "}) {
    // The leading newline and the trailing space tie the match to a whole name at the start of a
    // line, so "vga-vesa" cannot pass for "vga".
    EXPECT_NE(help.find(kind), std::string::npos) << kind;
  }
}

TEST(HostOptions, BadValuesAreErrorsNamingTheOption) {
  struct Case {
    std::vector<std::string> args;
    const char* mention;
  };
  // Several values lie just past a limit: 641 KB of conventional memory, 2097153 KB for a drive
  // (2097152 KB is 2 GB), and the letter 'u', one after the 't' accepted above. A missing value,
  // an empty one and a value given to a plain switch are errors as well.
  const Case cases[] = {
      {{"--ems-kb", "x"}, "--ems-kb"},
      {{"--ems-kb", "-1"}, "--ems-kb"},
      {{"--ems-kb", "40000"}, "--ems-kb"},
      {{"--conventional-kb", "641"}, "--conventional-kb"},
      {{"--video", "vgaa"}, "vgaa"},
      {{"--video", "u"}, "--video"},
      {{"--video-memory", "128"}, "256, 512 or 1024"},
      {{"--video-memory", "2048"}, "--video-memory"},
      {{"--video-memory", "1 MB"}, "--video-memory"},
      {{"--drive", "C"}, "L=DIR"},
      {{"--drive", "1=/tmp"}, "L=DIR"},
      {{"--drive", "C=/no/such/directory"}, "/no/such/directory"},
      {{"--drive-kb", "C"}, "L=N"},
      {{"--drive-kb", "C=x"}, "L=N"},
      {{"--drive-kb", "1=5"}, "L=N"},
      {{"--drive-kb", "C=2097153"}, "--drive-kb"},
      {{"--scale", "0"}, "--scale"},
      {{"--script"}, "--script needs FILE"},
      {{"--script", ""}, "--script"},
      {{"--headless=yes"}, "takes no value"},
      {{"--headles"}, "unknown option --headles"},
  };
  for (const Case& c : cases) {
    const Parsed p = parse(c.args);
    EXPECT_EQ(p.result, OptionsResult::Error) << c.args[0];
    // Looks only for a fragment, so the wording of a message may change as long as it still names
    // the option, the bad value or the expected form.
    EXPECT_NE(p.error.find(c.mention), std::string::npos) << p.error;
  }
}

}  // namespace
