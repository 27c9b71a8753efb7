/*
 * Splits the command line into settings for the host and arguments for the program. One table,
 * kOptions, drives both the parser and the help text: each row names an option, says whether it
 * takes a value and points to the action that stores it. An action answers an empty string on
 * success, or an error text that the parser puts after the option's name. Options are applied from
 * left to right, and the first error stops the parse with the earlier ones already stored in the
 * result.
 */
#include "host/options.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <string_view>

#include "host/quoted.h"

namespace host {

namespace {

// An option's action: store `value` (empty for a switch) or answer an error text.
using Apply = std::string (*)(HostOptions& o, const std::string& value);

// The parser reads a value exactly when valueName is not empty, and a null apply marks the row
// that asks for help.
struct OptionRow {
  std::string_view name;
  std::string_view valueName;  // empty: a switch without a value
  std::string_view meaning;
  Apply apply;
};

// The whole text must be digits: "12x" stops short of the end, and "-1" or a leading space fails
// at once. The number is written to `out` before it is compared with max, so `out` can change even
// when the answer is false.
bool parseUnsigned(const std::string& text, unsigned max, unsigned& out) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return !text.empty() && ec == std::errc() && ptr == end && out <= max;
}

std::string numberError(unsigned max) {
  return "takes a whole number from 0 to " + std::to_string(max);
}

// Adapter names must match exactly in lower case, while a card letter may be in either case.
std::string applyVideo(HostOptions& o, const std::string& value) {
  static constexpr std::array<std::string_view, 8> kKinds = {
      "vga-vesa", "vga", "ega", "cga", "mcga", "hercules", "tandy", "amstrad"};
  for (std::string_view kind : kKinds) {
    if (value == kind) {
      o.machine.video = value;
      return {};
    }
  }
  // A letter of the Super-VGA card list, a to t.
  if (value.size() == 1 && std::tolower(uint8_t(value[0])) >= 'a' &&
      std::tolower(uint8_t(value[0])) <= 't') {
    // Stored in lower case, so "B" and "b" select the same card.
    o.machine.video = std::string(1, char(std::tolower(uint8_t(value[0]))));
    return {};
  }
  return inQuotes(value) +
         " is not an adapter: use vga-vesa, vga, ega, cga, mcga, hercules, tandy, amstrad "
         "or a card letter a to t";
}

// Comparing with fixed texts also means that stoul only meets valid numbers; "0256" is refused.
std::string applyVideoMemory(HostOptions& o, const std::string& value) {
  for (const char* kb : {"256", "512", "1024"}) {
    if (value == kb) {
      o.machine.videoMemoryKb = unsigned(std::stoul(value));
      return {};
    }
  }
  return "takes 256, 512 or 1024 (KB of video memory)";
}

// The number is parsed straight into the caller's field, so after an error the field may hold a
// value above max.
std::string applyKb(unsigned& field, unsigned max, const std::string& value) {
  return parseUnsigned(value, max, field) ? std::string() : numberError(max);
}

std::string applyDrive(HostOptions& o, const std::string& value) {
  namespace fs = std::filesystem;
  // The length is tested first, which makes the two index reads valid and leaves at least one
  // character for the directory.
  if (value.size() < 3 || value[1] != '=' || !std::isalpha(uint8_t(value[0]))) {
    return "takes L=DIR, a drive letter and a host directory (for example C=.)";
  }
  std::error_code ec;
  // The error_code forms report a bad path through ec instead of throwing, so it ends as an
  // ordinary option error.
  const fs::path dir = fs::absolute(value.substr(2), ec);
  if (ec || !fs::is_directory(dir, ec)) return inQuotes(value.substr(2)) + " is not a directory";
  // The letter is stored in upper case, so "c=." and "C=." set the same entry and a later one
  // replaces an earlier one. The path is made absolute and its "." and ".." parts are folded as
  // text, without resolving links.
  o.machine.drives[char(std::toupper(uint8_t(value[0])))] = dir.lexically_normal().string();
  return {};
}

// The most free space a drive reports and takes, in KB: a full disk without a small file
// system.
std::string applyDriveKb(HostOptions& o, const std::string& value) {
  constexpr unsigned kMostDriveKb = 2097152;  // DOS counts at most 2 GB of free space
  // Parsed into a local first, so a refused number never reaches the drive table.
  unsigned kb = 0;
  if (value.size() < 3 || value[1] != '=' || !std::isalpha(uint8_t(value[0])) ||
      !parseUnsigned(value.substr(2), kMostDriveKb, kb)) {
    return "takes L=N, a drive letter and its free space in KB from 0 to " + std::to_string(kMostDriveKb);
  }
  o.machine.driveKb[char(std::toupper(uint8_t(value[0])))] = kb;
  return {};
}

std::string applyProgramDir(HostOptions& o, const std::string& value) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path dir = fs::absolute(value, ec);
  if (value.empty() || ec || !fs::is_directory(dir, ec)) return inQuotes(value) + " is not a directory";
  o.machine.programDir = dir.lexically_normal().string();
  return {};
}

