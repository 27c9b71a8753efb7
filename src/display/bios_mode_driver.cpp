// The formats whose mode the video BIOS sets by its number (EGA, VGA, MCGA, CGA, Tandy):
// function 00h, verified by function 0Fh; the planar EGA/VGA modes then get a known
// graphics controller state and all planes enabled.
#include "display/adapter_drivers.h"
#include "display/adapter_state.h"
#include "display/screen_geometry.h"
#include "display/vga_io.h"
#include "platform/video_bios.h"

namespace {

struct BiosModeOf {
  int format;
  uint8_t mode;
  bool planar;
};

constexpr BiosModeOf kModes[] = {
    {FMT_EGA_640x200, 0x0E, true},  {FMT_VGA_640x200, 0x0E, true},
    {FMT_EGA_640x350, 0x10, true},  {FMT_VGA_640x350, 0x10, true},
    {FMT_EGA_320x200, 0x0D, true},  {FMT_VGA_320x200, 0x0D, true},
    {FMT_VGA_640x480, 0x12, true},  {FMT_MCGA_2, 0x11, false},
    {FMT_MCGA_256, 0x13, false},    {FMT_CGA_4, 0x04, false},
    {FMT_CGA_2, 0x06, false},       {FMT_TANDY, 0x09, false},
    {FMT_PACKED_16, 0x0E, false},
};

const BiosModeOf* biosModeOf(int format) {
  for (const BiosModeOf& m : kModes)
    if (m.format == format) return &m;
  return nullptr;
}

}  // namespace

bool biosModeSetVerified(uint8_t mode) {
  videoSetMode(mode);
  return videoGetMode() == mode;
}

int biosModeSet(int format) {
  const BiosModeOf* m = biosModeOf(format);
  // An adapter that lacks the mode keeps its old one: that is a failed mode set, not a
  // screen the program would draw on blind.
  if (!m || !biosModeSetVerified(m->mode)) return 0;
  if (!m->planar) return 1;
  graphicsControllerReset();
  gcWrite(GC_COLOUR_COMPARE, 0);
  planeSelectionWrite(PlaneSelection{0x0F, 0});
  return 1;
}
