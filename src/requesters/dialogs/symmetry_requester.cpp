/*
 * Shows the symmetry settings and applies the ones chosen. The radio buttons are set from the
 * symmetry state before opening, the number fields after it. When the requester ends, the kind is
 * read from the buttons and apply passes it on with the typed numbers. The button for placing the
 * centre applies everything as OK does and then selects the centre tool.
 */
#include "requesters/dialogs/symmetry_requester.h"

#include <cstdio>
#include <cstdlib>

#include "input/toolbox_actions.h"
#include "paint/symmetry.h"
#include "paint/symmetry_tools.h"
#include "platform/alert_messages.h"
#include "requesters/requester.h"

namespace {

// Gadget numbers: from the last gadget of the definition back.
enum : int {
  // The missing numbers 5, 7 and 9 belong to the field labels.
  kOk = 1,
  kCancel = 2,
  kPlaceCentre = 3,
  kHeightField = 4,
  kWidthField = 6,
  kPointsField = 8,
  kTile = 10,
  kMirror = 11,
  kCyclic = 12,
  kOff = 13,
};

constexpr uint8_t kGroup = 1;
constexpr uint8_t kDigits = 4;

constexpr uint8_t kDefinition[] = {
    GK_RADIO | GA_LEFT, kGroup, GK_RADIO | GA_LEFT, kGroup, GK_RADIO | GA_LEFT, kGroup,
    GK_RADIO | GA_LEFT, kGroup, GK_NEW_COLUMN,
    GK_LABEL, GK_BESIDE, GK_TEXT, kDigits, GK_LABEL, GK_BESIDE, GK_TEXT, kDigits,
    GK_LABEL, GK_BESIDE, GK_TEXT, kDigits, GK_NEW_ROW,
    GK_BUTTON | GA_CENTRE, 0, GK_NEW_ROW,
    GK_BUTTON | GA_LEFT, 0, GK_NEW_COLUMN, GK_BUTTON | GA_RIGHT, 1, kDefinitionEnd,
};

char pointsText[kDigits + 1];
char widthText[kDigits + 1];
char heightText[kDigits + 1];

const char* const kTexts[] = {"oFF",     "cYCLIc",     "mIRROr  ", "tILe",       "pOINTz:",
                              pointsText, "wIDTh:",    widthText,  "hEIGHt:",    heightText,
                              "pLACe cENTEr", "cANCEl", "OK"};

Requester requester;

int presentKind() {
  const SymmetrySettings& s = symmetry;
  // The order matters: off hides the other flags, and tile wins over mirror.
  if (!s.symmetryOn) return kOff;
  if (s.symmetryTile) return kTile;
  return s.symmetryMirror ? kMirror : kCyclic;
}

int chosenKind() {
  for (const int kind : {kOff, kCyclic, kMirror, kTile}) {
    if (gadgetByNumberIn(requester, kind)->toggle.state) return kind;
  }
  return kOff;
}

// Empty text gives 0, which is passed on as it is.
int fieldNumber(const char* text) { return std::atoi(text); }

void applyTile() {
  setTileSize(fieldNumber(widthText), fieldNumber(heightText));
  // The hook may be unset. With a fixed background tiling is refused: the new tile size is kept,
  // tile mode goes off, and setSymmetry isn't called.
  if (symmetryBackgroundFixed && symmetryBackgroundFixed()) {
    alertTileSymmetryBackground();
    setTileMode(false);
    return;
  }
  setTileMode(true);
  setSymmetry(true);
}

void apply(int kind) {
  if (kind == kOff) return setSymmetry(false);
  if (kind == kTile) return applyTile();
  setSymmetryPoints(fieldNumber(pointsText), kind == kMirror);
  // Tile mode has to go off, or presentKind would still report tile.
  setTileMode(false);
  setSymmetry(true);
}

void show() {
  for (const int kind : {kOff, kCyclic, kMirror, kTile}) {
    gadgetByNumberIn(requester, kind)->toggle.state = kind == presentKind();
  }
  if (!requesterOpen(requester)) return;
  // These setters work on the current requester, so they must follow requesterOpen.
  gadgetSetNumber(kWidthField, symmetry.tileWidth);
  gadgetSetNumber(kHeightField, symmetry.tileHeight);
  // The points field active with its text selected: typing replaces it.
  char points[8];
  std::snprintf(points, sizeof points, "%d", symmetry.symmetryPoints);
  // Comes last so that this field ends up the active one.
  gadgetSetText(kPointsField, points, true);
}

}  // namespace

void symmetryRequester() {
  if (!requester.gadgets) {
    requesterBuild(requester, kDefinition, kTexts, nullptr);
    requester.title = "sYMMETRy oPTIONz";
  }
  show();
  // show returns nothing, so a failed opening is noticed here by our requester not being the
  // current one.
  if (requesterDepth() == 0 || currentRequester() != &requester) return;
  int answer = 0;
  do {
    answer = requesterWait(nullptr, nullptr);
  } while (answer != kOk && answer != kCancel && answer != kPlaceCentre);
  const int kind = chosenKind();
  requesterClose();
  if (answer == kCancel) return;
  // The typed texts are in static buffers, so they can still be read after closing.
  apply(kind);
  if (answer == kPlaceCentre) selectSymmetryCentreTool();
}

void symmetryRequesterInstall() { toolboxHooks.symmetrySettings = symmetryRequester; }

void symmetryRequesterFree() { requesterFreeGadgets(requester); }