std::string applyScale(HostOptions& o, const std::string& value) {
  unsigned scale = 0;
  // The parser accepts 0, so the lower limit needs its own test.
  if (!parseUnsigned(value, 16, scale) || scale == 0) return "takes a whole number from 1 to 16";
  o.scale = int(scale);
  return {};
}

std::string applyName(std::string& field, const std::string& value) {
  // An empty value arrives when the option is written with nothing after the equals sign, as in
  // "--script=".
  if (value.empty()) return "needs a name";
  field = value;
  return {};
}

constexpr unsigned kMaxEmsKb = 32768;  // LIM 4.0 addresses at most 32 MB
constexpr unsigned kMaxConventionalKb = 640;

// Help prints the rows in this order. The array size must match the number of rows: too small does
// not compile, and too large adds empty rows that show up as blank help lines.
const std::array<OptionRow, 16> kOptions = {{
    {"--headless", "", "no window; virtual clock; pixels only through shots",
     [](HostOptions& o, const std::string&) { o.headless = true; return std::string(); }},
    {"--script", "FILE", "input script; without --headless it drives the real window",
     [](HostOptions& o, const std::string& v) { return applyName(o.script, v); }},
    {"--shot-at-exit", "FILE.png", "save the display when the run ends",
     [](HostOptions& o, const std::string& v) { return applyName(o.shotAtExit, v); }},
    {"--video", "KIND",
     "emulated adapter, one of those below (default vga-vesa)", applyVideo},
    {"--video-memory", "KB", "video memory of the Super-VGA cards (vga-vesa, b-t): 256, 512 or 1024 (default)",
     applyVideoMemory},
    {"--no-mouse", "", "no mouse driver answers",
     [](HostOptions& o, const std::string&) {
       o.machine.mousePresent = false;
       return std::string();
     }},
    {"--ems-kb", "N", "expanded memory in KB (0: no EMS manager; default 4096)",
     [](HostOptions& o, const std::string& v) { return applyKb(o.machine.emsKb, kMaxEmsKb, v); }},
    {"--conventional-kb", "N", "free conventional memory in KB at start (default 560)",
     [](HostOptions& o, const std::string& v) {
       return applyKb(o.machine.conventionalKb, kMaxConventionalKb, v);
     }},
    {"--drive", "L=DIR",
     "map drive letter L to a host directory (repeatable; C: is the start directory unless "
     "given)",
     applyDrive},
    {"--drive-kb", "L=N", "drive letter L has at most N KB free and fills up as files grow (repeatable)",
     applyDriveKb},
    {"--program-dir", "DIR",
     "the program's own files (monofont, clrfont, printer files), shown read-only in the root "
     "of C: (./run gives the build's data directory)",
     applyProgramDir},
    {"--lpt1", "DEST", "printer port 1 output: a file, or |command",
     [](HostOptions& o, const std::string& v) { return applyName(o.machine.lpt1, v); }},
    {"--lpt2", "DEST", "printer port 2 output: a file, or |command",
     [](HostOptions& o, const std::string& v) { return applyName(o.machine.lpt2, v); }},
    {"--scale", "N", "window scale factor (default: the largest that fits the desktop)",
     applyScale},
    {"--fullscreen", "", "fill the screen, keeping the display's aspect",
     [](HostOptions& o, const std::string&) { o.fullscreen = true; return std::string(); }},
    {"--help", "", "print these options and exit", nullptr},
}};

