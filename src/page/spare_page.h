// The spare page: a second picture of the page's size and layout with its own pixels,
// palette, cycling ranges, background colour, name, directory, change flag, scroll and
// view switches. Its pixels live in the cheapest place there is: beside the page in
// expanded memory, in a small conventional raster, or in a file on the drive of the spare
// page preferences.
#pragma once

#include <cstdint>

#include "display/palette.h"
#include "page/page_document.h"
#include "raster/raster.h"

inline constexpr char kSpareFileName[] = "?:\\zu_spare.$$$";
inline constexpr int kSpareDirectoryBytes = 80;
inline constexpr int16_t kSpareStartDrive = -1;

enum : uint16_t { SPARE_MEMORY = 0, SPARE_EMS = 1, SPARE_DISK = 2 };

// What the view keeps per picture: its scroll position and four bytes of view and
// stencil/background switches.
struct PageView {
  int16_t scroll[2] = {};
  uint8_t state[4] = {};
};

struct SparePage {
  uint8_t spareExists = 0;
  uint16_t spareKind = SPARE_MEMORY;
  // Memory: the spare's own raster. Expanded memory: a copy of the page's record (the same
  // slot group). Disk: a copy of the page's record without planes.
  Raster spare;
  int16_t spareEmsHandle = -1;
  char spareFileName[sizeof kSpareFileName] = {};
  int spareFile = -1;                    // the open file's handle (disk)
  int16_t spareDrivePref = kSpareStartDrive;  // 0..5: A: to F:
  uint8_t spareReserveQuarter = 1;
  Rect spareRect;
  uint16_t spareBackground = 0;
  uint8_t spareChanged = 0;
  PageView spareView;                    // spareScroll and spareViewState
  char spareName[kPictureNameBytes] = {};
  char spareDirectory[kSpareDirectoryBytes] = {};
  CycleRange spareRanges[CYCLE_RANGE_COUNT] = {};
};
extern SparePage sparePage;

// What the spare page needs from the rooms above; null entries do nothing.
struct SpareHooks {
  void (*viewGet)(PageView& view) = nullptr;
  void (*viewSet)(const PageView& view) = nullptr;
  // The view again after an exchange: layout, stencil, brush and drawing port, redraw.
  void (*rebuild)() = nullptr;
  // The stencil and fixed background of a page being deleted.
  void (*releaseStencil)() = nullptr;
};
extern SpareHooks spareHooks;

// 0 when a spare exists now, 1 when none can be had (the alert is shown).
int spareEnsure();
// The page and the spare change places (key j).
void spareExchange();
// The page is copied over the spare (key J), after asking when the spare has changes.
void spareCopyFromPage();
// With a spare, asks and then drops the page for the spare; without, says it cannot.
void deleteThisPage();
void spareFree();
// A memory or expanded-memory spare moves into its file: 0, or 1 (alert shown).
int spareToDisk();
