// The commands of the picture, brush and stencil menus and keys that touch files: New,
// Revert, Load, Save and Save As, the steps through a numbered sequence, Load and Save
// for the brush, and the picture named on the command line. They ask the questions that
// protect unsaved work, ask for names through the file requester (a hook: the requester
// lives above this room), hand the pixels to the IFF or PCX code and report failures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstring>

#include "display/palette.h"
#include "files/image_file.h"

inline constexpr int kFileNameChars = 12;  // a bare DOS name, 8.3
inline constexpr int kFileNameBuffer = 16;

// A name copied into a buffer of `size` bytes, cut to fit.
inline void copyName(char* out, size_t size, const char* name) {
  const size_t n = std::min(std::strlen(name), size - 1);
  std::memmove(out, name, n);
  out[n] = '\0';
}

enum : uint8_t { FILE_PICTURE = 0, FILE_BRUSH = 1, FILE_STENCIL = 2 };
// The format buttons of the requesters: the IFF layout of the kind, PCX, and for pictures
// the brush files (IFF under their own extension).
enum : uint8_t { FILE_TYPE_IFF = 0, FILE_TYPE_PCX = 1, FILE_TYPE_BRUSH = 2 };

// What a load or save asks the file requester for.
struct FileRequest {
  const char* title = nullptr;
  uint8_t kind = FILE_PICTURE;
  // In: the name to start from (save); out: the bare name chosen. The requester leaves
  // the current drive and directory at the file's.
  char name[kFileNameBuffer] = {};
};

// What the rooms above fill in. Without a requester no name can be chosen and the
// commands that need one do nothing.
struct LoadSaveHooks {
  bool (*openRequester)(FileRequest& request) = nullptr;
  bool (*saveRequester)(FileRequest& request) = nullptr;
  bool (*backupWanted)() = nullptr;  // the "bACKUp pICt" preference
  void (*screenRedraw)() = nullptr;  // the whole main screen, after the page changed
};
extern LoadSaveHooks loadSaveHooks;

// The formats chosen in the requesters, remembered separately for pictures and brushes
// (stencils are always IFF).
struct FileTypes {
  uint8_t picture = FILE_TYPE_IFF;
  uint8_t brush = FILE_TYPE_IFF;
};
extern FileTypes fileTypes;

// The kind's default extension ("lbm", "bbm", "sbm") and its label in the requesters
// ("Mavrin(.LBM)", .BBM, .SBM).
const char* kindExtension(uint8_t kind);
const char* kindLabel(uint8_t kind);
// The remembered format of pictures or brushes (stencils have none: they are IFF).
uint8_t& fileTypeOf(uint8_t kind);

// Menu and key commands (the code is ignored except by the frame steps).
void commandNewPicture(uint16_t code);
void commandRevert(uint16_t code);
void commandLoadPicture(uint16_t code);
void commandSavePicture(uint16_t code);
void commandSavePictureAs(uint16_t code);
// i and o: the previous and the next picture of a numbered sequence.
void commandFrameStep(uint16_t code);
void commandLoadBrush(uint16_t code);
void commandSaveBrush(uint16_t code);
// The stencil's mask plane from and to IFF files of the page's size.
void commandLoadStencil(uint16_t code);
void commandSaveStencil(uint16_t code);

// The picture named at start-up, without the requester and the first question; the
// current directory is the file's. True when it was loaded.
bool loadNamedPicture(const char* name);
// Save without its question: the requester when the picture was never saved, else under
// its name. True when it was saved (the save-changes requester's SAVe).
bool savePictureNow();
// The header and palette (with thumb, also the thumbnail) of a picture file of either
// format, for the file requester's previews; nullptr, or the second line of the load
// alert.
const char* readFileHeader(const char* name, ImageFileInfo& info, PaletteEntry* palette,
                           ThumbnailRect* thumb);
// The state of a fresh run (names, sequence question, formats).
void loadSaveReset();
