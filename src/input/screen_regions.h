// Screen regions and the event loop: each event goes to the region under the pointer.
#pragma once

#include <cstdint>

#include "raster/rect.h"

enum : int { MOUSE_TICK = 1, MOUSE_MOVE = 2, MOUSE_DOWN = 3, MOUSE_UP = 4,
             MOUSE_ENTER = 5, MOUSE_LEAVE = 6 };
enum : uint16_t { RGF_TICKS = 0x0001, RGF_KEEP_WHILE_HELD = 0x0002 };

struct ScreenRegion {
  uint16_t flags = 0;
  Rect rect;
  void (*keyHandler)(ScreenRegion& region, uint16_t key) = nullptr;
  // (code, button, x - region x, y - region y)
  void (*mouseHandler)(ScreenRegion& region, int code, int button, int16_t x,
                       int16_t y) = nullptr;
  void (*redrawHandler)(ScreenRegion& region, const Rect& clip) = nullptr;
  uint32_t tag = 0;
  ScreenRegion* next = nullptr;
};

// The region becomes the head of the list: the latest added wins where regions overlap.
// The record belongs to the caller and must outlive its membership.
void regionAdd(ScreenRegion& region);
// No leave call; when it was current, waits for both buttons to be released first.
void regionRemove(ScreenRegion& region);
void regionsClear();
ScreenRegion* currentRegion();

// Asks every region that meets the rectangle to redraw the intersection (the page view
// gets its whole area).
void screenRefresh(const Rect& area);

// What the event loop cannot do itself, filled in by the rooms above.
struct EventLoopHooks {
  // Keys no region takes (the keyboard command table).
  void (*globalKey)(uint16_t key) = nullptr;
  // Bottom of the menu bar while it is shown, 0 while it is hidden.
  int16_t (*menuBarBottom)() = nullptr;
  // A press on the shown menu bar, or the Alt + left press on the top row with the bar
  // hidden (`temporary`): tracks the menus and runs the chosen command.
  void (*menuPress)(bool temporary) = nullptr;
  // The page view's region, whose redraw copies from the page at the scroll position.
  const ScreenRegion* (*pageView)() = nullptr;
};
extern EventLoopHooks eventLoopHooks;

// Runs until `quit` answers true.
void runEventLoop(bool (*quit)());
