// The picture the user edits: one global document holding the page raster (the picture,
// or a window onto it when it lives in the page file), the sizes, the change flags, the
// two drawing colours, the palette and the picture's name.
//
// The two allocation switches the rasters read while the page is placed (reserveCheck,
// emsPlacement) are rasterPlacement's (raster/raster.h).
#pragma once

#include <cstdint>

#include "display/palette.h"
#include "raster/raster.h"

inline constexpr int kPictureNameBytes = 80;
inline constexpr char kDefaultPictureName[] = "fROMQUOl";

struct PictureDocument {
  Raster page;
  Raster pageAlias;  // a copy of page's record for whole-picture row numbers; owns nothing
  Rect screenRect;   // (0, 0, screen width, screen height)
  Rect pageRect;     // (0, 0, page raster width, page raster height)
  int16_t requestedWidth;  // as last asked for; may be narrower than the page raster
  uint16_t pageWidthUnit;  // page raster widths are multiples of it
  uint16_t pageWidthMask;
  int16_t pictureWidth;
  int16_t pictureHeight;
  Rect pageWindow;         // the part of the picture the page raster holds
  int16_t usableWidth;     // min(pageWindow.w, requestedWidth)
  uint8_t pageOnDisk;
  uint8_t changed;         // not saved yet
  uint8_t windowDirty;     // not written to the page file yet
  uint16_t foregroundColour;
  uint16_t backgroundColour;
  PaletteEntry palette[PALETTE_SIZE];
  char pictureName[kPictureNameBytes];
  uint8_t firstPage;       // no page allocated yet in this run
  int16_t lastMemoryWidth;
  int16_t lastMemoryHeight;
  Raster* screen;          // the screen raster, once the display has one
};

extern PictureDocument picture;

// What the document needs from the rooms above it; every entry may stay null.
struct PageHooks {
  void (*endToolFeedback)() = nullptr;  // before the screen shows the old page
  void (*viewScroll)(int* x, int* y) = nullptr;  // the page view's scroll position
  void (*sizeChanged)() = nullptr;      // view layout, symmetry centre, print and brush code
  void (*infoRefresh)() = nullptr;      // the information display
  void (*pointerHide)() = nullptr;
  void (*pointerShow)() = nullptr;
  bool (*abortPressed)() = nullptr;     // the abort key, polled between page file writes
};
extern PageHooks pageHooks;

// Results of pageSetSize and pageAllocate.
enum : int {
  PAGE_OK = 0,
  PAGE_FAILED = 1,         // pageAllocate only
  PAGE_SCREEN_SIZED = 2,   // the requested size was not available
  PAGE_NONE = 3,           // not even a screen-sized page
  PAGE_INTERRUPTED = -2,   // the page file's creation was interrupted
};

// The state at the start of a run: no page, nothing changed, the default name. Also
// tells the rasters which records are the page and its alias.
void pageDocumentReset();
// The screen size and width unit of a screen format (byteWidth: RF_BYTE_WIDTH screens).
void pageSetScreen(int width, int height, bool byteWidth);

int pageSetSize(int width, int height, int planes, bool keepContent);
// Places and allocates the page for pageRect's size; used by pageSetSize only.
int pageAllocate(int planes);
void pageClear(bool alsoFile);
void markChanged();
void clearChanged();
void pageRelease();
// The alias takes the page's record again; a picture on disk keeps its whole height in it.
void pageAliasRefresh();
void showPageOnScreen();
void takeScreenIntoPage();
