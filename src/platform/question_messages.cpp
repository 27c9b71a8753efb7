// The questions and the save-changes requester's two verbs.
#include <algorithm>
#include <cstdio>

#include "platform/alert_messages.h"
#include "platform/alerts.h"

namespace {

// Length of a full 8.3 file name: eight characters, the point and three more.
constexpr int kReplaceNameChars = 12;

// Returns the answer of ask unchanged, as yepNa does; the two differ just in the button pair.
bool okCancel(const char* line2, const char* line3) {
  return ask(line2, line3, kButtonOk, kButtonCancel);
}

bool yepNa(const char* line2, const char* line3) {
  return ask(line2, line3, kButtonYep, kButtonNa);
}

// line3 = before + name + after.
bool askAbout(const char* line2, const char* before, const char* name, const char* after) {
  // The text lives in this stack frame, so the pointer is good only until askAbout returns.
  // snprintf cuts an overlong text at 119 characters, and the cut takes the end of the line, the
  // closing quote and question mark, first.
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
// Without a name to insert, fixed questions skip askAbout and hand both lines straight to okCancel
// or yepNa.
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
  // Cuts the name before askAbout adds the "?", so the question mark is kept: "longfilename.txt"
  // is shown as "longfilename?".
  std::snprintf(shown, sizeof shown, "%s", name);
  return askAbout("Replace contents of", "", shown, "?");
}

namespace {
// Keeps the shift count below 32, the least width a long may have.
constexpr int kMaxColourPlanes = 31;

// planes is a number of bit planes, not of colours, and must not be negative: 4 shows 16 and 8
// shows 256. Both buffers fit the longest texts the two callers below can produce.
bool askColours(const char* kind, int planes) {
  char line2[40];
  char line3[24];
  std::snprintf(line2, sizeof line2, "%s bEINg lOADEd hAs", kind);
  std::snprintf(line3, sizeof line3, "%ld cOLORz.", 1L << std::min(planes, kMaxColourPlanes));
  // Calls ask directly because the accepting button is labelled with the action, which neither
  // okCancel nor yepNa offers.
  return ask(line2, line3, "lOAd", kButtonCancel);
}
}  // namespace

bool askPictureColours(int planes) { return askColours("pICTURe", planes); }
bool askBrushColours(int planes) { return askColours("bRUSh", planes); }

// Passes just the words that differ, the action about to follow; askSaveChanges supplies the rest
// of the requester for all three callers.
bool askSaveBeforeQuitting() { return askSaveChanges("qUITTINg?"); }
bool askSaveBeforeNewPicture() { return askSaveChanges("cREATINg nEw pICTURe?"); }
bool askSaveBeforeLoading() { return askSaveChanges("lOADINg aNOTHEr pICTURe?"); }
