/*
 * Carries out key commands by passing them on to the tool, toolbox, palette and screen functions.
 * Where one function serves several keys, the command code tells them apart, through a table for
 * tools and a switch for icons and colours. Current colours, the pointer flag and the bar state
 * are read from shared state at each call.
 */
#include "input/commands_keys.h"

#include "input/commands_codes.h"
#include "input/main_screen.h"
#include "input/palette_panel.h"
#include "input/tool_snap.h"
#include "input/tool_state.h"
#include "input/toolbox.h"
#include "input/toolbox_actions.h"
#include "page/page_document.h"
#include "raster/pixel_layout.h"

namespace {

struct KeyTool {
  uint16_t code;
  uint8_t tool;
};

constexpr KeyTool kKeyTools[] = {
    {CMD_KEY_DOTTED_FREEHAND, 1}, {CMD_KEY_FREEHAND, 2},        {CMD_KEY_LINE, 3},
    {CMD_KEY_CURVE, 4},           {CMD_KEY_RECTANGLE, 6},       {CMD_KEY_FILLED_RECTANGLE, 7},
    {CMD_KEY_CIRCLE, 8},          {CMD_KEY_FILLED_CIRCLE, 9},   {CMD_KEY_TEXT, 17},
    {CMD_KEY_COLOUR_PICK, 21},    {CMD_KEY_POLYGON, 26},        {CMD_KEY_FILLED_POLYGON, 28},
    {CMD_KEY_ELLIPSE, 48},        {CMD_KEY_FILLED_ELLIPSE, 49}, {CMD_KEY_FILLED_FREEHAND, 59},
};

// A column of the palette panel: its rows for 2, 4, 16 and 256 colours.
int panelColumn() {
  const int colours = pixelLayout.colourCount;
  // With 16 colours a column has 8 rows, so a row step moves to the other column. With 2 or 4
  // colours the step is the whole palette, and stepped returns the same colour.
  return colours <= 4 ? colours : colours == 16 ? 8 : 16;
}

// The mask wraps at both ends and needs a colour count that is a power of two: with 16 colours, 0
// - 1 gives 15 and 14 + 8 gives 6.
int stepped(int colour, int by) { return (colour + by) & (pixelLayout.colourCount - 1); }

}  // namespace

void keySelectTool(uint16_t code) {
  for (const KeyTool& k : kKeyTools) {
    // The loop goes on after a match, so a code may stand in the table only once; a code not
    // listed chooses nothing.
    if (k.code == code) chooseTool(k.tool);
  }
}

void keyToolboxIcon(uint16_t code) {
  switch (code) {
    case CMD_KEY_FILL: iconLeftAction(ICON_FILL); return;
    case CMD_KEY_BRUSH_PICK_UP: iconLeftAction(ICON_PICK_UP); return;
    case CMD_KEY_PERSPECTIVE: iconLeftAction(ICON_PERSPECTIVE); return;
    default: return;
  }
}

void keyFinishTool(uint16_t) { finishTool(); }

void keyPointerOverBrush(uint16_t) {
  toolState.pointerWithBrush = !toolState.pointerWithBrush;
  // With no tool active only the flag changes.
  if (toolState.active && toolHooks.setPointer) toolHooks.setPointer(toolPointerShape());
}

void keyGrid(uint16_t code) {
  toggleGrid(code == CMD_KEY_GRID_REALIGN);
  toolboxDrawIcon(ICON_GRID);
}

void keyColourStep(uint16_t code) {
  const int fg = picture.foregroundColour, bg = picture.backgroundColour;
  switch (code) {
    case CMD_KEY_FOREGROUND_ROW_DOWN: paletteSetForeground(stepped(fg, -panelColumn())); return;
    case CMD_KEY_FOREGROUND_ROW_UP: paletteSetForeground(stepped(fg, panelColumn())); return;
    case CMD_KEY_FOREGROUND_DOWN: paletteSetForeground(stepped(fg, -1)); return;
    case CMD_KEY_FOREGROUND_UP: paletteSetForeground(stepped(fg, 1)); return;
    case CMD_KEY_BACKGROUND_DOWN: paletteSetBackground(stepped(bg, -1)); return;
    case CMD_KEY_BACKGROUND_UP: paletteSetBackground(stepped(bg, 1)); return;
    default: return;
  }
}

void keyHideBars(uint16_t) {
  // Feedback goes first, while the old screen layout still holds.
  removeFeedback();
  mainScreenShowBars(!mainScreen.menuBarShown);
}
