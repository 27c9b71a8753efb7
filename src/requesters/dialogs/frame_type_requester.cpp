/*
 * Runs a modal requester whose radio buttons and number field edit the live frame spacing. Each
 * accepted answer goes through edited, which makes a complete new spacing that is stored at once,
 * so frameSpacing() itself is the working copy. The entry spacing and the two picture colours are
 * taken before opening, which is what lets cancel restore them. The gadgets are built at the first
 * call and kept for later ones.
 */
#include "requesters/dialogs/frame_type_requester.h"

#include <cstdlib>

#include "input/palette_panel.h"
#include "input/toolbox_actions.h"
#include "page/page_document.h"
#include "paint/frame_spacing.h"
#include "requesters/requester.h"

namespace {

// Gadget numbers: from the last gadget of the definition back.
enum : int { kOk = 1, kCancel = 2, kNField = 3, kTotalDots = 5, kEveryN = 6, kContinuous = 7 };

constexpr uint8_t kGroup = 2;
constexpr uint8_t kDigits = 3;

// Counting back from OK as 1, cANCEl is 2, the N field 3, its label 4 and the radio buttons 5 to
// 7. A gadget added here shifts the numbers of those before it, and kTexts must follow the same
// order.
constexpr uint8_t kDefinition[] = {
    GK_LABEL, GK_RADIO | GA_LEFT, kGroup, GK_RADIO | GA_LEFT, kGroup, GK_RADIO | GA_LEFT, kGroup,
    GK_LABEL | GA_CENTRE, GK_BESIDE, GK_TEXT, kDigits,
    GK_NEW_ROW, GK_BUTTON | GA_LEFT, 0, GK_NEW_COLUMN, GK_BUTTON | GA_RIGHT, 1, kDefinitionEnd,
};

char nText[kDigits + 1];

const char* const kTexts[] = {"dOt sPACINg:", "cONTINUOUz", "eVERy N pIXELz", "N tOTAl dOTz", "N:", nText,
                              "cANCEl", "OK"};

Requester requester;

int markedButton(const FrameSpacing& s) {
  // The off state is tested first because totalDots keeps its last value while the spacing is off.
  if (!s.on) return kContinuous;
  return s.totalDots ? kTotalDots : kEveryN;
}

// The spacing a radio button or the N field asks for.
FrameSpacing edited(int answer) {
  // Starting from the live spacing keeps what the answer does not touch: choosing continuous, for
  // example, leaves n and totalDots as they were.
  FrameSpacing s = frameSpacing();
  if (answer == kContinuous) s.on = false;
  if (answer == kEveryN || answer == kTotalDots) {
    s.on = true;
    s.totalDots = answer == kTotalDots;
  }
  if (answer == kNField) s.n = int16_t(std::atoi(nText));
  return s;
}

int run(const FrameSpacing& entry, uint16_t foreground, uint16_t background) {
  for (;;) {
    const int answer = requesterWait(nullptr, nullptr);
    if (answer == kOk) {
      setFrameSpacing(frameSpacing());
      return kOk;
    }
    if (answer == kCancel) {
      paletteSetForeground(foreground);
      paletteSetBackground(background);
      setFrameSpacing(entry);
      return kCancel;
    }
    // The range 5 to 7 covers the three radio buttons; other answers change nothing and the loop
    // waits again.
    if (answer == kNField || (answer >= kTotalDots && answer <= kContinuous)) setFrameSpacing(edited(answer));
  }
}

}  // namespace

int frameTypeRequester() {
  if (!requester.gadgets) {
    requesterBuild(requester, kDefinition, kTexts, nullptr);
    requester.title = "fRAMe tYPe";
  }
  const FrameSpacing entry = frameSpacing();
  const uint16_t foreground = picture.foregroundColour, background = picture.backgroundColour;
  // A requester that cannot open counts as cancelled, before anything has been changed.
  if (!requesterOpen(requester)) return kCancel;
  gadgetSetNumber(kNField, entry.n);
  gadgetSet(markedButton(entry), 1);
  const int answer = run(entry, foreground, background);
  requesterClose();
  return answer;
}

void frameTypeRequesterInstall() { toolboxHooks.frameTypeRequester = [] { frameTypeRequester(); }; }

void frameTypeRequesterFree() { requesterFreeGadgets(requester); }
