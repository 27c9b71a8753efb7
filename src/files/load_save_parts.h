// Inside the load and save commands: their shared state, the work palette, the
// critical-error bookkeeping and the failure alerts, and the picture load and save that
// the menu commands, the keys and start-up go through.
#pragma once

#include <cstdint>

#include "display/palette.h"
#include "files/image_file.h"
#include "files/load_save.h"
#include "platform/dos_directories.h"
#include "platform/machine_link.h"

// The picture's directory is the current directory: the requesters leave it at the file
// they answer, a load or save that fails goes back (PlaceKeeper), and the spare page takes
// its own along when the pages are swapped.
struct LoadSaveState {
  char brushFileName[kFileNameBuffer] = {};
  char stencilFileName[kFileNameBuffer] = {};
  bool framesAsked = false;  // the user agreed to add frames to the sequence
  bool userTold = false;     // a header check has told the user why the read stops
  bool brushNoMemory = false;
};
extern LoadSaveState loadSave;

// The 1024-byte block of the data segment that a command reads palettes into and writes
// them from, holding the picture's palette at the start; released with the command. No
// block is fatal.
class WorkPalette {
 public:
  WorkPalette();
  ~WorkPalette();
  WorkPalette(const WorkPalette&) = delete;
  WorkPalette& operator=(const WorkPalette&) = delete;
  PaletteEntry* entries() const { return entries_; }

 private:
  FarPtr block_;
  PaletteEntry* entries_;
};

// The drive and directory at the start of a load or save, gone back to unless kept.
class PlaceKeeper {
 public:
  PlaceKeeper();
  ~PlaceKeeper();
  PlaceKeeper(const PlaceKeeper&) = delete;
  PlaceKeeper& operator=(const PlaceKeeper&) = delete;
  void keep() { kept_ = true; }

 private:
  char place_[kDirectoryTextBytes];
  bool known_;
  bool kept_ = false;
};

// Before a command opens its file: no critical error is left over from before.
void takeCriticalError();
// A critical error was recorded since, by a DOS call of the command or of the file
// channel; the code (0 for none).
uint16_t criticalErrorSince();

// Takes the critical error, then opens the file for reading; -1 (and the critical error
// seen) when it does not open.
int openToRead(const char* name, uint16_t& critical);
// "cAN't lOAd fILe:" / "cAN't sAVe fILe:" for a file that would not open or be made.
const char* openFailureText(uint16_t critical);
void alertOpenFailed(uint16_t critical);
void alertCreateFailed(uint16_t critical);

// A picture saved while the stencil is in use carries it as its mask plane.
void stencilAsMaskPlane(ImageFileInfo& info);

// True when the file's first byte is the PCX maker's mark; the file is left at its start.
bool fileStartsAsPcx(int file);

// The picture from `name`, or from the requester without one; with skipQuestion the
// save-changes question is not asked first. True when a picture was loaded.
bool loadPicture(const char* name, bool skipQuestion);
// The page under `name`, or through the requester without one. True when it was saved.
bool savePicture(const char* name);

// What a save command writes: the descriptor, the palette for the CMAP or the PCX
// palette, and the format.
struct ImageWrite {
  ImageFileInfo info;
  PaletteEntry* palette;
  bool pcx;
};

// Writing a file as the save commands do: the pixels go under a scratch name in the
// current directory and take the chosen name only when they are all written, so a save
// that fails leaves what was there before. Backup (when asked) gives an existing file of
// that name the "old_bkup." name first. True when saved; every failure has been told.
bool saveFile(const char* name, bool backup, ImageWrite& write);

// A file read by its own format, whatever its name: PCX when it starts with the PCX
// maker's mark, IFF otherwise (with thumb, its thumbnail drawn). nullptr when it was read
// (no critical error on the way), else the second line of "cAN't lOAd fILe:" (empty for
// PCX files). wasPcx tells which.
const char* readImageAs(int file, ImageFileInfo& info, PaletteEntry* palette,
                        ImageHeaderCheck check, ThumbnailRect* thumb, bool* wasPcx);
