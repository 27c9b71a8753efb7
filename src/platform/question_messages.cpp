// The questions and the save-changes requester's two verbs.
#include <cstdio>

#include "platform/alert_messages.h"
#include "platform/alerts.h"

namespace {

constexpr int kReplaceNameChars = 12;

bool okCancel(const char* line2, const char* line3) {
  return ask(line2, line3, kButtonOk, kButtonCancel);
}

bool yepNa(const char* line2, const char* line3) {
  return ask(line2, line3, kButtonYep, kButtonNa);
}

// line3 = before + name + after.
bool askAbout(const char* line2, const char* before, const char* name, const char* after) {
  char line3[120];
  std::snprintf(line3, sizeof line3, "%s%s%s", before, name, after);
  return okCancel(line2, line3);
}

}  // namespace

bool askDeleteFile(const char* name) {
  return askAbout("Permanently delete from your disk", "the file \"", name, "\"?");
}
bool askSaveLatest(const char* pictureName) {
  return askAbout("Save latest changes", "oF pICTURe \"", pictureName, "\"?");
}
bool askAddFrames() { return okCancel("Add additional frames", "to the sequence?"); }
bool askRevert(const char* pictureName) {
  return askAbout("Revert to last saved version", "oF pICTURe \"", pictureName, "\"?");
}
bool askMatchPageSize() { return yepNa("Change Page Size to match", "picture being loaded?"); }
bool askDeletePage() { return okCancel("aRe yOu sURe yOu wANt To", "delete this page?"); }
bool askCopyOverSpare() {
  return okCancel("Spare page has unsaved changes.", "Copy over the spare page?");
}
bool askCannotUndo() { return okCancel("Warning: This change", "cannot be undone."); }
bool askPrinterRetry() { return yepNa("Can't communicate with", "printer.  Try again?"); }
bool askSizeLosesPicture() { return okCancel("Size change will lose", "part of picture."); }

bool askReplaceFile(const char* name) {
  char shown[kReplaceNameChars + 1];
  std::snprintf(shown, sizeof shown, "%s", name);
  return askAbout("Replace contents of", "", shown, "?");
}

bool askSaveBeforeQuitting() { return askSaveChanges("qUITTINg?"); }
bool askSaveBeforeNewPicture() { return askSaveChanges("cREATINg nEw pICTURe?"); }
