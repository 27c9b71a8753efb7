// The working surface: all painting happens on the screen's page view, and the page raster
// holds the picture as it was at the last commit. So the changes since then live only on
// the screen: undo exchanges the changed rectangle between screen and page (and again to
// redo), and previews are erased by copying the page back over them.
#pragma once

#include <cstdint>

#include "raster/raster.h"
#include "raster/rect.h"

enum : uint8_t {
  PENDING_NONE = 0,
  PENDING_CLEAR = 1,             // the page cleared to a colour on the screen only
  PENDING_POLYGON_EDGE = 3,      // a polygon-outline edge committed
  PENDING_CLEAR_BACKGROUND = 4,  // the page cleared to the fixed background on the screen only
  PENDING_CURVE_SEGMENT = 5,     // a multi-point-curve segment committed
};

struct WorkingSurface {
  Rect view;            // the normal view on the screen
  int16_t scrollX = 0;  // page point at the view's top-left corner
  int16_t scrollY = 0;
  int16_t offsetX = 0;  // surface position = page position + offset
  int16_t offsetY = 0;
  Rect visible;         // the page clip: the part of the page the view shows
  Rect changed;         // permanent drawing since the last commit, page coordinates
  Rect preview;         // preview drawing since the last preview erase
  uint8_t pending = PENDING_NONE;
  uint16_t clearColour = 0;
  bool deferredDiskFill = false;  // a clear reached the page but not yet the page file
  bool permanent = false;         // permanent drawing: effects and undo recording apply
};

extern WorkingSurface surface;

// Told of every page rectangle whose pixels changed on the screen (the magnified view).
struct SurfaceHooks {
  void (*screenChanged)(const Rect& pageRect) = nullptr;
};
extern SurfaceHooks surfaceHooks;

// The view on the screen and the page point shown at its top-left corner.
void surfaceSetView(const Rect& view, int scrollX, int scrollY);
// The screen raster the surface lives on.
Raster& surfaceRaster();
// A page rectangle widened to whole storage units (x down, the right edge up).
Rect storageUnits(const Rect& r);

// A changed page rectangle: into the changed rectangle while drawing is permanent, into
// the preview rectangle otherwise.
void damageNotify(const Rect& r);
// Screen pixels of a page rectangle that changed without any drawing to keep or erase (a
// ghost taken away): only the magnified view follows.
void surfaceShown(const Rect& r);
void beginPermanent();
void endPermanent();

// Makes whatever the screen shows permanent in the page. With forceDiskFill, a clear of a
// page in the page file also fills the file.
void commit(bool forceDiskFill);
// Exchanges the changes since the last commit between screen and page; again redoes.
void undo();
void erasePreview();
// The picture cleared to the background colour on the screen; the page follows at the
// next commit, so undo brings the picture back.
void clearPicture();
// Discards everything since the last commit (the stroke since its press).
void abortStroke();
// The page's visible part onto the screen, a checkerboard beyond the page.
void redrawView();

// The busy pointer for the life of the guard (long drawing).
struct BusyPointer {
  BusyPointer();
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
  ~BusyPointer();
};

// The user-abort test of long drawing: Space was pressed. During permanent drawing the
// stroke so far is discarded and, with the button still held, the tool is finished.
bool userAbort();
