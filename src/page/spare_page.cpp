/*
 * Manages a second page beside the one being edited, held in expanded memory, conventional memory
 * or a disk file, whichever can be had first in that order. spareEnsure creates it on first use;
 * exchanging and copying then choose their method by spareKind. An exchange moves the pixels first
 * and then what belongs to the picture: colours, name, directory, page rectangle and view. The
 * spare's side of all this is kept in sparePage, and a picture that itself lives in the page file
 * gets no spare.
 */
#include "page/spare_page.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

#include "display/colour_cycling.h"
#include "display/cycle_ranges.h"
#include "display/palette_commands.h"
#include "display/palette_slots.h"
#include "page/page_file.h"
#include "page/spare_file.h"
#include "platform/alert_messages.h"
#include "platform/dos.h"
#include "platform/ems.h"
#include "raster/ems_placement.h"
#include "raster/memory_primitives.h"
#include "raster/raster_draw.h"

SparePage sparePage;
SpareHooks spareHooks;

namespace {

SparePage& s = sparePage;

uint32_t pageBytes() { return rasterPlaneBytes(picture.page) * uint32_t(picture.page.planeCount); }

// The current drive and directory as "x:\path\".
void currentDirectory(char* out) {
  const uint8_t drive = dosGetDrive();
  char path[64] = {};
  dosGetCurrentDirectory(0, path);
  lastCriticalError();
  // DOS gives the path without a leading backslash and leaves it empty for the root, so the
  // results look like "c:\art\" and "c:\".
  std::snprintf(out, kSpareDirectoryBytes, "%c:\\%s%s", 'a' + drive, path, path[0] ? "\\" : "");
}

void enterDirectory(const char* directory) {
  if (!directory[0]) return;
  // "d:\art\" selects drive 3 and then changes to "\art"; an empty string leaves drive and
  // directory as they are.
  dosSetDrive(uint8_t(directory[0] - 'a'));
  char path[kSpareDirectoryBytes] = {};
  std::strcpy(path, directory + 2);
  const size_t n = std::strlen(path);
  if (n > 1) path[n - 1] = '\0';  // "\dir\" as "\dir"; the root stays "\"
  dosChangeDirectory(path);
  lastCriticalError();
}

void viewGet(PageView& view) {
  view = PageView{};
  if (spareHooks.viewGet) spareHooks.viewGet(view);
}

// Expanded memory beside the page: the page's slot group shows the new pages while they
// are cleared through the page's record.
bool createInEms() {
  Raster& page = picture.page;
  if (!(page.flags & RF_EMS)) return false;
  int16_t handle = int16_t(emsAllocate(emsPagesFor(page)));
  if (handle < 0) return false;
  emsExchangeHandle(page, handle);
  rasterFill(page, picture.backgroundColour);
  // The second exchange gives the page its own pages back and leaves the new ones in handle.
  emsExchangeHandle(page, handle);
  s.spareEmsHandle = handle;
  // The record is a copy of the page's, so the spare's pixels are reached only by exchanging
  // handles.
  s.spare = page;
  s.spareKind = SPARE_EMS;
  return true;
}

// A small conventional raster, kept only when enough DOS memory is left beside it.
bool createInMemory() {
  Raster& page = picture.page;
  if (pageBytes() > 32768) return false;
  if (rasterAlloc(s.spare, page.planeCount, page.bounds.w, page.bounds.h) != 0) return false;
  rasterFill(s.spare, picture.backgroundColour);
  const Rect& screen = picture.screenRect;
  // The quarter is of one screen plane: 80 bytes by 480 rows keeps 9600 bytes, against 3000
  // otherwise.
  const uint32_t keep = s.spareReserveQuarter ? uint32_t(rowBytes(screen.w)) * uint32_t(screen.h) / 4 : 3000;
  // The block is only a test of what is left and is given back at once; if it cannot be had, the
  // spare raster is freed and the disk is tried.
  const uint16_t probe = dosAlloc(keep);
  if (probe) {
    dosFree(probe);
    s.spareKind = SPARE_MEMORY;
    return true;
  }
  rasterFree(&s.spare);
  return false;
}

// A disk spare's record: the page's, without planes.
void describeDiskSpare() {
  s.spare = picture.page;
  // The copied addresses are the page's own memory, which a disk spare must not refer to.
  std::fill(std::begin(s.spare.planeBase), std::end(s.spare.planeBase), 0);
  std::fill(std::begin(s.spare.planeSeg), std::end(s.spare.planeSeg), 0);
  s.spareKind = SPARE_DISK;
}

int spareDrive() { return s.spareDrivePref == kSpareStartDrive ? pageFile.drive : s.spareDrivePref; }

// The file on the preferences' drive, filled with the background; the record becomes the
// page's without planes.
bool createOnDisk() {
  if (spareFileCreate(spareDrive(), picture.page, picture.backgroundColour) != 0) {
    alertSparePageDrive();
    return false;
  }
  describeDiskSpare();
  return true;
}

bool spareCreateStorage() {
  // Any earlier storage goes first, since the record, handle and file name have room for one
  // spare.
  spareFree();
  return createInEms() || createInMemory() || createOnDisk();
}

// The current palette and ranges become the spare's.
void keepColours() {
  paletteSlotSave(PALETTE_SLOT_SPARE, picture.palette);
  std::memcpy(s.spareRanges, paletteState.cycleRanges, sizeof s.spareRanges);
}

// The pixels of the page and the spare change places; false when the file failed.
bool exchangePixels() {
  switch (s.spareKind) {
    case SPARE_MEMORY:
      // Only the records change places, not the pixels. pageAlias is a copy of the page's record
      // and would still point at the old planes without the refresh.
      std::swap(picture.page, s.spare);
      pageAliasRefresh();
      return true;
    case SPARE_EMS:
      emsExchangeHandle(picture.page, s.spareEmsHandle);
      s.spare = picture.page;
      pageAliasRefresh();
      return true;
    default:
      // The page keeps its memory here and only its contents change, so the alias stays valid.
      return spareFileExchange(picture.page) == 0;
  }
}

void exchangeColours() {
  PaletteEntry entries[PALETTE_SIZE];
  std::memcpy(entries, picture.palette, sizeof entries);
  // entries goes in with the page's palette and comes back with the spare's, which is then
  // applied.
  paletteSlotExchange(PALETTE_SLOT_SPARE, entries);
  paletteApply(entries);
  CycleRange ranges[CYCLE_RANGE_COUNT];
  std::memcpy(ranges, s.spareRanges, sizeof ranges);
  std::memcpy(s.spareRanges, paletteState.cycleRanges, sizeof ranges);
  cycleRangesSet(ranges);
}

void exchangeDocument() {
  std::swap(picture.backgroundColour, s.spareBackground);
  std::swap(picture.changed, s.spareChanged);
  exchangeColours();
  char name[kPictureNameBytes];
  std::memcpy(name, picture.pictureName, sizeof name);
  std::memcpy(picture.pictureName, s.spareName, sizeof name);
  std::memcpy(s.spareName, name, sizeof name);
  char directory[kSpareDirectoryBytes];
  // Read before enterDirectory changes it, so that the page going out keeps the directory it was
  // used with.
  currentDirectory(directory);
  enterDirectory(s.spareDirectory);
  std::memcpy(s.spareDirectory, directory, sizeof directory);
  std::swap(picture.pageRect, s.spareRect);
  PageView view;
  // The outgoing view is taken before viewSet replaces it, and becomes the spare's afterwards.
  viewGet(view);
  if (spareHooks.viewSet) spareHooks.viewSet(s.spareView);
  s.spareView = view;
}

bool copyPixels() {
  switch (s.spareKind) {
    case SPARE_MEMORY: return rasterDuplicate(picture.page, s.spare) == 0;
    case SPARE_EMS: emsCopyPages(picture.page, s.spareEmsHandle); return true;
    default: return spareFileWrite(picture.page) == 0;
  }
}

}  // namespace

