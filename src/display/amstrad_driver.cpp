// The Amstrad's 16-colour mode: BIOS mode 06h with all four planes shown (port 3D9);
// its planes are written and read through the plane ports, which start as the BIOS
// leaves them, every plane written and plane 0 read.
#include "display/adapter_drivers.h"
#include "display/adapter_state.h"
#include "platform/machine_link.h"
#include "platform/video_bios.h"

namespace {
constexpr uint8_t kCgaHighResMode = 0x06;
constexpr uint16_t kPortColourSelect = 0x3D9;
constexpr uint8_t kAllPlanesShown = 0x0F;
}  // namespace

int amstradModeSet() {
  videoSetMode(kCgaHighResMode);
  portOut(kPortColourSelect, kAllPlanesShown);
  latchSelectionWrite(PlaneSelection{0x0F, 0});
  return 1;
}
