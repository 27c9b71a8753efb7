// The delete requester: the files of one pattern with their sizes and thumbnails; "OK"
// or a double click asks before the file goes.
#include <cstdio>

#include "platform/alert_messages.h"
#include "platform/dos.h"
#include "platform/key_codes.h"
#include "requesters/dialogs/file_dialog.h"
#include "requesters/dialogs/file_requester.h"

namespace {

// Gadget numbers count back from the end of kDefinition, breaks not included: the last button is
// 1, the list 6.
enum : int { kOk = 1, kCancel = 2, kInfo = 3, kThumbnail = 5, kList = 6 };

constexpr uint8_t kDefinition[] = {
    GK_LIST, 14, 9, 0, 0xFF, GK_NEW_COLUMN, GK_SPACE, 80, 100, GK_NEW_ROW,
    GK_RULE, GK_LABEL, GK_NEW_ROW,
    GK_BUTTON, 0, GK_NEW_COLUMN, GK_BUTTON, 1, kDefinitionEnd,
};

int keyed(uint16_t key) { return fileDialogKey(activeFileDialog(), key, true, true); }

void deleteSelected(FileDialog& d) {
  if (fileDialogSelected(d) < 0) return;
  char name[kFileNameBuffer];
  copyName(name, sizeof name, fileDialogSelectedName(d));
  if (!askDeleteFile(name)) return;
  const int result = dosDelete(name);
  // The critical error is read first so that it is fetched even when the delete itself reports
  // failure.
  if (lastCriticalError() != 0 || result != 0) alertWriteProtected();
  // Skipping "*." leaves the extension, which fileDialogList puts into a pattern again.
  fileDialogList(d, d.pattern + 2, false);
}

}  // namespace

// The argument is really an extension: "PCX" is listed as "*.PCX".
void deleteFileRequester(const char* pattern) {
  FileDialog d;
  d.layout = FileDialogLayout{kList, 0, kInfo, kThumbnail, 0};
  const char* const texts[] = {d.infoText, "cANCEl", "OK"};
  copyName(d.infoText, sizeof d.infoText, kInfoTemplate);
  if (!fileDialogBuild(d, kDefinition, texts)) return;
  d.req.title = "dELETe dISk fILe";
  // The dialog is not active yet, so freeing it is enough.
  if (!requesterOpen(d.req)) return fileDialogFree(d);
  fileDialogStart(d);
  fileDialogList(d, pattern, false);
  for (;;) {
    // Does nothing unless the selection has changed since the last pass.
    fileDialogPreview(d);
    const int a = requesterWait(nullptr, keyed);
    if (a == kCancel) break;
    if (a == kOk || (a == kList && fileDialogDoubleClick(d))) deleteSelected(d);
  }
  fileDialogStop(d);
  // This dialog never changes directory, so there is none to go back to.
  fileDialogEnd(d, true);
}
