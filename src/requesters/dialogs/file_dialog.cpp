/*
 * The common part of the file dialogs: it lists files, previews the selected one, follows
 * directories and drives, and answers keys and clicks. A dialog is built, its requester opened,
 * then started and listed; it finishes with fileDialogStop and fileDialogEnd, or with
 * fileDialogFree alone if it never opened. The layout holds gadget numbers, where 0 for the
 * directory or info line means the dialog has none. Active dialogs form a chain through outer, so
 * one may run inside another. The code counts on lastCriticalError forgetting an error once it is
 * read, hence the calls whose result is dropped.
 */
#include "requesters/dialogs/file_dialog.h"

#include <cstdio>
#include <cstring>

#include "display/char_draw.h"
#include "display/interface_draw.h"
#include "input/input_events.h"
#include "page/page_document.h"
#include "platform/alert_messages.h"
#include "platform/bios.h"
#include "platform/dos.h"
#include "platform/key_codes.h"
#include "platform/number_text.h"
#include "raster/pixel_layout.h"
#include "requesters/gadget_draw.h"
#include "requesters/list_gadget.h"

namespace {

constexpr uint32_t kDoubleClickTicks = 9;
constexpr char kEllipsis[] = "\x0E\x0F\\";
constexpr int kThumbWidth = 80;
constexpr int kThumbHeight = 100;
constexpr int kMaxShownPlanes = 15;

FileDialog* active = nullptr;

void showPictureColours(PaletteEntry* entries) { paletteShow(entries); }
void showOwnColours() { paletteShow(picture.palette); }

// The number must exist in this requester, so optional gadgets are tested for 0 before coming
// here.
Gadget& gadget(FileDialog& d, int number) { return *gadgetByNumberIn(d.req, number); }

// The path less its leading directories until it fits, after the ellipsis.
void fitDirectory(char* text, size_t size, int room) {
  char full[kDirectoryTextBytes + 8];
  // The loop rewrites text from this copy, dropping one leading part each time: "C:\ART\FACES" is
  // cut to "ART\FACES", then "FACES", each after the ellipsis. The last part stays even if it is
  // still too wide.
  copyName(full, sizeof full, text);
  const char* rest = full;
  while (stringWidth(text) > room) {
    const char* slash = std::strchr(rest, '\\');
    if (!slash || !slash[1]) return;
    rest = slash + 1;
    std::snprintf(text, size, "%s%s", kEllipsis, rest);
  }
}

void setInfo(FileDialog& d, const char* text) {
  copyName(d.infoText, sizeof d.infoText, text);
  gadgetSetText(d.layout.info, d.infoText, false);
}

// "9999 x 9999, 999 cOLORz".
void formatInfo(FileDialog& d, const ImageFileInfo& info) {
  char w[8], h[8], colours[8];
  formatNumber(info.width, w, 4, false);
  formatNumber(info.height, h, 4, false);
  // 8 planes give 256 colours; the shift never exceeds 15, whatever the header says.
  formatNumber(1 << std::min<int>(info.planes, kMaxShownPlanes), colours, 3, false);
  char text[kInfoChars + 8];
  std::snprintf(text, sizeof text, "%s x %s, %s cOLORz", w, h, colours);
  setInfo(d, text);
}

// The thumbnail area on the screen, its left edge on a whole byte of the display.
ThumbnailRect thumbnailArea(FileDialog& d) {
  const Rect r = gadgetOnScreen(d.req, gadget(d, d.layout.thumbnail));
  const int unit = pixelLayout.pixelsPerByte;
  // Rounded up to a multiple of the pixels per byte: with 8, an x of 83 becomes 88. The whole
  // gadget is wiped as well, which fileDialogPreview relies on when there is no picture to show.
  const int x = (r.x + unit - 1) / unit * unit;
  PointerOff off;
  drawFill(r, paperColour());
  return ThumbnailRect{int16_t(x), r.y, int16_t(kThumbWidth), int16_t(kThumbHeight)};
}

void previewFile(FileDialog& d, const char* name) {
  ImageFileInfo info;
  static PaletteEntry palette[PALETTE_SIZE];
  ThumbnailRect thumb = thumbnailArea(d);
  if (const char* failure = readFileHeader(name, info, palette, &thumb)) {
    // The file's colours may already be on the screen when reading fails, so the program's own are
    // put back before the alert.
    showOwnColours();
    setInfo(d, "");
    alertCantLoad(failure);
    return;
  }
  formatInfo(d, info);
}

}  // namespace

