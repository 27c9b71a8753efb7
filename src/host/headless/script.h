// Input scripts: one command a line, read whole before the run so that a bad line stops
// it before anything happens. Commands that stand for several inputs (click, drag, type)
// are expanded here into steps of one input each. A step runs when the program next
// waits for input; `poll N` instead puts a key or button step at the program's Nth look
// for input while it works.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/keys.h"

namespace host {

enum class StepKind { Move, Down, Up, Key, Hold, Free, Wait, Shot, Text, End };

struct ScriptStep {
  StepKind kind = StepKind::End;
  int line = 0;          // where it was written, for messages
  int x = 0, y = 0;      // Move: display pixels, or character cells in text modes
  unsigned button = 0;   // Down, Up: bit 0 left, bit 1 right
  KeyPress key;          // Key
  uint8_t modifier = 0;  // Hold, Free: a shift-flag bit
  unsigned ticks = 0;    // Wait
  unsigned atPoll = 0;   // Key, Down, Up: at this poll after the step before; 0 at a wait
  std::string file;      // Shot, Text
};

struct Script {
  std::string name;  // the file, for messages
  std::vector<ScriptStep> steps;
};

// Parses a whole script. On a malformed line answers false with "NAME:LINE: why".
bool parseScript(std::string_view text, const std::string& name, Script& out,
                 std::string& error);
// Reads and parses the file; a file that cannot be read is an error too.
bool loadScript(const std::string& path, Script& out, std::string& error);

}  // namespace host
