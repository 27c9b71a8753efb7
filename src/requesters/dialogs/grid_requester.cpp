/*
 * Edits the two grid spacings as text and applies them only when the requester is left by a button
 * other than cancel. showSpacings fills the fields, on opening or from the current brush, and run
 * loops until a closing button is answered. gridRequester then reads the texts back, turns the
 * grid on and, if asked, goes on to the cell tool.
 */
#include "requesters/dialogs/grid_requester.h"

#include <cstdio>
#include <cstdlib>

#include "input/tool_snap.h"
#include "input/tool_state.h"
#include "input/toolbox.h"
#include "input/toolbox_actions.h"
#include "page/page_document.h"
#include "paint/brush.h"
#include "requesters/requester.h"

namespace {

// Gadget numbers: from the last gadget of the definition back.
enum : int { kOk = 1, kCancel = 2, kAdjust = 3, kFromBrush = 4, kYField = 5, kXField = 7 };

constexpr uint8_t kDigits = 4;

constexpr uint8_t kDefinition[] = {
    GK_LABEL, GK_BESIDE, GK_TEXT, kDigits, GK_LABEL, GK_BESIDE, GK_TEXT, kDigits, GK_NEW_ROW,
    GK_BUTTON | GA_LEFT, 0, GK_NEW_COLUMN, GK_BUTTON | GA_RIGHT, 0, GK_NEW_ROW,
    GK_BUTTON | GA_LEFT, 0, GK_NEW_COLUMN, GK_BUTTON | GA_RIGHT, 1, kDefinitionEnd,
};

// The fields' own texts, static so that they can still be read after the requester has closed.
char xText[kDigits + 1];
char yText[kDigits + 1];

const char* const kTexts[] = {"X sPACINg:", xText,     "Y sPACINg:", yText,
                              "fROm bRUSh", "aDJUSt", "cANCEl",     "OK"};

Requester requester;

int limitX() { return gridLimit(picture.requestedWidth); }
int limitY() { return gridLimit(picture.pageRect.h); }

// The x field active with its text selected: typing replaces it.
void showSpacings(int x, int y) {
  gadgetSetNumber(kYField, halvedTo(y, limitY()));
  char text[8];
  std::snprintf(text, sizeof text, "%d", halvedTo(x, limitX()));
  gadgetSetText(kXField, text, true);
}

void fromBrush() {
  const Raster& image = currentBrush().image;
  showSpacings(image.bounds.w, image.bounds.h);
}

int run() {
  for (;;) {
    const int answer = requesterWait(nullptr, nullptr);
    // Only refills the fields and waits again, so the brush's size can still be edited or
    // cancelled.
    if (answer == kFromBrush) fromBrush();
    if (answer == kOk || answer == kCancel || answer == kAdjust) return answer;
  }
}

}  // namespace

int gridLimit(int side) {
  // A side of 8000 gives 4000, then 2000, 1000 and finally 500, as 1000 itself is still halved.
  int limit = side / 2;
  while (limit >= 1000) limit /= 2;
  return limit;
}

// With a limit of 160, 700 becomes 350, 175 and then 87. Zero and negative values come back
// unchanged.
int halvedTo(int v, int limit) {
  while (v > limit && v > 0) v /= 2;
  return v;
}

void gridRequester() {
  if (!requester.gadgets) {
    requesterBuild(requester, kDefinition, kTexts, nullptr);
    requester.title = "gRId";
  }
  if (!requesterOpen(requester)) return;
  showSpacings(toolState.gridSpacingX, toolState.gridSpacingY);
  const int answer = run();
  requesterClose();
  // Nothing has been written to the tool state yet, so leaving here is all that cancelling takes.
  if (answer == kCancel) return;
  setGrid(std::atoi(xText), std::atoi(yText));
  toolState.gridOn = true;
  toolboxDrawIcon(ICON_GRID);
  // Comes last, when the requester is closed and the new spacings are set.
  if (answer == kAdjust) chooseTool(TOOL_GRID_CELL);
}

void gridRequesterInstall() { toolboxHooks.gridRequester = gridRequester; }

void gridRequesterFree() { requesterFreeGadgets(requester); }
