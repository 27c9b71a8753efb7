/*
 * Shows the program's name, version and credits until the default button answers. The requester is
 * built on the first call and kept for later ones until aboutRequesterFree.
 */
#include "requesters/dialogs/about_requester.h"

#include "requesters/requester.h"

namespace {

constexpr uint8_t kLabel = GK_LABEL | GA_CENTRE;

constexpr uint8_t kDefinition[] = {
    kLabel, GK_ADD_SPACE, 6, kLabel, GK_ADD_SPACE, 10, kLabel, kLabel, GK_ADD_SPACE, 10,
    GK_BUTTON | GA_CENTRE, 1, kDefinitionEnd,
};

// One text for each label and then the button, in the order of kDefinition.
const char* const kTexts[] = {"qUOl-pAINt!", "vERSIOn 1.0", "a pAINt pROGRAm fOr iNDEXEd cOLOUr",
                              "bY tHe qUOl-pAINt! tEAm", "OK"};

Requester requester;

}  // namespace

void aboutRequester(uint16_t) {
  if (!requester.gadgets) {
    requesterBuild(requester, kDefinition, kTexts, nullptr);
    requester.title = "qUOl-pAINt! vERSIOn 1.0";
  }
  if (!requesterOpen(requester)) return;
  // Any other answer just waits again.
  while (requesterWait(nullptr, nullptr) != kDefaultButton) {
  }
  requesterClose();
}

void aboutRequesterFree() { requesterFreeGadgets(requester); }
