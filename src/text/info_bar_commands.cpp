// The information bar's commands (F9, Alt-O, Ctrl-A and the mISc. menu's items) and what
// keeps it up to date: the coordinates from the tool state machine, the tool name and the
// colour box after every page-view call.
#include <cstdint>

#include "brush/perspective.h"
#include "input/commands.h"
#include "input/main_screen.h"
#include "input/menu_marks.h"
#include "input/tool_state.h"
#include "page/page_document.h"
#include "paint/fill_type.h"
#include "paint/stencil.h"
#include "text/info_bar.h"

namespace {

struct Shown {
  int tool = -1;
  int colour = -1;
  int fill = -1;  // the fill word, whose sample the colour box may show
};
Shown shown;

void toggleBar(uint16_t) {
  infoBarShow(!infoBar.shown);
  refreshMarks();
}

void toggleCoordinates(uint16_t) {
  infoBar.coordinates = !infoBar.coordinates;
  if (infoBar.coordinates && !infoBar.shown) {
    infoBarShow(true);
  } else {
    barRedraw();
  }
  refreshMarks();
}

void toggleInPixels(uint16_t) {
  infoBar.inPixels = !infoBar.inPixels;
  barRedraw();
  refreshMarks();
}

void freeMemory(uint16_t) {
  if (!infoBar.shown) {
    infoBarShow(true);
    refreshMarks();
  }
  barFreeMemory();
}

bool barOn(uint16_t) { return infoBar.shown; }
bool coordinatesOn(uint16_t) { return infoBar.coordinates; }
bool inPixelsOn(uint16_t) { return infoBar.inPixels; }

// Tools work in the page raster; a position is shown where it lies in the picture,
// which differs when the page raster is a window of the page file.
void showCoordinates(int16_t a, int16_t b, bool size) {
  if (!infoBar.coordinates) return;
  if (size) {
    barCoordinates(a, b);
    return;
  }
  barCoordinates(int16_t(a + picture.pageWindow.x), int16_t(b + picture.pageWindow.y));
}

void afterPageViewCall() {
  if (!infoBar.shown) return;
  if (shown.tool != toolState.currentTool) barToolName();
  if (shown.colour != picture.foregroundColour || shown.fill != fillSettings.type) barColour();
  shown.tool = toolState.currentTool;
  shown.colour = picture.foregroundColour;
  shown.fill = fillSettings.type;
}

void redrawBar() {
  shown = Shown{};
  barRedraw();
}

}  // namespace

void infoBarCommandsInstall() {
  commandSet(CMD_INFO_BAR, toggleBar, barOn);
  commandSet(CMD_COORDINATES, toggleCoordinates, coordinatesOn);
  commandSet(CMD_IN_PIXELS, toggleInPixels, inPixelsOn);
  commandSet(CMD_KEY_FREE_MEMORY, freeMemory);
  toolHooks.showCoordinates = showCoordinates;
  toolState.afterEvent = afterPageViewCall;
  mainScreenHooks.drawBottomStrip = redrawBar;
  perspectiveHooks.showAngles = [] {
    if (!infoBar.coordinates && toolState.currentTool == TOOL_PERSPECTIVE) barAngles();
  };
  // Leaving the perspective tool: the field as the other tools have it.
  perspectiveHooks.redrawText = [] {
    if (!infoBar.coordinates) barName();
  };
  stencilSwitchesShown = barLetters;
}
