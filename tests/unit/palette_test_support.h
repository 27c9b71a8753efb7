// Shared rig of the palette tests: a machine of its own with one adapter in one screen
// format, and readers of the DAC, the attribute registers and the scan-out.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "display/adapter_state.h"
#include "display/bank_select.h"
#include "display/mode_set.h"
#include "display/palette.h"
#include "display/screen_geometry.h"
#include "display/screen_setup.h"
#include "display/screen_state.h"
#include "machine/machine.h"
#include "machine/video/scan_layout.h"
#include "machine/video/video.h"
#include "platform/machine_link.h"
#include "raster/ems_placement.h"
#include "raster/raster_address.h"
#include "raster/pixel_layout.h"
#include "raster/raster_draw.h"

namespace palettetest {

inline constexpr uint8_t kPaletteAddressSource = 0x20;

// The hardware form of an entry: 6 bits a component.
inline PaletteEntry sixBit(PaletteEntry c) { return (c >> 2) & 0x3F3F3F; }

// What the scan-out shows for a 6-bit DAC colour.
inline PaletteEntry shown(PaletteEntry dac) {
  namespace vga = machine::vga;
  return vga::dacColourRgb({uint8_t(dac >> 16), uint8_t(dac >> 8), uint8_t(dac)});
}

inline CycleRange cycleRange(int low, int high, int rate = 0, int flags = 0) {
  CycleRange r;
  r.low = uint8_t(low);
  r.high = uint8_t(high);
  r.rate = int16_t(rate);
  r.flags = int16_t(flags);
  return r;
}

inline std::vector<PaletteEntry> someColours(int count) {
  std::vector<PaletteEntry> c(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) c[size_t(i)] = PaletteEntry(i * 0x9E3779u + 0x2468ACu) & 0xFFFFFF;
  return c;
}

struct PaletteMachine : ::testing::Test {
  std::unique_ptr<machine::Machine> m;

  void start(const char* video, int format, int kind) {
    machine::MachineConfig cfg;
    cfg.conventionalKb = 640;
    cfg.emsKb = 0;
    cfg.video = video;
    m = std::make_unique<machine::Machine>(cfg);
    platformAttach(m.get());
    ASSERT_EQ(modeSet(format), 1);
    screenSetup(format);
    paletteHardwareInit(kind);
  }
  ~PaletteMachine() override {
    rasterAdapterHooks = RasterAdapterHooks{};
    rasterPlacement = RasterPlacement{};
    bankDriver = BankDriver{};
    adapterSelection = AdapterSelection{};
    paletteState = PaletteState{};
  }

  PaletteEntry dac(int index) {
    m->portOut(0x3C7, uint8_t(index));
    PaletteEntry c = 0;
    for (int k = 0; k < 3; ++k) c = c << 8 | m->portIn(0x3C9);
    return c;
  }
  uint8_t attribute(uint8_t index) {
    machine::Video& v = m->video();
    v.adapterIn(0x3DA);
    v.adapterOut(0x3C0, uint8_t(index | kPaletteAddressSource));
    const uint8_t value = v.adapterIn(0x3C1);
    v.adapterIn(0x3DA);
    return value;
  }
  // The colour the scan-out shows for a screen filled with colour c.
  PaletteEntry shownColour(int c) {
    rasterFill(screenState.screen, c);
    machine::Frame f;
    m->video().scanOut(f);
    return f.rgb[0];
  }
};

}  // namespace palettetest
