// Any bytes as a one-colour soft-font file, read whole and, for odd lengths, as the first
// 65500 bytes of a longer file (the truncated scan).
#include <cstddef>
#include <cstdint>

#include "../interop/tools/iff_tool_machine.h"
#include "text/soft_font.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static IffToolMachine* machine = new IffToolMachine(0);
  static FontSpacing spacing[kFontLocations];
  machine->put("F.M8", data, size);
  Font font{};
  const int result = loadSoftFont(IffToolMachine::dosName("F.M8").c_str(), font, spacing);
  if (result == FONT_OK || result == FONT_DROPPED) dosFree(font.stripSeg);
  if (size % 2 == 1 && size <= kFontBufferBytes) {
    const uint16_t seg = dosAlloc(uint32_t(size ? size : 1));
    if (seg == 0) return 0;
    std::copy(data, data + size, farPointer(seg, 0));
    const int cut = readSoftFont(farPointer(seg, 0), size, true, font, spacing);
    if (cut == FONT_OK || cut == FONT_DROPPED) dosFree(font.stripSeg);
    dosFree(seg);
  }
  return 0;
}
