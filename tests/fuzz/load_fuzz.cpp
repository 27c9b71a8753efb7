// Any bytes as a picture loaded by the load command, in a pixel layout chosen by the
// input's length: the format by the first byte, the header check with its questions (the
// stand-in answers yes) and page-size changes, the pixels into the page and the padding
// right of a narrow picture; then the file requester's look at the header and thumbnail.
#include <cstddef>
#include <cstdint>

#include "../interop/tools/iff_tool_machine.h"
#include "display/palette_commands.h"
#include "files/load_save.h"
#include "page/page_document.h"
#include "platform/alerts.h"

namespace {
// Little expanded memory, so that large headers fall back to a screen-sized page quickly.
constexpr unsigned kEmsKb = 1024;

void quiet(const char*, const char*) {}
void quiet3(const char*, const char*, const char*) {}
bool yes(const char*, const char*, const char*, const char*) { return true; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static IffToolMachine* machine = new IffToolMachine(kEmsKb);
  alertFormsInstall(AlertForms{quiet, quiet3, yes, nullptr});
  machine->setLayoutFor(size);
  pageDocumentReset();
  paletteAttach(picture.palette);
  pageSetScreen(320, 200, false);
  pageSetSize(320, 200, pixelLayout.planeCount, false);
  loadSaveReset();
  machine->put("F.LBM", data, size);
  const std::string name = IffToolMachine::dosName("F.LBM");
  loadNamedPicture(name.c_str());
  ImageFileInfo info;
  PaletteEntry palette[PALETTE_SIZE] = {};
  readFileHeader(name.c_str(), info, palette, nullptr);
  pageRelease();
  return 0;
}