// Written by hand apart from the checks in applyVideo, so a new adapter has to be added there, in
// its error text and here.
constexpr char kAdaptersHelp[] =
    "\nEmulated adapters (--video KIND):\n"
    "  vga-vesa or a  VGA with a VESA Super-VGA BIOS (card a of the card list)\n"
    "  vga            VGA without VESA BIOS, 256 KB\n"
    "  ega            EGA, 256 KB, on an enhanced colour monitor\n"
    "  mcga           MCGA\n"
    "  cga            CGA, 16 KB\n"
    "  hercules       Hercules graphics card, 64 KB\n"
    "  tandy          Tandy 1000 video: 64 KB, the first 32 KB also the top of conventional memory\n"
    "  amstrad        Amstrad PC video, 16 colours in four planes\n"
    "  b-t            the card of the card list with that letter, its own BIOS modes and banks:\n"
    "                 b Amdek, d ATI VIP, f Compaq (banks as c); c AST, j k l Paradise (GC 09);\n"
    "                 e ATI VGA Wonder (register B2); g h m n t Tseng ET3000 kind, p Tecmar\n"
    "                 (port 3CD, separate read and write banks); i o Tseng ET4000 (3CD,\n"
    "                 separate banks, 1024 x 768 in 256 colours); q Trident (SR 0E);\n"
    "                 r s Video 7 (SR F6/F9 and the misc output, modes through 6F05h)\n";

// Only the full, exact name matches; abbreviations are unknown options. The pointer refers to the
// constant table and stays valid.
const OptionRow* findOption(std::string_view name) {
  for (const OptionRow& row : kOptions) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

}  // namespace

// Answers Run, Help or Error. `error` is set only for Error, and the default C: drive is added
// only for Run.
OptionsResult parseHostOptions(const std::vector<std::string>& args,
                               const std::string& startDirectory, HostOptions& out,
                               std::string& error) {
  // The first argument, the program's own name, is passed on unexamined, and an empty list is
  // allowed.
  out.programArgs.assign(args.begin(), args.begin() + (args.empty() ? 0 : 1));
  bool hostOptionsDone = false;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Searching from position 0 tests only the start of the argument, so "-x" and plain file names
    // go to the program.
    if (hostOptionsDone || arg.rfind("--", 0) != 0) {
      out.programArgs.push_back(arg);
      continue;
    }
    // A lone "--" hands everything after it to the program untouched.
    if (arg == "--") {
      hostOptionsDone = true;
      continue;
    }
    // Only the first equals sign splits: "--drive=C=." gives the name "--drive" and the value
    // "C=.". Without one, substr takes the whole argument.
    const size_t eq = arg.find('=');
    const std::string name = arg.substr(0, eq);
    const OptionRow* row = findOption(name);
    if (!row) {
      error = "unknown option " + name + " (see --help)";
      return OptionsResult::Error;
    }
    // Help wins as soon as it is met, and nothing after it is examined.
    if (!row->apply) return OptionsResult::Help;
    std::string value;
    if (!row->valueName.empty()) {
      if (eq != std::string::npos) {
        value = arg.substr(eq + 1);
      } else if (i + 1 < args.size()) {
        // Moving i on keeps the loop from reading the value again as an argument. The value is
        // taken whatever it begins with.
        value = args[++i];
      } else {
        error = name + " needs " + std::string(row->valueName);
        return OptionsResult::Error;
      }
    } else if (eq != std::string::npos) {
      error = name + " takes no value";
      return OptionsResult::Error;
    }
    // The action's text completes a sentence begun by the name, as in "--scale takes a whole
    // number from 1 to 16".
    if (std::string why = row->apply(out, value); !why.empty()) {
      error = name + " " + why;
      return OptionsResult::Error;
    }
  }
  // try_emplace leaves an existing entry alone, so the start directory becomes C: only when no
  // --drive option set that letter.
  out.machine.drives.try_emplace('C', startDirectory);
  return OptionsResult::Run;
}

std::string hostOptionsHelp() {
  std::string text =
      "Usage: quolpaint [HOST OPTIONS] [PROGRAM ARGUMENTS]\n"
      "Everything that is not a host option is the program's own command line.\n\n";
  for (const OptionRow& row : kOptions) {
    std::string left(2, ' ');
    left += row.name;
    if (!row.valueName.empty()) {
      left += ' ';
      left += row.valueName;
    }
    // Pads the left column to 28 characters, so the meanings line up. A longer entry would still
    // get one space before its meaning.
    left.resize(std::max<size_t>(left.size() + 1, 28), ' ');
    text += left + std::string(row.meaning) + "\n";
  }
  text += "  --                          the rest goes to the program as it is\n";
  text += kAdaptersHelp;
  return text;
}

}  // namespace host
