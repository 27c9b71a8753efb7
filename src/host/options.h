// Host options: the front end's own switches, taken off the command line before the
// program sees the rest.
#pragma once

#include <string>
#include <vector>

#include "machine/config.h"

namespace host {

struct HostOptions {
  bool headless = false;
  std::string script;      // input script; empty: none
  std::string shotAtExit;  // PNG written when the run ends; empty: none
  int scale = 0;           // window scale factor; 0: the largest that fits the desktop
  bool fullscreen = false;
  machine::MachineConfig machine;
  // argv[0] first, then the program's own command line in its original order.
  std::vector<std::string> programArgs;
};

enum class OptionsResult { Run, Help, Error };

// Fills `out` from the whole command line (args[0] is the program name). On Error, `error`
// says which option was wrong and why. Without a --drive for C:, C: maps `startDirectory`.
OptionsResult parseHostOptions(const std::vector<std::string>& args,
                               const std::string& startDirectory, HostOptions& out,
                               std::string& error);

// The --help text: every option with its meaning.
std::string hostOptionsHelp();

}  // namespace host
