// The page view: the normal view at the picture's own size and, with the magnifier on, a
// splitter and the magnified view that enlarges part of what the normal view shows. The
// normal view is the working surface, so painting in either view lands in the page once.
#pragma once

#include <cstdint>

#include "raster/rect.h"

enum : uint8_t { VIEW_NORMAL = 0, VIEW_MAGNIFIED = 1 };

inline constexpr int kMagFactorMin = 2;
inline constexpr int kMagFactorMax = 24;

// Scroll positions are picture coordinates; for a picture kept in the page file the
// working surface works in those of the page raster's window (view_window.h).
struct PageViewLayout {
  Rect area;                 // the screen left for the views
  int16_t normalWidth = 0;
  int16_t sx = 0;            // picture point at the normal view's top-left
  int16_t sy = 0;
  bool magnifierActive = false;
  int16_t magFactor = 4;
  Rect magnified;            // the magnified view on the screen
  Rect splitter;
  int16_t mx = 0;            // picture point at the magnified view's top-left
  int16_t my = 0;
  int16_t splitRequest = 0;  // where the splitter was dragged to
  int16_t savedX = 0;        // the normal scroll from before the magnifier
  int16_t savedY = 0;
  bool refreshSuspended = false;
};
extern PageViewLayout pageView;

// Horizontal alignment of the screen raster, and of the normal view's width and scroll.
int viewUnit();
int viewUnitWide();
// The picture size the views work with.
int viewPageWidth();
int viewPageHeight();
// Page pixels the magnified view shows.
int magnifiedAreaWidth();
int magnifiedAreaHeight();

void layoutViews();
// Both scrolls into their limits, `driver` leading; answers whether either moved. The
// working surface follows the normal view.
bool clampViews(int driver);
// Both views centred on a picture point.
void centreOn(int x, int y);
// A position relative to a view's top-left corner in page raster coordinates, where the
// tools work, and in picture coordinates.
Point pageFromView(int view, int vx, int vy);
Point pictureFromView(int view, int vx, int vy);
// The view under a screen position.
int viewAt(int x, int y);
// The normal view moved to picture point (x, y) with `driver` leading: committed first, redrawn when
// anything moved.
void scrollViewsTo(int driver, int x, int y, int mx, int my);
// One arrow key's step (dx, dy of -1, 0 or 1) of the view under the pointer.
void scrollByKey(int dx, int dy);
void redrawViews();
// A new page size: the views start again at the page's top-left corner.
void pageViewSizeChanged();

// The views take the page view region: its redraw lays them out again.
void pageViewInstall();
// The hooks back to none and the magnifier off without drawing (the engine stops).
void pageViewStop();
