// The save requester: drive and format buttons, the directory line, the name field over
// the list, "oPEn", "cANCEl" and "SAVe". The name is checked before it is answered.
#include <cstdio>

#include "files/image_file.h"
#include "platform/alert_messages.h"
#include "platform/dos.h"
#include "raster/pixel_layout.h"
#include "requesters/dialogs/file_dialog.h"
#include "requesters/dialogs/file_names.h"
#include "requesters/dialogs/file_requester.h"

namespace {

// Counted back from the last gadget of the definition; texts in saveFileRequester runs the other
// way, from A: down to "SAVe", and must stay in step.
enum : int {
  kSave = 1, kCancel = 2, kOpen = 3, kList = 4, kName = 5, kDirectory = 7,
  kPcxType = 9, kOldType = 10, kIffType = 11, kDriveA = 17,
};

constexpr auto kDefinition = afterDriveAndFormatRows({
    GK_RULE, GK_LABEL, GK_NEW_ROW,
    GK_LABEL | GA_RIGHT, GK_BESIDE, GK_TEXT, kFileNameChars, GK_LIST, 14, 9, 0, 0xFF, GK_NEW_ROW,
    GK_BUTTON, 0, GK_NEW_COLUMN, GK_BUTTON, 0, GK_NEW_COLUMN, GK_BUTTON, 1, kDefinitionEnd,
});

// Letters, Home and End are not taken for the list, because this requester has a name field to
// type in.
int keyed(uint16_t key) { return fileDialogKey(activeFileDialog(), key, false, false); }

bool olderLayoutOffered(uint8_t kind) { return pixelLayout.chunky256 && kind != FILE_STENCIL; }

// "Replace contents of" an existing file; directories and read-only files are refused.
bool mayWrite(const char* name) {
  const int attributes = dosGetAttributes(name);
  // Without readable attributes there is nothing to ask about, so the name passes with no
  // question.
  if (lastCriticalError() != 0 || attributes < 0) return true;
  // Comes before the read-only test, so a read-only directory gets the message about directories.
  if (attributes & DOS_ATTR_DIRECTORY) {
    alertReplaceDirectory();
    return false;
  }
  if (attributes & DOS_ATTR_READONLY) {
    alertWriteProtected();
    return false;
  }
  return askReplaceFile(name);
}

struct SaveState {
  FileDialog& d;
  FileRequest& request;
  char* field;
  // Kept instead of the type because kOldType and kIffType both give FILE_TYPE_IFF; only the
  // button tells them apart.
  int button;  // the marked format button

  uint8_t type() const { return button == kPcxType ? FILE_TYPE_PCX : FILE_TYPE_IFF; }
  const char* extension() const { return typeExtension(request.kind, type()); }
  void list() { fileDialogList(d, extension(), true); }

  void copySelectedName() {
    // A directory, or no highlight, leaves the typed name as it is.
    if (fileDialogSelected(d) < 0 || fileDialogSelectedIsDirectory(d)) return;
    char stem[kFileNameBuffer];
    // The extension is dropped because save adds the one of the marked format: "sunset.lbm" puts
    // "sunset" in the field.
    nameStem(fileDialogSelectedName(d), stem, sizeof stem);
    gadgetSetText(kName, stem, false);
  }

  // Checks the name's form first, then asks about an existing file. request.name is written only
  // after both pass, so a refusal leaves it unchanged and the requester open.
  bool save() {
    char name[kFileNameBuffer];
    if (!saveNameFromField(field, extension(), name, sizeof name)) {
      alertBadFileName();
      return false;
    }
    if (!mayWrite(name)) return false;
    copyName(request.name, sizeof request.name, name);
    return true;
  }

  void chooseFormat(int number) {
    // Set before list(), which derives the extension to search for from it.
    button = number;
    // Only the two IFF buttons change the preference; choosing PCX leaves it as it was.
    if (olderLayoutOffered(request.kind) && number != kPcxType && fileRequesterHooks.olderLayoutChosen) {
      fileRequesterHooks.olderLayoutChosen(number == kOldType);
    }
    list();
  }

  // A click in the list: a file's name goes into the field, and a second click saves
  // under it; a directory is entered by a second click.
  bool listAnswer(bool& saved) {
    const bool twice = fileDialogDoubleClick(d);
    if (fileDialogSelectedIsDirectory(d)) {
      if (twice) fileDialogEnter(d, true);
      return false;
    }
    // Copied before a possible save, so the second click saves under the clicked name and not
    // under one typed earlier.
    copySelectedName();
    return twice && (saved = save());
  }

  // Answers whether the requester is done (saved, or cancelled with saved false).
  bool answer(int a, bool& saved) {
    if (a == kCancel) return true;
    if (a == kSave) return saved = save();
    if (a == kList) return listAnswer(saved);
    // With a file highlighted, "oPEn" matches no branch and the requester just waits on.
    if (a == kOpen && fileDialogSelectedIsDirectory(d)) {
      fileDialogEnter(d, true);
    } else if (a == ANSWER_MOVED) {
      copySelectedName();
    } else if (a == ANSWER_PARENT) {
      fileDialogShowDirectory(d, "..");
      list();
    } else if (a >= kPcxType && a <= kIffType) {
      chooseFormat(a);
    } else if (isDriveButton(d, a) && fileDialogDrive(d, a)) {
      list();
    }
    return false;
  }
};

// The older-layout preference counts only where its button is offered; otherwise an IFF kind
// starts on the plain IFF button.
int startingButton(uint8_t kind) {
  if (kind == FILE_STENCIL) return kIffType;
  if (fileTypeOf(kind) == FILE_TYPE_PCX) return kPcxType;
  return olderLayoutOffered(kind) && imageFileOptions.olderLayout ? kOldType : kIffType;
}

}  // namespace

bool saveFileRequester(FileRequest& request) {
  FileDialog d;
  // There is no info line or thumbnail here, hence the zeros and no preview call in the loop
  // below.
  d.layout = FileDialogLayout{kList, kDirectory, 0, 0, kDriveA};
  const uint8_t kind = request.kind;
  // Handed to the name gadget as its text; save reads the typed name from here.
  char field[kFileNameChars + 1] = {};
  char stem[kFileNameBuffer];
  nameStem(request.name, stem, sizeof stem);
  const char* const texts[] = {
      "A:", "B:", "C:", "D:", "E:", "F:",
      kindLabel(kind), olderLayoutOffered(kind) ? "oLd" : "", pcxButtonText(kind),
      d.directoryText, "fILe nAMe:", field, "oPEn", "cANCEl", "SAVe",
  };
  if (!fileDialogBuild(d, kDefinition.data(), texts)) return false;
  d.req.title = request.title;
  if (!requesterOpen(d.req)) {
    fileDialogFree(d);
    return false;
  }
  SaveState state{d, request, field, startingButton(kind)};
  fileDialogStart(d);
  gadgetSet(state.button, 1);
  gadgetSetText(kName, stem, true);
  state.list();
  bool saved = false;
  while (!state.answer(requesterWait(fileDialogClickFilter, keyed), saved)) {
  }
  fileDialogStop(d);
  fileDialogEnd(d, saved);
  // The type is remembered only after a save, and never for stencils, which always start as IFF.
  if (saved && kind != FILE_STENCIL) fileTypeOf(kind) = state.type();
  return saved;
}