const char* typeExtension(uint8_t kind, uint8_t type) {
  if (type == FILE_TYPE_PCX) return kind == FILE_BRUSH ? "PCC" : "PCX";
  return type == FILE_TYPE_BRUSH ? "BBM" : kindExtension(kind);
}

const char* pcxButtonText(uint8_t kind) {
  return kind == FILE_STENCIL ? "" : typeExtension(kind, FILE_TYPE_PCX);
}

bool fileDialogBuild(FileDialog& d, const uint8_t* definition, const char* const* texts) {
  // On failure the requester has not been built, and the caller in the delete requester returns
  // without freeing anything.
  if (!fileItemsCreate(d.items)) return false;
  requesterBuild(d.req, definition, texts, nullptr);
  return true;
}

// Needs the requester open, since it sets and redraws gadgets.
void fileDialogStart(FileDialog& d) {
  d.outer = active;
  active = &d;
  // An empty startedIn tells fileDialogEnd that there is no directory to return to.
  if (!readCurrentDirectory(d.startedIn)) d.startedIn[0] = '\0';
  imagePreviewHooks = ImagePreviewHooks{picture.screen, showPictureColours, showOwnColours};
  if (d.layout.directory == 0) return;
  const uint8_t drive = dosGetDrive();
  // Drive buttons are numbered downwards from driveA: drive 0 is driveA, drive 1 is driveA - 1.
  if (drive < kDriveButtons) gadgetSet(d.layout.driveA - drive, 1);
  fileDialogShowDirectory(d, nullptr);
}

// Detaches the preview from the screen and palette, so that later header reads no longer use these
// hooks.
void fileDialogStop(FileDialog&) {
  showOwnColours();
  imagePreviewHooks = ImagePreviewHooks{};
}

void fileDialogFree(FileDialog& d) {
  requesterFree(d.req);
  fileItemsFree(d.items);
}

void fileDialogEnd(FileDialog& d, bool chosen) {
  requesterClose();
  fileDialogFree(d);
  active = d.outer;
  // A cancelled dialog undoes its browsing; a confirmed one leaves the program in the directory
  // reached.
  if (!chosen && d.startedIn[0]) changeToDirectory(d.startedIn);
}

FileDialog& activeFileDialog() { return *active; }

void fileDialogList(FileDialog& d, const char* extension, bool withDirectories) {
  char pattern[sizeof d.pattern];  // the extension may be the pattern's own
  std::snprintf(pattern, sizeof pattern, "*.%s", extension);
  copyName(d.pattern, sizeof d.pattern, pattern);
  fileItemsList(d.items, d.pattern, withDirectories);
  Gadget& list = gadget(d, d.layout.list);
  listSetItems(list, d.items.texts, d.items.count);
  drawGadget(d.req, list);
  // No selection is a negative number too, so -2 forces a fresh preview even when nothing is
  // selected. Forgetting the clicked item keeps a click on the old list from pairing with one on
  // the new.
  d.previewed = -2;
  d.clickedItem = -1;
  fileDialogPreview(d);
}

// A null path only refreshes the line. If the change fails, the root directory is used instead,
// and the error that may still be pending is dropped.
void fileDialogShowDirectory(FileDialog& d, const char* path) {
  if (path && (dosChangeDirectory(path) != 0 || lastCriticalError() != 0)) {
    dosChangeDirectory("\\");
    lastCriticalError();
  }
  if (d.layout.directory == 0) return;
  if (!readCurrentDirectory(d.directoryText)) d.directoryText[0] = '\0';
  Gadget& label = gadget(d, d.layout.directory);
  fitDirectory(d.directoryText, sizeof d.directoryText, d.req.rect.w - 5 - label.x);
  // Nearly the full width of the requester is wiped, so a shorter path leaves no remains of a
  // longer one.
  const Rect row{int16_t(d.req.rect.x + 2), int16_t(d.req.rect.y + label.y),
                 int16_t(d.req.rect.w - 4), label.h};
  {
    PointerOff off;
    drawFill(row, paperColour());
  }
  gadgetSetText(d.layout.directory, d.directoryText, false);
}

int fileDialogSelected(FileDialog& d) { return gadget(d, d.layout.list).list.selected; }

const char* fileDialogSelectedName(FileDialog& d) {
  return itemName(d.items, fileDialogSelected(d));
}

bool fileDialogSelectedIsDirectory(FileDialog& d) {
  return itemIsDirectory(d.items, fileDialogSelected(d));
}

