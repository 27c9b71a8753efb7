// Any bytes as the preferences file in the home directory: read with and without applying
// it, then written back (which may read the printer block from it again).
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "../interop/tools/iff_tool_machine.h"
#include "shell/adapter_detect.h"
#include "shell/preferences.h"
#include "shell/run_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static IffToolMachine* machine = new IffToolMachine(0);
  runStateReset();
  std::strcpy(runState.homeDirectory, "c:\\");
  videoChoice = VideoChoice{};
  prefs = prefsDefaults();
  printerSettings = PrinterSettingsBlock{};
  machine->put(kPrefsFileName, data, size);
  prefsRead(false);
  prefsRead(true);
  prefsWrite();
  return 0;
}
