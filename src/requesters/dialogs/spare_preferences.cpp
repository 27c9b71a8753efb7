/*
 * Asks for the drive of the spare page's file and stores the answer in sparePage. The requester is
 * local to the call: built, preset, run and freed each time. Two mirror-image functions translate
 * between drive and gadget numbers, since gadgets count backwards from the end of the definition.
 */
#include "requesters/dialogs/spare_preferences.h"

#include "page/spare_page.h"
#include "requesters/requester.h"

namespace {

constexpr int kDriveCount = 6;  // A: to F:

// Gadgets count from the last one defined: OK 1, cANCEl 2, the start-up drive 3, then the
// drives from F: (4) back to A: (9).
enum : int { kOk = 1, kCancel = 2, kStartupDrive = 3, kDriveF = 4 };

constexpr uint8_t kRadioGroup = 1;
constexpr uint8_t kDefinition[] = {
    GK_LABEL | GA_CENTRE, GK_LABEL | GA_CENTRE, GK_NEW_ROW,
    GK_RADIO, kRadioGroup, GK_RADIO, kRadioGroup, GK_RADIO, kRadioGroup, GK_NEW_COLUMN,
    GK_RADIO, kRadioGroup, GK_RADIO, kRadioGroup, GK_RADIO, kRadioGroup, GK_NEW_ROW,
    GK_RADIO | GA_CENTRE, kRadioGroup, GK_NEW_ROW,
    GK_BUTTON | GA_LEFT, 0, GK_NEW_COLUMN,
    GK_BUTTON | GA_RIGHT, 1, kDefinitionEnd,
};
const char* const kTexts[] = {"WRITe sPARe pAGe To", "dISk oN dRIVe:", "A:", "B:", "C:", "D:", "E:", "F:",
                              "sTARTUp dRIVe", "cANCEl", "OK"};

// Drive 0 (A:) gives 4 + 5 = 9 and drive 5 (F:) gives 4; driveOfNumber undoes this.
int numberOfDrive(int drive) { return drive == kSpareStartDrive ? kStartupDrive : kDriveF + (kDriveCount - 1 - drive); }

int driveOfNumber(int number) { return number == kStartupDrive ? kSpareStartDrive : kDriveCount - 1 - (number - kDriveF); }

// The drive whose button is on.
int chosenDrive(Requester& req) {
  // Covers 3 to 9, the start-up button and the six drives.
  for (int number = kStartupDrive; number < kDriveF + kDriveCount; ++number) {
    const Gadget* g = gadgetByNumberIn(req, number);
    if (g && g->toggle.state) return driveOfNumber(number);
  }
  return kSpareStartDrive;
}

}  // namespace

bool sparePreferences() {
  Requester req{};
  req.title = "sPARe pAGe pREFERENCEs";
  requesterBuild(req, kDefinition, kTexts, nullptr);
  const int drive = sparePage.spareDrivePref;
  // A stored value outside the known drives shows as the start-up drive, so one button is on.
  const bool known = drive == kSpareStartDrive || (drive >= 0 && drive < kDriveCount);
  if (Gadget* g = gadgetByNumberIn(req, numberOfDrive(known ? drive : kSpareStartDrive))) g->toggle.state = 1;
  // Stays cancel if the requester can't open, so the answer is false and the preference unchanged.
  int answer = kCancel;
  if (requesterOpen(req)) {
    // Choosing a drive only moves the selection.
    do {
      answer = requesterWait(nullptr, nullptr);
    } while (answer != kOk && answer != kCancel);
    if (answer == kOk) sparePage.spareDrivePref = int16_t(chosenDrive(req));
    requesterClose();
  }
  requesterFree(req);
  return answer == kOk;
}
