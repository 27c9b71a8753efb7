// Any bytes as a multi-colour font file: the header, the locations checked against the
// strip, the strip in a block or left in the open file.
#include <cstddef>
#include <cstdint>

#include "../interop/tools/iff_tool_machine.h"
#include "text/colour_font.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static IffToolMachine* machine = new IffToolMachine(0);
  static FontSpacing spacing[kFontLocations];
  static uint32_t colours[256];
  machine->put("F.C8", data, size);
  Font font{};
  int kept = -1;
  if (loadColourFont(IffToolMachine::dosName("F.C8").c_str(), font, spacing, colours, kept) == FONT_OK) {
    dosFree(font.stripSeg);
    if (kept >= 0) dosClose(kept);
  }
  return 0;
}
