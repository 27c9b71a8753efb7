/*
 * Runs the requester that sets how figures and floods are filled. A chosen kind goes into
 * fillSettings at once, while the number fields and the background check are read only by confirm
 * on OK. So that cancelling can undo the former, fillTypeRequester takes an Entry after opening,
 * and run either puts it back or lets its pattern go. The gadgets are built on first use and kept
 * between openings. One table, kKinds, translates gadget numbers to kinds and back.
 */
#include "requesters/dialogs/fill_type_requester.h"

#include <algorithm>
#include <cstdlib>

#include "input/colour_indicator.h"
#include "input/palette_panel.h"
#include "input/toolbox_actions.h"
#include "page/page_document.h"
#include "paint/brush.h"
#include "paint/colour_blend.h"
#include "paint/fill_pattern.h"
#include "paint/fill_type.h"
#include "paint/paint_mode.h"
#include "platform/alert_messages.h"
#include "requesters/requester.h"
#include "text/info_bar.h"

namespace {

// Gadget numbers: from the last gadget of the definition back.
enum : int {
  kOk = 1,
  kCancel = 2,
  kTranslucencyField = 3,
  kToBackground = 5,
  kFirstKindGadget = 7,
  kContrastField = 17,
  kLevelField = 19,
  kLevelRadio = 20,
  kColourRadio = 23,
};

constexpr uint8_t kNone = 255;
// Indexed by 23 minus the gadget number, so it follows the definition from the first gadget:
// gadget 20 is index 3, the level kind. Fields, labels and rules in that range hold kNone.
constexpr uint8_t kKinds[17] = {FILL_SOLID, FILL_PERSPECTIVE, FILL_BRUSH_WRAP, FILL_LEVEL, kNone,
                                kNone,      kNone,            kNone,           kNone,      kNone,
                                FILL_STRAIGHT, FILL_SHAPED,  FILL_RIDGES,     kNone,      FILL_CIRCULAR,
                                FILL_CONTOURS, FILL_HIGHLIGHT};

constexpr uint8_t kGroup = 1;
constexpr uint8_t kDigits = 3;
constexpr uint8_t kRadio = GK_RADIO | GA_LEFT;

constexpr uint8_t kDefinition[] = {
    kRadio, kGroup, kRadio, kGroup, kRadio, kGroup, GK_NEW_ROW,
    kRadio, kGroup, GK_NEW_COLUMN, GK_TEXT, kDigits, GK_NEW_COLUMN, GK_LABEL, GK_NEW_COLUMN, GK_TEXT, kDigits,
    GK_NEW_ROW, GK_RULE, GK_NEW_ROW,
    GK_LABEL | GA_CENTRE, GK_LABEL | GA_CENTRE, kRadio, kGroup, kRadio, kGroup, kRadio, kGroup,
    GK_NEW_COLUMN, GK_LABEL | GA_CENTRE, kRadio, kGroup, kRadio, kGroup, kRadio, kGroup,
    GK_NEW_ROW, GK_RULE, GK_NEW_ROW, GK_CHECK | GA_LEFT, GK_NEW_ROW, GK_LABEL, GK_BESIDE, GK_TEXT, kDigits,
    GK_NEW_ROW, GK_BUTTON | GA_LEFT, 0, GK_NEW_COLUMN, GK_BUTTON | GA_RIGHT, 1, kDefinitionEnd,
};

// The number fields' texts, which confirm reads back. They are static because the gadgets outlive
// a single opening.
char levelText[kDigits + 1];
char contrastText[kDigits + 1];
char translucencyText[kDigits + 1];

const char* const kTexts[] = {
    "cOLOr + pATTERn", "pERSPECTIVe", "bRUSh wRAp", "lEVEl", levelText, "/cONTRASt", contrastText,
    "gRADIENTz:", "lINEAr:", "sTRAIGHt", "sHAPEd", "rIDGEz", "rADIAl:", "cIRCULAr", "cONTOURz",
    "hIGHLIGHt", "fILl tO bACKGROUNd", "tRANCLUCENt %:", translucencyText, "cANCEl", "OK"};

Requester requester;

// What the requester puts back when cancelled.
struct Entry {
  uint16_t type;
  uint16_t foreground;
  uint16_t background;
  // Has to be ended exactly once, by patternPutBack on cancel or patternLetGo on OK.
  PatternKeep pattern;
};

void markKind(int kind) {
  const int g = fillTypeKindGadget(kind);
  // The range also holds fields, labels and rules, hence the test for radios. A kind without a
  // gadget gives g = 0, which matches none and clears them all.
  for (int n = kFirstKindGadget; n <= kColourRadio; ++n) {
    Gadget* r = gadgetByNumberIn(requester, n);
    if (r && r->kind == GK_RADIO) toggleSet(requester, *r, n == g);
  }
}

void show() {
  gadgetSetNumber(kTranslucencyField, translucencyPercent(paintModes.translucency));
  gadgetSetNumber(kLevelField, fillSettings.level);
  gadgetSetNumber(kContrastField, fillSettings.contrast);
  markKind(fillKind());
  gadgetSet(kToBackground, fillSettings.toBackground);
}

// An empty or non-numeric field counts as 0, and 250 becomes 200.
int clampedField(const char* text) { return std::clamp(std::atoi(text), 0, 200); }

void confirm() {
  fillSettings.toBackground = gadgetByNumberIn(requester, kToBackground)->toggle.state != 0;
  // The weight runs against the percentage, rounded to the nearest step: 0 % gives kOpaque and 100
  // % gives 0. An entry such as 150 turns negative and falls back to opaque.
  int weight = kOpaque - (kOpaque * std::atoi(translucencyText) + 50) / 100;
  if (weight < 0 || weight >= kOpaque) weight = kOpaque;
  // Blends are dropped only for a changed weight, so an unchanged OK keeps them.
  if (weight != paintModes.translucency) {
    paintModes.translucency = uint8_t(weight);
    blendsForget();
  }
  fillSettings.level = int16_t(clampedField(levelText));
  fillSettings.contrast = int16_t(clampedField(contrastText));
  // Relies on the order of the kinds: those from FILL_VERTICAL up count as gradients.
  if (fillKind() >= FILL_VERTICAL) fillSettings.lastGradient = uint8_t(fillKind());
}

// Level, contrast, translucency and the background check need no undoing, since only confirm
// writes them.
void cancel(const Entry& e) {
  fillSettings.type = e.type;
  patternPutBack(e.pattern);
  paletteSetForeground(e.foreground);
  paletteSetBackground(e.background);
}

bool needsBrush(int kind) { return kind == FILL_PERSPECTIVE || kind == FILL_BRUSH_WRAP; }

int run(const Entry& entry) {
  for (;;) {
    const int answer = requesterWait(nullptr, nullptr);
    if (answer == kCancel) {
      cancel(entry);
      return kCancel;
    }
    if (answer == kOk) {
      if (!needsBrush(fillKind()) || customBrushExists()) {
        confirm();
        patternLetGo(entry.pattern);
        return kOk;
      }
      alertFillTypeNeedsBrush();
      // OK without a brush returns to the kind the requester was entered with and stays open; the
      // number fields keep what was typed.
      fillSettings.type = entry.type;
      markKind(fillKind());
      continue;
    }
    if (answer < kFirstKindGadget || answer > kColourRadio) continue;
    // The two fields have no kind in the table, so answering from either one selects the level
    // kind they belong to.
    const int kind = answer == kLevelField || answer == kContrastField ? FILL_LEVEL : fillTypeGadgetKind(answer);
    if (kind == kNone) continue;
    fillSettings.type = uint16_t(kind);
    markKind(kind);
  }
}

}  // namespace

