// Plays an input script into the machine, one input each time the program waits for
// input, so the program has handled each before the next arrives. Shots and text saves
// happen at once, between inputs. A `poll N` step comes instead at the program's Nth poll
// after the step before, while the program works; if the program waits first, it comes at
// that wait like any other step.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/headless/script.h"
#include "host/headless/script_target.h"

namespace host {

enum class IdleOutcome {
  Input,  // something was posted (or nothing needed to be): return to the program
  Tick,   // a `wait` is running: let one clock tick pass, then return
};

class ScriptRunner {
 public:
  explicit ScriptRunner(Script script) : script_(std::move(script)) {}

  // One idle of the program. Throws machine::PowerOff at `end` or when the script runs
  // out (status 0), and when a shot or text file cannot be written (status 2).
  IdleOutcome step(ScriptTarget& target);
  // One poll of the program: counts towards the next step when it is a `poll N` step and
  // posts it at the Nth. Never ends the run.
  void poll(ScriptTarget& target);

 private:
  void restoreModifiers(ScriptTarget& target);
  bool runAtOnce(const ScriptStep& s, ScriptTarget& target);
  void post(const ScriptStep& s, ScriptTarget& target);
  void move(const ScriptStep& s, ScriptTarget& target);
  void fail(const ScriptStep& s, const std::string& why) const;

  Script script_;
  size_t next_ = 0;
  unsigned waitLeft_ = 0;
  unsigned polls_ = 0;         // polls since the step before
  uint8_t held_ = 0;           // modifiers of hold/free
  bool restoreShift_ = false;  // a key's own modifiers are still in the shift flags
  unsigned buttons_ = 0;
  machine::Frame frame_;
};

}  // namespace host
