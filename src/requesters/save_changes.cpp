/*
 * Asks what to do with the picture before an action that would lose it, and turns the answer into
 * go on or stop. saveChangesAsk fills the two label buffers that kTexts points to, then ask opens
 * the requester, waits for one of its three buttons and closes it.
 */
#include "requesters/save_changes.h"

#include <cstdio>

#include "page/page_document.h"
#include "requesters/alert_requester.h"
#include "requesters/requester.h"

SaveChangesHooks saveChangesHooks;

namespace {

// The numbers run against the definition below: dISCARd comes first there and is 3, SAVe comes
// last and is 1.
enum : int { kSave = 1, kCancel = 2, kDiscard = 3 };

// dISCARd on the left, then cANCEl and the default SAVe on the right.
constexpr uint8_t kDefinition[] = {
    GK_LABEL | GA_CENTRE, GK_LABEL | GA_CENTRE, GK_NEW_ROW,
    GK_BUTTON | GA_LEFT,  0,                    GK_NEW_COLUMN,
    GK_BUTTON | GA_LEFT,  0,                    GK_NEW_COLUMN,
    GK_BUTTON | GA_RIGHT, 1,                    kDefinitionEnd,
};
// The fixed words and quotes take 26 characters and the terminator one, so 40 spare bytes hold
// them beside the name.
char line1[kPictureNameBytes + 40];
char line2[64];
const char* const kTexts[] = {line1, line2, "dISCARd", "cANCEl", "SAVe"};

Requester saveRequester;

// s and d flash their buttons and answer.
int letterFilter(uint16_t key) {
  // Any other key gives 0, which leaves it to requesterWait's own handling of Enter and Esc.
  const int answer = key == 's' ? kSave : key == 'd' ? kDiscard : 0;
  if (answer) requesterFlash(answer);
  return answer;
}

int ask() {
  // With no free requester level the question counts as cancelled, so nothing is discarded
  // unasked.
  if (!requesterOpen(saveRequester)) return kCancel;
  int answer = 0;
  do {
    answer = requesterWait(nullptr, letterFilter);
  } while (answer != kSave && answer != kCancel && answer != kDiscard);
  requesterClose();
  return answer;
}

}  // namespace

void saveChangesBuild() {
  if (saveRequester.gadgets) return;
  requesterBuild(saveRequester, kDefinition, kTexts, nullptr);
}

void saveChangesFree() { requesterFreeGadgets(saveRequester); }

bool saveChangesAsk(const char* verb) {
  std::snprintf(line1, sizeof line1, "sAVe cHANGEs To pICTURe \"%s\"", picture.pictureName);
  std::snprintf(line2, sizeof line2, "bEFORe %s", verb);
  switch (ask()) {
    // A missing hook or a failed save gives false, as cANCEl does, so the caller stops.
    case kSave: return saveChangesHooks.savePicture && saveChangesHooks.savePicture();
    case kDiscard: return true;
    default: return false;
  }
}
