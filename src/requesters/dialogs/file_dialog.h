// What the open, save and delete requesters share: the list of the current directory,
// the directory line, the drive buttons, the size-and-colours line with the thumbnail,
// double clicks and the keys that move in the list.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "files/load_save.h"
#include "platform/dos_directories.h"
#include "requesters/dialogs/file_list.h"
#include "requesters/requester.h"

inline constexpr int kDriveButtons = 6;  // A: to F:
inline constexpr int kInfoChars = 40;  // room for the line with numbers of any width
inline constexpr char kInfoTemplate[] = "9999 x 9999, 999 cOLORz";
// Answers of the requesters' filters, above every gadget number.
enum : int { ANSWER_PARENT = 3000, ANSWER_MOVED = 3001 };

// Gadget numbers of one requester; 0 where it has no such gadget.
struct FileDialogLayout {
  int list = 0;
  int directory = 0;
  int info = 0;
  int thumbnail = 0;
  int driveA = 0;  // A: has this number, F: five less
};

struct FileDialog {
  Requester req{};
  FileDialog* outer = nullptr;  // the file requester this one was opened over
  FileDialogLayout layout;
  FileItems items;
  char startedIn[kDirectoryTextBytes] = {};  // the place to go back to when cancelled
  char directoryText[kDirectoryTextBytes + 8] = {};
  char infoText[kInfoChars + 8] = {};
  char pattern[8] = {};  // "*." and the extension
  int previewed = -2;    // the item the info line shows (-1: none)
  int clickedItem = -1;  // the item the last click in the list highlighted
  uint32_t clickedAt = 0;
};

// The head of the open and save requesters' definitions: the drive buttons A: to F: in
// one row and the three format buttons in the next; the rest of a definition after it.
inline constexpr uint8_t kDriveAndFormatRows[] = {
    GK_RADIO, 1, GK_BESIDE, GK_RADIO, 1, GK_BESIDE, GK_RADIO, 1, GK_BESIDE,
    GK_RADIO, 1, GK_BESIDE, GK_RADIO, 1, GK_BESIDE, GK_RADIO, 1, GK_NEW_ROW,
    GK_RADIO, 2, GK_BESIDE, GK_RADIO, 2, GK_BESIDE, GK_RADIO, 2, GK_NEW_ROW,
};
template <size_t N>
constexpr std::array<uint8_t, sizeof kDriveAndFormatRows + N> afterDriveAndFormatRows(
    const uint8_t (&rest)[N]) {
  std::array<uint8_t, sizeof kDriveAndFormatRows + N> out{};
  size_t i = 0;
  for (const uint8_t b : kDriveAndFormatRows) out[i++] = b;
  for (const uint8_t b : rest) out[i++] = b;
  return out;
}

// The extension a format button lists and saves: the kind's own, "PCX" ("PCC" for
// brushes) or "BBM"; and the PCX button's text ("" for stencils).
const char* typeExtension(uint8_t kind, uint8_t type);
const char* pcxButtonText(uint8_t kind);

// The item table, then the gadgets from the definition; false without room for the table.
bool fileDialogBuild(FileDialog& d, const uint8_t* definition, const char* const* texts);
// After requesterOpen: the requester the filters work on, the preview's palette hooks,
// the directory line, the drive button.
void fileDialogStart(FileDialog& d);
FileDialog& activeFileDialog();
// Before requesterClose: the program's palette back.
void fileDialogStop(FileDialog& d);
// Frees the requester and the list; fileDialogEnd closes the requester first and, when
// nothing was chosen, goes back to the drive and directory it was opened in.
void fileDialogFree(FileDialog& d);
void fileDialogEnd(FileDialog& d, bool chosen);

// The list for "*." + extension, and the line of the directory (withDirectories).
void fileDialogList(FileDialog& d, const char* extension, bool withDirectories);
// Changes to `path` (the root if that fails; nullptr: stays) and shows where it is.
void fileDialogShowDirectory(FileDialog& d, const char* path);
// The highlighted item: -1 for none.
int fileDialogSelected(FileDialog& d);
const char* fileDialogSelectedName(FileDialog& d);
bool fileDialogSelectedIsDirectory(FileDialog& d);
// Enters the highlighted directory and lists it again.
void fileDialogEnter(FileDialog& d, bool withDirectories);
// The info line and the thumbnail for the highlighted item, when it changed.
void fileDialogPreview(FileDialog& d);

// A list answer: true when it was the highlighted item clicked again within 9 ticks.
bool fileDialogDoubleClick(FileDialog& d);
// Drive button `number` was chosen: the drive and its directory, or the previous drive
// again when the drive answers with a critical error. True when the drive changed.
bool fileDialogDrive(FileDialog& d, int number);
bool isDriveButton(const FileDialog& d, int number);
// The click filter: a press on the active requester's directory line answers
// ANSWER_PARENT.
int fileDialogClickFilter(int x, int y, int button);
// Up, Down, Page Up, Page Down (and, with homeEnd, Home and End) move in the list and
// answer ANSWER_MOVED; letters too with letters. 0 for other keys.
int fileDialogKey(FileDialog& d, uint16_t key, bool homeEnd, bool letters);
