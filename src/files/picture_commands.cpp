// The picture menu's file commands and the sequence keys. Each takes what the screen
// shows into the page first, so that the file and the questions see every change.
#include <cstdio>
#include <cstring>

#include "files/load_save_parts.h"
#include "input/commands_codes.h"
#include "input/tool_state.h"
#include "page/page_document.h"
#include "page/spare_page.h"
#include "paint/surface.h"
#include "platform/alert_messages.h"
#include "platform/dos.h"
#include "raster/pixel_layout.h"
#include "text/info_bar.h"

namespace {

constexpr int kSequenceMinLength = 7;
constexpr int kLastFrame = 99;

void takeScreen() {
  removeFeedback();
  commit(true);
}

bool neverSaved() { return std::strcmp(picture.pictureName, kDefaultPictureName) == 0; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The place of the two digits before a four-character extension ("pic07.lbm"); -1
// when the name is no frame of a sequence.
int frameDigits(const char* name) {
  const int length = int(std::strlen(name));
  if (length < kSequenceMinLength) return -1;
  const int at = length - 6;
  return isDigit(name[at]) && isDigit(name[at + 1]) ? at : -1;
}

bool fileExists(const char* name) {
  const bool opens = dosFileOpens(name);
  lastCriticalError();
  return opens;
}

// A spare page with changes is shown while the save-changes question asks about it (its
// SAVe saves the spare), then the page comes back. False: cANCEl, or a save that failed.
bool askAboutChangedSpare() {
  if (!sparePage.spareExists || !sparePage.spareChanged) return true;
  spareExchange();
  const bool goOn = askSaveBeforeNewPicture();
  spareExchange();
  return goOn;
}

}  // namespace

bool savePictureNow() { return savePicture(neverSaved() ? nullptr : picture.pictureName); }

void commandLoadPicture(uint16_t) {
  takeScreen();
  loadPicture(nullptr, false);
}

void commandSavePicture(uint16_t) {
  takeScreen();
  if (neverSaved()) {
    savePicture(nullptr);
    return;
  }
  if (askSaveLatest(picture.pictureName)) savePicture(picture.pictureName);
}

void commandSavePictureAs(uint16_t) {
  takeScreen();
  savePicture(nullptr);
}

void commandNewPicture(uint16_t) {
  takeScreen();
  if (picture.changed && !askSaveBeforeNewPicture()) return;
  if (!askAboutChangedSpare()) return;
  picture.backgroundColour = uint16_t(pixelLayout.colourCount - 1);
  pageClear(true);
  surfaceSetView(surface.view, 0, 0);
  std::strcpy(picture.pictureName, kDefaultPictureName);
  clearChanged();
  // The screen's redraw draws the information bar with the new name.
  if (loadSaveHooks.screenRedraw) loadSaveHooks.screenRedraw();
}

void commandRevert(uint16_t) {
  takeScreen();
  if (neverSaved()) return alertRevertNeverSaved();
  if (!picture.changed) return alertRevertNoChanges(picture.pictureName);
  if (!askRevert(picture.pictureName)) return;
  char name[kFileNameBuffer];
  copyName(name, sizeof name, picture.pictureName);
  loadPicture(name, true);
}

void commandFrameStep(uint16_t code) {
  takeScreen();
  char name[kFileNameBuffer];
  copyName(name, sizeof name, picture.pictureName);
  const int at = frameDigits(name);
  if (at < 0) return;
  // A picture with changes is saved first: the step must not lose them.
  if (picture.changed && !savePicture(name)) return;
  const int delta = code == CMD_KEY_NEXT_FRAME ? 1 : -1;
  const int number = (name[at] - '0') * 10 + (name[at + 1] - '0') + delta;
  if (number < 1 || number > kLastFrame) return;
  name[at] = char('0' + number / 10);
  name[at + 1] = char('0' + number % 10);
  if (fileExists(name)) {
    loadSave.framesAsked = false;
    loadPicture(name, true);
    return;
  }
  if (!loadSave.framesAsked) {
    if (!askAddFrames()) return;
    loadSave.framesAsked = true;
  }
  copyName(picture.pictureName, sizeof picture.pictureName, name);
  barRedraw();
  markChanged();
}