void fileDialogEnter(FileDialog& d, bool withDirectories) {
  char name[kFileNameBuffer];
  // Copied because relisting replaces the items the name comes from.
  copyName(name, sizeof name, fileDialogSelectedName(d));
  fileDialogShowDirectory(d, name);
  fileDialogList(d, d.pattern + 2, withDirectories);
}

void fileDialogPreview(FileDialog& d) {
  const int selected = fileDialogSelected(d);
  if (selected == d.previewed || d.layout.info == 0) return;
  // Noted before the file is read, so a file that cannot be loaded raises its alert once and not
  // on every pass of the caller's loop.
  d.previewed = selected;
  thumbnailArea(d);
  if (selected < 0 || itemIsDirectory(d.items, selected)) {
    showOwnColours();
    setInfo(d, selected < 0 ? "" : "dIRECTORy");
    return;
  }
  previewFile(d, itemName(d.items, selected));
}

bool fileDialogDoubleClick(FileDialog& d) {
  const int selected = fileDialogSelected(d);
  const uint32_t now = clockTicks();
  // Two clicks on one item at ticks 100 and 109 count as double, at 100 and 110 not. Should the
  // clock have gone back, the unsigned difference is huge and the click counts as single.
  const bool twice = selected >= 0 && selected == d.clickedItem && now - d.clickedAt <= kDoubleClickTicks;
  // After a double click the item is forgotten, so a quick third click starts a new pair.
  d.clickedItem = twice ? -1 : selected;
  d.clickedAt = now;
  return twice;
}

bool isDriveButton(const FileDialog& d, int number) {
  return number <= d.layout.driveA && number > d.layout.driveA - kDriveButtons;
}

namespace {

// The drive chosen, and changed into its current directory: a drive without a disk
// answers that with a critical error.
bool enterDrive(uint8_t drive) {
  dosSetDrive(drive);
  lastCriticalError();
  char path[kDosPathText];
  // Setting a drive that does not exist leaves the old one current, so the drive is read back.
  if (dosGetDrive() != drive || !currentDrivePath(path)) return false;
  const int result = dosChangeDirectory(path);
  // The change is made before the error is read, and both must be good.
  return lastCriticalError() == 0 && result == 0;
}

}  // namespace

bool fileDialogDrive(FileDialog& d, int number) {
  const uint8_t before = dosGetDrive();
  // The drive entered can differ from the button pressed, so the button set below is taken from
  // the drive and not from number.
  const uint8_t drive = singleFloppyDrive(uint8_t(d.layout.driveA - number));
  if (enterDrive(drive)) {
    gadgetSet(d.layout.driveA - drive, 1);
    fileDialogShowDirectory(d, nullptr);
    return true;
  }
  // DOS keeps a current directory for each drive, so setting the old drive is enough to return.
  // Its button is set again; if it has none, the pressed button is released instead.
  dosSetDrive(before);
  lastCriticalError();
  if (before < kDriveButtons) {
    gadgetSet(d.layout.driveA - before, 1);
  } else {
    gadgetSet(number, 0);
  }
  return false;
}

// Coordinates are requester-relative. The whole row of the directory line reacts, not only its
// text, matching the strip wiped in fileDialogShowDirectory.
int fileDialogClickFilter(int x, int y, int) {
  FileDialog& d = *active;
  if (d.layout.directory == 0) return 0;
  const Gadget& label = gadget(d, d.layout.directory);
  const bool onLine = y >= label.y && y < label.y + label.h && x >= 2 && x < d.req.rect.w - 2;
  return onLine ? ANSWER_PARENT : 0;
}

// Answers 0 for a key it does not use or that did not move the list. The two flags let a dialog
// keep Home and End, or the letters, for itself.
int fileDialogKey(FileDialog& d, uint16_t key, bool homeEnd, bool letters) {
  Gadget& list = gadget(d, d.layout.list);
  const bool moves = key == KEY_UP || key == KEY_DOWN || key == KEY_PAGE_UP || key == KEY_PAGE_DOWN ||
                     (homeEnd && (key == KEY_HOME || key == KEY_END));
  if (moves) return listKey(d.req, list, key) ? ANSWER_MOVED : 0;
  // Printable ASCII without the space; an empty list has no item to find.
  if (!letters || key < 0x21 || key > 0x7E || d.items.count == 0) return 0;
  listSelect(d.req, list, itemForLetter(d.items, uint8_t(key)));
  return ANSWER_MOVED;
}