int fillTypeGadgetKind(int g) { return g < kFirstKindGadget || g > kColourRadio ? kNone : kKinds[kColourRadio - g]; }

int fillTypeKindGadget(int kind) {
  // A pattern has no button of its own and shares the first one with solid colour, so the reverse
  // lookup of 23 gives FILL_SOLID.
  if (kind == FILL_PATTERN) return kColourRadio;
  for (int i = 0; i < 17; ++i) {
    if (kKinds[i] == kind) return kColourRadio - i;
  }
  return 0;
}

int fillTypeRequester() {
  if (!requester.gadgets) {
    requesterBuild(requester, kDefinition, kTexts, nullptr);
    requester.title = "fILl tYPe";
  }
  // Nothing has been changed or kept yet, so a failed opening can answer like a cancel.
  if (!requesterOpen(requester)) return kCancel;
  const Entry entry{fillSettings.type, picture.foregroundColour, picture.backgroundColour, patternKeep()};
  show();
  const int answer = run(entry);
  requesterClose();
  if (answer == kOk) {
    // The samples of the fill shown beside the picture.
    barColour();
    colourIndicatorDraw();
  }
  return answer;
}

void fillTypeRequesterInstall() { toolboxHooks.fillTypeRequester = [] { fillTypeRequester(); }; }

void fillTypeRequesterFree() { requesterFreeGadgets(requester); }
