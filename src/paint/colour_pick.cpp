/*
 * Reads the pixel under the pointer and hands its colour to the palette panel, through one routine
 * that serves both the press and the drag moves.
 */
#include "paint/colour_pick.h"

#include "input/input_events.h"
#include "input/palette_panel.h"
#include "input/tool_state.h"
#include "input/tool_table.h"
#include "paint/mode_routines.h"
#include "paint/surface.h"
#include "raster/pixel_layout.h"
#include "raster/raster_draw.h"

namespace {

void pick() {
  const ToolState& t = toolState;
  // A drag may leave the visible part of the surface; the colours then stay as they were.
  if (!rectContainsPoint(surface.visible, t.current.x, t.current.y)) return;
  int colour;
  {
    SurfacePixel p(t.current.x, t.current.y);
    colour = getPixel(surfaceRaster(), p.x, p.y);
  }
  if (t.button == BUTTON_RIGHT) {
    if (colour < pixelLayout.colourCount) paletteSetBackground(colour);
    return;
  }
  paletteSetForeground(colour);
}

void setup(int) {
  ToolSlots& s = toolState.slots;
  s.press = pick;
  s.dragMove = pick;
}

}  // namespace

void colourPickInstall() { toolSetupInstall(TOOL_COLOUR_PICK, setup); }
