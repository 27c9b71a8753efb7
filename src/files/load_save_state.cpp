// The load and save commands' state and the small things every one of them uses.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "files/file_channel.h"
#include "files/load_save_parts.h"
#include "files/pcx_header.h"
#include "page/page_document.h"
#include "platform/alert_messages.h"
#include "platform/dos.h"
#include "platform/fatal_exit.h"
#include "platform/near_heap.h"

// Keeps the state the load and save commands share, with the helpers they put around their DOS
// calls. A critical error can wait in two places, the DOS layer's record and the file channel's
// buffer, so a command empties both, makes its calls and then asks for what was recorded since.
// The brush and stencil names are empty until loadSaveReset fills them in.
LoadSaveHooks loadSaveHooks;
FileTypes fileTypes;
LoadSaveState loadSave;

namespace {
constexpr char kBrushFileName[] = "fromquol.bbm";
constexpr char kStencilFileName[] = "fromquol.sbm";
constexpr char kIoError[] = "I/O eRROr.";
constexpr char kNoDisk[] = "nO dISk iN dRIVe.";
constexpr uint16_t kWorkBytes = PALETTE_SIZE * sizeof(PaletteEntry);
constexpr uint16_t kAlignSlack = alignof(PaletteEntry) - 1;
}  // namespace

const char* kindExtension(uint8_t kind) {
  static const char* const kExtensions[] = {"lbm", "bbm", "sbm"};
  // A kind beyond the stencil's takes the last entry, so the index stays inside the table: 7 gives
  // "sbm".
  return kExtensions[std::min<int>(kind, FILE_STENCIL)];
}

const char* kindLabel(uint8_t kind) {
  static const char* const kLabels[] = {"Mavrin(.LBM)", "Mavrin(.BBM)", "Mavrin(.SBM)"};
  return kLabels[std::min<int>(kind, FILE_STENCIL)];
}

// Every kind but the brush gets the picture's entry, so writing through the reference for a
// stencil would change the picture's format.
uint8_t& fileTypeOf(uint8_t kind) { return kind == FILE_BRUSH ? fileTypes.brush : fileTypes.picture; }

void loadSaveReset() {
  loadSave = LoadSaveState{};
  std::strcpy(loadSave.brushFileName, kBrushFileName);
  std::strcpy(loadSave.stencilFileName, kStencilFileName);
  fileTypes = FileTypes{};
}

WorkPalette::WorkPalette() : block_(nearAlloc(uint16_t(kWorkBytes + kAlignSlack))) {
  uint8_t* host = block_.seg ? farPointer(block_) : nullptr;
  if (!host) fatalExit(kFatalNoDataMemory);
  const auto at = reinterpret_cast<uintptr_t>(host);
  // Rounds up to the entry's alignment. With an alignment of 4 the slack is 3, and an address
  // ending in 5 becomes 8 after adding 3 and masking. The slack was added to the allocation so the
  // rounded block still fits; block_ keeps the unrounded address for nearFree.
  entries_ = reinterpret_cast<PaletteEntry*>((at + kAlignSlack) & ~uintptr_t(kAlignSlack));
  std::memcpy(entries_, picture.palette, kWorkBytes);
}

WorkPalette::~WorkPalette() { nearFree(block_); }

PlaceKeeper::PlaceKeeper() : known_(readCurrentDirectory(place_)) {}

PlaceKeeper::~PlaceKeeper() {
  // Without a directory read at the start there is nothing valid in place_ to go back to.
  if (known_ && !kept_) changeToDirectory(place_);
}

void takeCriticalError() {
  lastCriticalError();
  fileBuffer.criticalError = 0;
}

uint16_t criticalErrorSince() {
  // Asking takes the DOS record away, so keep the answer: a second call may find only the
  // channel's code.
  const uint16_t now = lastCriticalError();
  return now != 0 ? now : fileBuffer.criticalError;
}

const char* openFailureText(uint16_t critical) {
  return critical == DOS_CRITICAL_NOT_READY ? kNoDisk : kIoError;
}

void alertOpenFailed(uint16_t critical) { alertCantLoad(openFailureText(critical)); }

int openToRead(const char* name, uint16_t& critical) {
  takeCriticalError();
  const int file = dosOpen(name, DOS_READ);
  critical = lastCriticalError();
  if (critical == 0 && file >= 0) return file;
  // A handle can come with a critical error; the caller sees only -1 and could not close it.
  if (file >= 0) dosClose(file);
  return -1;
}

void alertCreateFailed(uint16_t critical) {
  if (critical == DOS_CRITICAL_WRITE_PROTECT) return alertCantSave("dISk iS wRITE-PROTECTEd.");
  alertCantSave(critical == DOS_CRITICAL_NOT_READY ? kNoDisk : kIoError);
}

bool fileStartsAsPcx(int file) {
  uint8_t first = 0;
  const int32_t got = dosRead(file, &first, 1);
  const bool pcx = lastCriticalError() == 0 && got == 1 && first == PCX_MAKER;
  dosSeek(file, 0, DOS_SEEK_SET);
  // Drops an error from the rewind, so the probe leaves none behind for a later test.
  lastCriticalError();
  return pcx;
}
