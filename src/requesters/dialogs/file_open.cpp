// The open requester: drive and format buttons, the size-and-colours line, the list
// beside the thumbnail, "oPEn" and "cANCEl".
#include <cstdio>

#include "platform/key_codes.h"
#include "requesters/dialogs/file_dialog.h"
#include "requesters/dialogs/file_requester.h"

FileRequesterHooks fileRequesterHooks;

namespace {

// Numbers count back from the last gadget of the definition, rules and labels included, so a
// gadget added there shifts the numbers of those before it.
enum : int {
  kOpen = 1, kCancel = 2, kThumbnail = 3, kList = 4, kDirectory = 5, kInfo = 7,
  kBrushType = 9, kPcxType = 10, kIffType = 11, kDriveA = 17,
};

constexpr auto kDefinition = afterDriveAndFormatRows({
    GK_RULE, GK_LABEL, GK_RULE, GK_LABEL, GK_NEW_ROW,
    GK_LIST, 14, 9, 0, 0xFF, GK_NEW_COLUMN, GK_SPACE, 80, 100, GK_NEW_ROW,
    GK_BUTTON, 0, GK_NEW_COLUMN, GK_BUTTON, 1, kDefinitionEnd,
});

// Backspace gives the same answer as a click on the directory line, so both go up one directory.
int keyed(uint16_t key) {
  if (key == KEY_BACKSPACE) return ANSWER_PARENT;
  return fileDialogKey(activeFileDialog(), key, true, true);
}

// 11 gives type 0, 10 gives 1 and 9 gives 2; openFileRequester uses the inverse to mark the
// starting button, so the type codes must follow the button order.
int typeOfButton(int number) { return kIffType - number; }

struct OpenState {
  FileDialog& d;
  FileRequest& request;
  uint8_t type;
  void list() { fileDialogList(d, typeExtension(request.kind, type), true); }

  // oPEn or a double click on the highlighted item: a file answers, a directory is entered.
  bool open() {
    // Tested before the index, since a highlighted directory has a valid index too and must not be
    // answered as a file.
    if (fileDialogSelectedIsDirectory(d)) {
      fileDialogEnter(d, true);
      return false;
    }
    if (fileDialogSelected(d) < 0) return false;
    copyName(request.name, sizeof request.name, fileDialogSelectedName(d));
    return true;
  }

  // Answers whether the requester is done (chosen, or cancelled with chosen false).
  bool answer(int a, bool& chosen) {
    if (a == kCancel) return true;
    // open answers false after entering a directory or with nothing highlighted, which keeps the
    // requester running and chosen false.
    if (a == kOpen || (a == kList && fileDialogDoubleClick(d))) return chosen = open();
    if (a == ANSWER_PARENT) {
      fileDialogShowDirectory(d, "..");
      list();
    } else if (a >= kBrushType && a <= kIffType) {
      type = uint8_t(typeOfButton(a));
      list();
    } else if (isDriveButton(d, a) && fileDialogDrive(d, a)) {
      list();
    }
    return false;
  }
};

// Stencils start as IFF and leave the remembered types alone, here and after the choice.
uint8_t startingType(uint8_t kind) { return kind == FILE_STENCIL ? uint8_t(FILE_TYPE_IFF) : fileTypeOf(kind); }

}  // namespace

bool openFileRequester(FileRequest& request) {
  FileDialog d;
  d.layout = FileDialogLayout{kList, kDirectory, kInfo, kThumbnail, kDriveA};
  const uint8_t kind = request.kind;
  const char* const texts[] = {
      "A:", "B:", "C:", "D:", "E:", "F:",
      kindLabel(kind), pcxButtonText(kind), kind == FILE_PICTURE ? "bRUSh" : "",
      d.infoText, d.directoryText, "cANCEl", "oPEn",
  };
  copyName(d.infoText, sizeof d.infoText, kInfoTemplate);
  if (!fileDialogBuild(d, kDefinition.data(), texts)) return false;
  d.req.title = request.title;
  if (!requesterOpen(d.req)) {
    fileDialogFree(d);
    return false;
  }
  OpenState state{d, request, startingType(kind)};
  fileDialogStart(d);
  gadgetSet(kIffType - state.type, 1);
  state.list();
  bool chosen = false;
  for (;;) {
    // Runs before each wait, so a highlight moved by a click, a key or a new listing is shown
    // without every branch of answer asking for it.
    fileDialogPreview(d);
    if (state.answer(requesterWait(fileDialogClickFilter, keyed), chosen)) break;
  }
  // The palette has to be put back while the requester is still open; fileDialogEnd closes it.
  fileDialogStop(d);
  fileDialogEnd(d, chosen);
  // fileTypeOf gives a reference, so this is remembered for the next opening; cancelling keeps the
  // former type.
  if (chosen && kind != FILE_STENCIL) fileTypeOf(kind) = state.type;
  return chosen;
}
