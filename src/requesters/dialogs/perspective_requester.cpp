/*
 * Lets the user edit the perspective settings in a modal requester and writes them back unless it
 * is left by Cancel. perspOptions builds the gadgets on first use, show fills them from the
 * settings, and apply reads them back after the loop. The number fields share static text buffers
 * with apply, so nothing reaches the settings while the requester is being used. Placing the
 * centre counts as OK and selects its tool once the requester is closed.
 */
#include "requesters/dialogs/perspective_requester.h"

#include <cstdio>
#include <cstdlib>

#include "brush/custom_brush.h"
#include "brush/persp_render.h"
#include "brush/persp_tool.h"
#include "brush/perspective.h"
#include "input/tool_state.h"
#include "input/toolbox_actions.h"
#include "paint/square_units.h"
#include "requesters/requester.h"

namespace {

// Gadget numbers: from the last gadget of the definition back.
enum : int {
  // Every gadget here has one string, so the number is 21 minus its index in kTexts: xText has
  // index 4 and is gadget 17. The numbers left out belong to labels.
  kOk = 1,
  kCancel = 2,
  kPlaceCentre = 3,
  kBrushRotation = 5,
  kStepField = 6,
  kScreenRotation = 8,
  kFromBrush = 10,
  kZField = 11,
  kHigh = 13,
  kYField = 14,
  kLow = 16,
  kXField = 17,
  kNone = 19,
};

constexpr uint8_t kRotationGroup = 1;
constexpr uint8_t kAntiAliasGroup = 2;
constexpr uint8_t kDigits = 3;

// A column that lines up with tab column n of the other rows, the row going on.
#define TAB(n) GK_TAB_COLUMN, n, GK_NEW_COLUMN
// The last column of a row.
#define END_TAB(n) GK_TAB_COLUMN, n, GK_NEW_ROW

constexpr uint8_t kDefinition[] = {
    GK_LABEL, TAB(1), GK_LABEL | GA_RIGHT, TAB(2), END_TAB(3),
    GK_RADIO, kAntiAliasGroup, TAB(1), GK_LABEL | GA_RIGHT, TAB(2), GK_TEXT, kDigits, END_TAB(3),
    GK_RADIO, kAntiAliasGroup, TAB(1), GK_LABEL | GA_RIGHT, TAB(2), GK_TEXT, kDigits, END_TAB(3),
    GK_RADIO, kAntiAliasGroup, TAB(1), GK_LABEL | GA_RIGHT, TAB(2), GK_TEXT, kDigits, END_TAB(3),
    TAB(1), GK_BUTTON | GA_RIGHT, 0, END_TAB(2),
    GK_ADD_SPACE, 8, GK_LABEL, END_TAB(1),
    GK_RADIO, kRotationGroup, TAB(1), GK_LABEL | GA_RIGHT, TAB(2), GK_TEXT, kDigits, END_TAB(3),
    GK_RADIO, kRotationGroup, TAB(1), GK_LABEL | GA_RIGHT, END_TAB(2),
    GK_ADD_SPACE, 16, GK_NEW_ROW,
    GK_BUTTON | GA_RIGHT, 0, GK_NEW_ROW,
    GK_ADD_SPACE, 1, GK_NEW_ROW,
    GK_BUTTON, 0, GK_NEW_COLUMN, GK_BUTTON | GA_RIGHT, 1, kDefinitionEnd,
};

#undef TAB
#undef END_TAB

char xText[kDigits + 1];
char yText[kDigits + 1];
char zText[kDigits + 1];
char stepText[kDigits + 1];

const char* const kTexts[] = {
    "aNTi-ALIAs:", "  pERSp.gRId:", "nONe", "X sPACINg:", xText, "lOw", "Y sPACINg:", yText,
    "hIGH", "Z sPACINg:", zText, "fROm bRUSh", "rOTATIOn:", "sCREEn", "aNGLe sTEp:", stepText,
    "bRUSh", "(dEGREEz)", "pLACe cENTEr", "cANCEl", "OK"};

// Indexed by anti-aliasing level, 0 to 2; show and apply both rely on this order.
constexpr int kLevels[3] = {kNone, kLow, kHigh};

Requester requester;

void setRadio(int number, bool on) { gadgetByNumberIn(requester, number)->toggle.state = on; }
bool radioOn(int number) { return gadgetByNumberIn(requester, number)->toggle.state; }

// A field's number, 1 when it is not positive.
int positive(const char* text) {
  // atoi gives 0 for an empty field or one that does not start with a number, so these become 1
  // and a spacing or angle step never ends up as 0.
  const int n = std::atoi(text);
  return n > 0 ? n : 1;
}

void show() {
  // The radios are written straight into the gadgets before opening, so the requester is first
  // drawn with them right. The number fields are filled once it is open.
  for (int level = 0; level < 3; ++level) setRadio(kLevels[level], perspRender.antiAlias == level);
  setRadio(kScreenRotation, perspective.rotationMode == 2);
  // Mode 2 is the screen's; any other value shows as the brush's, and apply stores 3 for it.
  setRadio(kBrushRotation, perspective.rotationMode != 2);
  if (!requesterOpen(requester)) return;
  const int xs = aspectConversion.xs, ys = aspectConversion.ys;
  // Spacings are fixed point with 16 fraction bits. The whole part is taken and the aspect shift
  // undone, the reverse of apply; the third axis uses the horizontal shift, like the first.
  gadgetSetNumber(kXField, (perspective.spacing[0] >> 16) >> xs);
  gadgetSetNumber(kYField, (perspective.spacing[1] >> 16) >> ys);
  gadgetSetNumber(kZField, (perspective.spacing[2] >> 16) >> xs);
  gadgetSetNumber(kStepField, perspective.angleStep);
}

void fromBrush() {
  // Halved until it fits the field's three digits: 2400 becomes 1200, then 600.
  int w = brushWidth();
  while (w >= 1000) w /= 2;
  gadgetSetNumber(kXField, w);
  gadgetSetNumber(kYField, brushHeight());
  gadgetSetNumber(kZField, brushHeight());
}

void apply() {
  // Level 0 stands if no radio is on.
  int level = 0;
  for (int k = 0; k < 3; ++k) {
    if (radioOn(kLevels[k])) level = k;
  }
  perspSetAntiAlias(level);
  perspective.rotationMode = radioOn(kScreenRotation) ? 2 : 3;
  perspApply();
  const int xs = aspectConversion.xs, ys = aspectConversion.ys;
  // With an xs of 1, a typed 20 becomes 40 and is stored as 40 * 65536 = 2621440; show turns that
  // back into 20.
  perspective.spacing[0] = Fixed(positive(xText) << xs) * 65536;
  perspective.spacing[1] = Fixed(positive(yText) << ys) * 65536;
  perspective.spacing[2] = Fixed(positive(zText) << xs) * 65536;
  perspective.angleStep = int16_t(positive(stepText));
}

}  // namespace

void perspOptions() {
  if (!requester.gadgets) {
    requesterBuild(requester, kDefinition, kTexts, nullptr);
    requester.title = "pERSPECTIVe oPTIONz";
  }
  show();
  // show reports no failure, so a requester that did not open is recognised by not being the
  // current one.
  if (requesterDepth() == 0 || currentRequester() != &requester) return;
  int answer = 0;
  for (;;) {
    answer = requesterWait(nullptr, nullptr);
    if (answer == kOk || answer == kCancel || answer == kPlaceCentre) break;
    // Only fills the fields, so Cancel still discards it. Answers from radios and fields need no
    // action, as apply reads their state at the end.
    if (answer == kFromBrush) fromBrush();
  }
  if (answer != kCancel) apply();
  requesterClose();
  if (answer == kPlaceCentre) selectTool(TOOL_PLACE_CENTRE);
}

void perspOptionsInstall() { toolboxHooks.perspectiveSettings = perspOptions; }

void perspOptionsFree() { requesterFreeGadgets(requester); }
