// Any bytes as a PCX file: the file requester's path (header and palette only) and the
// load path (the lines into a raster of the header's size), in a pixel layout chosen by
// the input's length.
#include <cstddef>
#include <cstdint>

#include "../interop/tools/iff_tool_machine.h"
#include "files/pcx_file.h"
#include "platform/alerts.h"
#include "raster/pixel_layout.h"

namespace {
constexpr int kLargest = 1200;  // picture sides the fuzz run is willing to allocate

Raster picture;

bool allocateForHeader(ImageFileInfo& info, const BitmapHeader& header) {
  if (header.w == 0 || header.h == 0 || header.w > kLargest || header.h > kLargest) return true;
  if (!IffToolMachine::allocate(picture, header.w, header.h)) return true;
  info.raster = &picture;
  return false;
}

void readOnce(const std::string& name, ImageHeaderCheck check) {
  const int handle = dosOpen(name.c_str(), DOS_READ);
  if (handle < 0) return;
  PaletteEntry palette[PALETTE_SIZE] = {};
  Raster none;
  ImageFileInfo info;
  info.raster = &none;
  readPcxFile(handle, info, palette, check);
  dosClose(handle);
  rasterFree(&picture);
}

void quiet(const char*, const char*) {}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static IffToolMachine* machine = new IffToolMachine;
  AlertForms forms;
  forms.alert = quiet;
  alertFormsInstall(forms);
  machine->setLayoutFor(size);
  machine->put("F.PCX", data, size);
  const std::string name = IffToolMachine::dosName("F.PCX");
  readOnce(name, nullptr);
  readOnce(name, allocateForHeader);
  return 0;
}
