// The overview command: the whole picture on the screen, reduced by a whole step when it is
// larger than the screen, until a click picks the point to centre the view on or a key
// goes back.
#pragma once

#include <cstdint>

#include "raster/raster.h"

// What the overview reads of the picture document; filled by the caller.
struct WholePageSource {
  Raster* page = nullptr;     // the page raster: the picture, or its window on disk
  int pictureWidth = 0;
  int pictureHeight = 0;
  int requestedWidth = 0;
  int usableWidth = 0;        // page columns that belong to the picture
  int windowHeight = 0;       // rows the page raster holds
  bool onDisk = false;
  uint16_t backgroundColour = 0;
  bool wholeScreenIsView = false;  // menu bar shown and no magnified view
};

// The rooms above fill these in; null entries do nothing (a null wait reads one key).
struct WholePageHooks {
  void (*busy)(bool on) = nullptr;  // the busy pointer
  bool (*abortPressed)() = nullptr;
  // Moves the disk window so it holds the picture row; answers the window's top row.
  int (*windowCover)(int pictureRow) = nullptr;
  void (*windowRestore)() = nullptr;
  // Waits for a click (true, with the screen point) or a key (false).
  bool (*waitClickOrKey)(int* x, int* y) = nullptr;
  // Menu bar and view again; then, with a target, the view centred on it.
  void (*rebuild)() = nullptr;
  void (*centreOn)(int x, int y) = nullptr;
};
extern WholePageHooks wholePageHooks;

struct WholePageResult {
  bool shown = false;     // false: the picture was already wholly visible
  bool aborted = false;
  bool hasTarget = false;
  int step = 1;
  int targetX = 0;        // picture coordinates (the view takes off a disk window's origin)
  int targetY = 0;
};

// The reduction of a picture on a screen: the larger of the two whole-number ratios.
int wholePageStep(int pictureWidth, int pictureHeight, int screenWidth, int screenHeight);

WholePageResult showWholePage(const WholePageSource& source);
