// Mouse input: the driver's set-up for the screen format, and its event handler, which
// runs at interrupt time, posts the button changes and moves the pointer.
#include "display/adapter_state.h"
#include "display/screen_formats.h"
#include "display/screen_state.h"
#include "input/input_state.h"
#include "input/pointer_sprite.h"
#include "platform/fatal_exit.h"
#include "platform/mouse.h"

InputStartHooks inputStartHooks;

namespace {

constexpr int16_t kNeverDouble = 10000;  // mickeys per second: the speed never doubles
constexpr uint16_t kAllEvents = 0xFFFF;

void postChange(uint8_t heldBit, int16_t button) {
  InputState& s = inputState;
  if ((s.held & heldBit) == (s.lastReported & heldBit)) return;
  s.lastReported = uint8_t((s.lastReported & ~heldBit) | (s.held & heldBit));
  postEvent((s.held & heldBit) ? EV_BUTTON_DOWN : EV_BUTTON_UP, button);
}

void configureDriver(int16_t width, int16_t height) {
  mouseSetRangeX(0, int16_t(width * 8 - 8));
  mouseSetRangeY(0, int16_t(height * 8 - 8));
  const bool tallMickeys = modeFlags(screenState.format) & MF_MOUSE_RATIO_2;
  mouseSetMickeyRatio(1, tallMickeys ? 2 : 1);
  mouseSetSpeedThreshold(kNeverDouble);
  mouseSetHandler(kAllEvents, mouseEventHandler);
  mouseSetPosition(int16_t(width / 2 * 8), int16_t(height / 2 * 8));
}

}  // namespace

void mouseEventHandler(uint16_t, uint16_t buttons, int16_t x, int16_t y) {
  InputState& s = inputState;
  if (!s.active) return;
  s.x = int16_t(x >> 3);
  s.y = int16_t(y >> 3);
  s.held = uint8_t(((buttons & 1) ? HELD_LEFT : 0) | ((buttons & 2) ? HELD_RIGHT : 0));
  postChange(HELD_LEFT, BUTTON_LEFT);
  postChange(HELD_RIGHT, BUTTON_RIGHT);
  // A bank switch is half done: the switch redraws the pointer when it ends.
  if (adapterSelection.displayLock) {
    adapterSelection.pointerMovedWhileLocked = 1;
    return;
  }
  pointerRedraw();
}

void inputStart() {
  const Raster& screen = screenState.screen;
  inputState = InputState{};
  inputState.x = int16_t(screen.bounds.w / 2);
  inputState.y = int16_t(screen.bounds.h / 2);
  if (mouseReset() == 0) fatalExit(kFatalNoMouse);
  if (inputStartHooks.mouseFound) inputStartHooks.mouseFound();
  configureDriver(screen.bounds.w, screen.bounds.h);
  if (!pointerBuffersAllocate()) fatalExit(kFatalNoMemory);
  pointerStart();
  inputState.active = true;
  setPointerShapeIndex(POINTER_ARROW);
  pointerShow();
}

void inputStop() {
  if (!inputState.active) return;
  mouseSetHandler(0, nullptr);
  pointerStop();
  pointerBuffersFree();
  inputState.active = false;
  inputState.drawn = false;
}

bool inputActive() { return inputState.active; }
