// The main screen of a screen format: the menu bar strip at the top, the toolbox strip at
// the right edge (icon groups, colour indicator, palette panel) and the page view in the
// rest. Built once per format at start-up; the regions are pushed in the event loop's list.
#pragma once

#include <cstdint>

#include "raster/rect.h"

inline constexpr int kToolboxGroups = 3;
inline constexpr int kPanelMaxColumns = 4;

struct ScreenShape {
  int width = 0;
  int height = 0;
  int colourCount = 0;
  bool fourBitPacked = false;  // 4 bits per pixel in one plane: the small menu bar
  bool horizontalShift = false;  // the format's pixels have a horizontal aspect shift
  bool verticalShift = false;
};

struct PanelLayout {
  int16_t columns = 0;
  int16_t rows = 0;
  int16_t cellWidth = 0;
  int16_t cellHeight = 0;
  Rect grid;         // the colour cells
  Rect scrollStrip;  // 256 colours only; empty otherwise
};

struct MainScreenLayout {
  ScreenShape shape;
  bool menuBarShown = true;
  bool toolboxShown = true;
  int16_t menuBarHeight = 0;
  int16_t iconWidth = 0;   // one of the toolbox's two columns
  int16_t iconHeight = 0;  // 10, 20 or 22
  int16_t rowHeight = 0;   // icon height + 1
  Rect toolbox;            // the whole strip
  Rect groups[kToolboxGroups];
  Rect indicator;
  PanelLayout panel;
  Rect pageView;
  int16_t bottomStrip = 0;  // screen rows below the page view and the toolbox (the information bar)
};

extern MainScreenLayout mainScreen;

// The geometry alone, for the shape and the two switches.
MainScreenLayout mainScreenLayout(const ScreenShape& shape, bool menuBarShown, bool toolboxShown,
                                  int bottomStrip = 0);

// The shape of a screen format (a..w) in the current pixel layout.
ScreenShape screenShapeOf(int format);

// What the menus draw into their strip; null leaves an empty bar.
struct MainScreenHooks {
  void (*drawMenuBar)() = nullptr;
  void (*drawBottomStrip)() = nullptr;  // the information bar, while it is shown
};
extern MainScreenHooks mainScreenHooks;

// Lays out the screen format's main screen, puts its regions in the event loop's list,
// fills the tool state machine's screen hooks and draws everything (the page view from
// the page). The tool state starts afresh: no tool until the main loop selects one.
void mainScreenBuild(int format);
// Draws the whole main screen again.
void mainScreenRedraw();
// The menu bar and the toolbox shown or hidden together; the page view takes the rest.
void mainScreenShowBars(bool shown);
// The rows a strip along the bottom takes (0: none); the page view and the toolbox end
// above it. The screen is laid out and drawn again.
void mainScreenSetBottomStrip(int height);

// First and count of the icons of a toolbox group.
inline constexpr int kGroupFirstIcon[kToolboxGroups] = {0, 10, 20};
inline constexpr int kGroupRows[kToolboxGroups] = {5, 5, 1};
