// Settings of the emulated PC, filled from the host options.
#pragma once

#include <map>
#include <string>

namespace machine {

struct MachineConfig {
  unsigned conventionalKb = 560;  // free conventional memory when the program starts
  unsigned emsKb = 4096;          // 0: no expanded-memory manager
  bool mousePresent = true;
  std::string video = "vga-vesa";
  unsigned videoMemoryKb = 1024;        // of the Super-VGA cards: 256, 512 or 1024
  std::map<char, std::string> drives;  // upper-case letter -> host directory
  std::map<char, unsigned> driveKb;     // upper-case letter -> the most free space, in KB
  std::string programDir;  // shown read-only in the root of C: (fonts, printer files); may be empty
  std::string lpt1, lpt2;               // printer port destinations: file or "|command"
};

}  // namespace machine
