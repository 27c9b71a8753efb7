// Any bytes as a picture file: the file requester's path (header, palette and thumbnail
// onto a screen) and the load path (the whole body into a raster and a mask), in a pixel
// layout chosen by the input's length.
#include <cstddef>
#include <cstdint>

#include "../interop/tools/iff_tool_machine.h"
#include "files/image_file.h"
#include "raster/pixel_layout.h"

namespace {
constexpr int kLargest = 1200;  // picture sides the fuzz run is willing to allocate

Raster picture;
uint16_t mask = 0;

bool allocateForHeader(ImageFileInfo& info, const BitmapHeader& header) {
  if (header.w == 0 || header.h == 0 || header.w > kLargest || header.h > kLargest) return true;
  if (!IffToolMachine::allocate(picture, header.w, header.h)) return true;
  info.raster = &picture;
  const uint32_t maskBytes = uint32_t(pixelLayout.chunky256 ? maskRowBytes(header.w)
                                                            : rowBytes(header.w)) * header.h;
  if (header.masking == MASK_PLANE && maskBytes <= 0xFFF0) mask = dosAlloc(maskBytes);
  info.mask = mask;
  return false;
}

void readOnce(const std::string& name, ImageHeaderCheck check, ThumbnailRect* thumbnail) {
  const int handle = dosOpen(name.c_str(), DOS_READ);
  if (handle < 0) return;
  PaletteEntry palette[PALETTE_SIZE] = {};
  CycleRange ranges[CYCLE_RANGE_COUNT];
  PerspectiveSettings perspective;
  Raster none;
  ImageFileInfo info;
  info.raster = &none;
  info.ranges = ranges;
  info.rangeCount = CYCLE_RANGE_COUNT;
  info.perspective = &perspective;
  readImageFile(handle, info, palette, check, thumbnail);
  takeReadResult();
  dosClose(handle);
  rasterFree(&picture);
  dosFree(mask);
  mask = 0;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static IffToolMachine* machine = new IffToolMachine;
  static Raster screen;
  machine->setLayoutFor(size);
  rasterFree(&screen);
  IffToolMachine::allocate(screen, 320, 200);
  imagePreviewHooks.screen = &screen;
  machine->put("F.LBM", data, size);
  const std::string name = IffToolMachine::dosName("F.LBM");
  ThumbnailRect thumbnail{236, 90, 80, 100};
  readOnce(name, nullptr, &thumbnail);
  readOnce(name, allocateForHeader, nullptr);
  return 0;
}
