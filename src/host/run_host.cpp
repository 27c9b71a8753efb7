/*
 * Carries one run from command line to exit status. Options and script are read first, then a
 * front end is opened, and only then is the machine built on it and the program started. The
 * program ends by returning or by throwing ProgramExit or PowerOff, and each of these yields a
 * status. The last picture can still be saved after that, because the machine outlives the
 * program's run.
 */
#include "host/run_host.h"

#include <filesystem>
#include <iostream>
#include <vector>

#include "host/headless/headless_host.h"
#include "host/png_writer.h"
#include "machine/machine.h"
#include "machine/video/video.h"

namespace host {

namespace {

// Runs the program with its own command line; the ways a run can end become a status.
int runProgram(ProgramMain program, const std::vector<std::string>& args) {
  // Copies the arguments so the program gets writable strings; words must not change once argv
  // points into it.
  std::vector<std::string> words = args;
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  try {
    return program(int(words.size()), argv.data());
  } catch (const machine::ProgramExit& e) {
    return e.status;
  } catch (const machine::PowerOff& e) {
    return e.status;
  }
}

std::unique_ptr<HostFront> openFront(const HostOptions& options, const Script* script,
                                     WindowOpener openWindow) {
  if (options.headless) return std::make_unique<HeadlessHost>(script ? *script : Script{});
  std::string error = "this build has no window front end";
  std::unique_ptr<HostFront> front = openWindow ? openWindow(options, script, error) : nullptr;
  if (!front) std::cerr << "No display: " << error << "\n";
  return front;
}

}  // namespace

int runHostWith(int argc, char** argv, Program program, WindowOpener openWindow) {
  HostOptions options;
  std::string error;
  std::error_code ec;
  // With ec the call reports failure without throwing, and start is then empty.
  const std::string start = std::filesystem::current_path(ec).string();
  switch (parseHostOptions(std::vector<std::string>(argv, argv + argc), start, options, error)) {
    case OptionsResult::Help:
      std::cout << hostOptionsHelp();
      return 0;
    case OptionsResult::Error:
      std::cerr << (argc > 0 ? argv[0] : "quolpaint") << ": " << error << "\n";
      return kStatusBadUsage;
    case OptionsResult::Run:
      break;
  }
  Script script;
  if (!options.script.empty() && !loadScript(options.script, script, error)) {
    std::cerr << error << "\n";
    return kStatusBadUsage;
  }
  std::unique_ptr<HostFront> front =
      openFront(options, options.script.empty() ? nullptr : &script, openWindow);
  if (!front) return kStatusNoDisplay;

  // Declared after front, so it is destroyed first, while the front end it was given still exists.
  machine::Machine m(options.machine, front.get());
  front->attach(m);
  program.attach(&m);
  int status = runProgram(program.main, options.programArgs);
  if (!options.shotAtExit.empty()) {
    machine::Frame frame;
    m.video().scanOut(frame);
    if (!writePng(options.shotAtExit, frame, error)) {
      std::cerr << error << "\n";
      // A failed shot does not hide the program's own status: 0 becomes 2, but 5 stays 5.
      if (status == 0) status = kStatusBadUsage;
    }
  }
  program.attach(nullptr);
  return status;
}

}  // namespace host