int spareEnsure() {
  if (picture.pageOnDisk) {
    alertDiskPictureSparePage();
    return 1;
  }
  if (s.spareExists) return 0;
  if (!spareCreateStorage()) return 1;
  s.spareExists = 1;
  s.spareRect = picture.pageRect;
  s.spareBackground = picture.backgroundColour;
  s.spareChanged = 0;
  viewGet(s.spareView);
  // The new spare takes over the page's view except for these state entries, which start at zero.
  std::fill(std::begin(s.spareView.state), std::end(s.spareView.state), 0);
  std::strcpy(s.spareName, kDefaultPictureName);
  currentDirectory(s.spareDirectory);
  keepColours();
  return 0;
}

void spareExchange() {
  if (spareEnsure() != 0) return;
  if (pageHooks.endToolFeedback) pageHooks.endToolFeedback();
  const CycleSuspended suspended;
  // The document's other parts follow only when the pixels have moved, so a failed exchange leaves
  // name, colours and directory with the page.
  if (!exchangePixels()) {
    alertSparePageAccess();
    return;
  }
  exchangeDocument();
  if (spareHooks.rebuild) spareHooks.rebuild();
}

void spareCopyFromPage() {
  if (!s.spareExists) {
    // A spare created just now holds only background, so the question about overwriting is asked
    // only for one that existed and was changed.
    if (spareEnsure() != 0) return;
  } else if (s.spareChanged && !askCopyOverSpare()) {
    return;
  }
  if (pageHooks.endToolFeedback) pageHooks.endToolFeedback();
  s.spareChanged = 0;
  std::strcpy(s.spareName, kDefaultPictureName);
  if (!copyPixels()) {
    alertSparePageCopy();
    return;
  }
  s.spareBackground = picture.backgroundColour;
  keepColours();
}

