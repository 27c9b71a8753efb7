// The DOS command line: options, up to two positional words (screen-format letter, home
// directory), and more options after them.
#pragma once

struct CommandLine {
  bool emsSwitch = true;            // -e turns it off
  bool kerning = true;              // each -k toggles it
  const char* initialFile = nullptr;  // the word after -f
  int formatIndex = -1;             // 0..22 for a..w, -1 when no letter was given
  const char* homeArgument = nullptr;
};

// Scans argv[1..argc). Answers nullptr, or the fatal message for a bad command line.
const char* parseCommandLine(int argc, char** argv, CommandLine& out);
