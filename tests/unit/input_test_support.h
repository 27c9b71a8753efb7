// Shared rig of the input tests: a machine with a mouse, the display in a screen format,
// mouse input started on it, and the host side of the mouse and keyboard to drive it.
#pragma once

#include <gtest/gtest.h>

#include "display/adapter_state.h"
#include "display/bank_select.h"
#include "display/screen_state.h"
#include "input/input_events.h"
#include "input/screen_regions.h"
#include "machine/bios.h"
#include "machine/machine.h"
#include "machine/mouse.h"
#include "page/page_document.h"
#include "platform/machine_link.h"
#include "raster/raster_address.h"
#include "unit/format_machine.h"

namespace inputtest {

struct InputRig : ::testing::Test {
  std::unique_ptr<machine::Machine> m;
  int width = 0;
  int height = 0;
  unsigned buttons = 0;

  // Format (internal 0..24) on the default VGA with its VESA BIOS; mouse input started.
  void start(int format) {
    m = machineInFormat(format);
    ASSERT_TRUE(m) << "no mode for format " << format;
    width = screenState.screen.bounds.w;
    height = screenState.screen.bounds.h;
    inputStart();
  }
  ~InputRig() override {
    inputStop();
    regionsClear();
    eventLoopHooks = EventLoopHooks{};
    rasterAdapterHooks = RasterAdapterHooks{};
    pageHooks = PageHooks{};
    bankDriver = BankDriver{};
    adapterSelection = AdapterSelection{};
    displayPointerHooks = DisplayPointerHooks{};
  }

  // The host mouse, delivered to the program's handler as at the next safe point.
  void move(int x, int y) {
    m->mouse().hostMove(x, y, width, height);
    m->mouse().deliverPending();
  }
  void press(unsigned button) {
    buttons |= button;
    m->mouse().hostButtons(buttons);
    m->mouse().deliverPending();
  }
  void release(unsigned button) {
    buttons &= ~button;
    m->mouse().hostButtons(buttons);
    m->mouse().deliverPending();
  }
  // BIOS shift flags: bit 1 left Shift, 2 Ctrl, 3 Alt.
  void shiftFlags(uint8_t flags) { pokeByte(0, 0x417, flags); }
  void typeKey(uint8_t ascii, uint8_t scan) { m->bios().keyStroke(scan, ascii); }
};

inline constexpr unsigned kLeft = 1;
inline constexpr unsigned kRight = 2;

}  // namespace inputtest