void deleteThisPage() {
  if (!s.spareExists) {
    alertDeleteOnlyPage();
    return;
  }
  if (!askDeletePage()) return;
  spareExchange();
  if (spareHooks.releaseStencil) spareHooks.releaseStencil();
  spareFree();
}

void spareFree() {
  switch (s.spareKind) {
    case SPARE_MEMORY: rasterFree(&s.spare); break;
    case SPARE_EMS:
      // s.spare is a copy of the page's record here, so only the handle is freed and rasterFree is
      // not used.
      if (s.spareEmsHandle >= 0) emsFree(s.spareEmsHandle);
      s.spareEmsHandle = -1;
      break;
    default: spareFileDelete(); break;
  }
  rasterClear(s.spare);
  // With the record cleared and the kind reset, a later call does not come back to a handle or
  // file already released.
  s.spareKind = SPARE_MEMORY;
  s.spareChanged = 0;
  s.spareExists = 0;
}

int spareToDisk() {
  if (!s.spareExists || s.spareKind == SPARE_DISK) return 1;
  // describeDiskSpare overwrites s.spare, so this copy keeps the planes that have to be freed at
  // the end.
  Raster kept = s.spare;
  if (spareFileCreate(spareDrive(), kept, s.spareBackground) != 0) {
    alertSparePageDrive();
    return 1;
  }
  Raster& page = picture.page;
  // Expanded memory is read through the page's record, so the spare's pages take the page's place
  // during the write.
  if (s.spareKind == SPARE_EMS) emsExchangeHandle(page, s.spareEmsHandle);
  const int written = spareFileWrite(s.spareKind == SPARE_EMS ? page : kept);
  // Exchanged back before the result is looked at, so the page has its own pixels again on success
  // and on failure.
  if (s.spareKind == SPARE_EMS) emsExchangeHandle(page, s.spareEmsHandle);
  if (written != 0) {
    // The old storage has not been touched yet, so after a failed write the spare stays where it
    // was.
    spareFileDelete();
    alertSparePageCopy();
    return 1;
  }
  if (s.spareKind == SPARE_EMS) emsFree(s.spareEmsHandle);
  else rasterFree(&kept);
  s.spareEmsHandle = -1;
  describeDiskSpare();
  return 0;
}
