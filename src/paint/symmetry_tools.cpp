/*
 * Ties symmetry to the tools and the toolbox by filling their hooks, which symmetryToolsInstall
 * must do before any of it takes effect. Brush feedback is repeated by passing the current point
 * through replicate, and a separate tool places the centre.
 */
#include "paint/symmetry_tools.h"

#include "input/tool_state.h"
#include "input/tool_table.h"
#include "input/toolbox_actions.h"
#include "paint/brush.h"
#include "paint/brush_select.h"
#include "paint/paint_mode.h"
#include "paint/stamp.h"
#include "paint/symmetry.h"
#include "paint/view_crosshair.h"
#include "paint/view_window.h"

namespace {

// The first copy is the untransformed one, which the feedback itself drew.
bool copyIsFirst = false;

void feedbackCopy() {
  // replicate starts with the unturned copy. Stamping it in complement mode would act on the
  // feedback's own stamp again, so that call is skipped.
  if (copyIsFirst) {
    copyIsFirst = false;
    return;
  }
  stampAt(toolState.current.x, toolState.current.y);
}

// The feedback's brush in complement mode with spacing off, for the life of the guard.
struct ComplementStamps {
  // These initialisers save the settings before the constructor body changes them; the destructor
  // puts them back.
  uint8_t mode = paintModes.mode;
  BrushCode code = brushes.built;
  BrushSpacing spacing = brushSpacing;
  explicit ComplementStamps(bool onePixel) {
    if (onePixel) selectBrush(0);
    brushSpacing.kind = SPACING_CONTINUOUS;
    setPaintMode(MODE_COMPLEMENT);
  }
  ComplementStamps(const ComplementStamps&) = delete;
  ComplementStamps& operator=(const ComplementStamps&) = delete;
  ~ComplementStamps() {
    brushSpacing = spacing;
    selectBrush(code);
    setPaintMode(mode);
  }
};

void symmetricFeedback(bool) {
  if (!symmetry.symmetryOn || symmetry.tileActive || (toolState.currentFlags & TF_NO_PAINT)) return;
  ComplementStamps stamps(toolState.currentFlags & TF_ONE_PIXEL_FEEDBACK);
  copyIsFirst = true;
  Point* const current[] = {&toolState.current};
  replicate(1, current, feedbackCopy);
}

void centreMarker() { viewCrosshair(toolState.current.x, toolState.current.y); }

void placeCentre() {
  // The tool's point belongs to the page window, while the centre is stored in picture
  // coordinates.
  const Point p = pictureFromWindow(toolState.current);
  setSymmetryCentre(p.x, p.y);
}

void setupCentreTool(int) {
  ToolSlots& s = toolState.slots;
  s.hoverShow = centreMarker;
  // One function both shows and hides, so the crosshair has to vanish when drawn twice at the same
  // point.
  s.hoverHide = centreMarker;
  s.press = placeCentre;
}

}  // namespace

void commandSymmetry(uint16_t) { toggleSymmetryChecked(); }

void selectSymmetryCentreTool() { chooseTool(TOOL_SYMMETRY_CENTRE); }

void symmetryToolsInstall() {
  toolHooks.symmetricFeedback = symmetricFeedback;
  ToolboxHooks& b = toolboxHooks;
  b.symmetryOn = [] { return symmetry.symmetryOn; };
  b.toggleSymmetry = [] { toggleSymmetryChecked(); };
  toolSetupInstall(TOOL_SYMMETRY_CENTRE, setupCentreTool);
}
