// The whole run around the program: host options, the machine, the front end, the exit
// status. main() and the test programs share it.
#pragma once

#include <memory>
#include <string>

#include "host/headless/script.h"
#include "host/host_front.h"
#include "host/options.h"
#include "platform/machine_link.h"

namespace host {

using ProgramMain = int (*)(int argc, char** argv);
// The program to run and its door to the machine (platformAttach on the program's side).
struct Program {
  ProgramMain main;
  void (*attach)(machine::Machine* m);
};
// Opens the window front end; nullptr with `error` set when no display can be had.
// `script` is null when no script drives the window.
using WindowOpener = std::unique_ptr<HostFront> (*)(const HostOptions& options,
                                                    const Script* script, std::string& error);

// Exit statuses of the host itself.
inline constexpr int kStatusNoDisplay = 1;
inline constexpr int kStatusBadUsage = 2;

// Without `openWindow` only --headless runs.
int runHostWith(int argc, char** argv, Program program, WindowOpener openWindow);

}  // namespace host

#ifdef QP_HAVE_SDL
#include "host/sdl/sdl_host.h"
#endif

namespace host {

// Takes the window front end when the executable is linked with it.
inline int runHost(int argc, char** argv, ProgramMain program) {
#ifdef QP_HAVE_SDL
  return runHostWith(argc, argv, {program, platformAttach}, openSdlHost);
#else
  return runHostWith(argc, argv, {program, platformAttach}, nullptr);
#endif
}

}  // namespace host
