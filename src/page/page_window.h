// The window of a picture that lives in the page file: the part of the picture the page
// raster holds, moved as rows and columns outside it are reached, written back only when
// changed, and reshaped for work that walks the whole picture. Without a page file every
// operation here leaves the page alone and rows are picture rows.
#pragma once

#include <cstdint>

#include "raster/raster.h"

// Writes the window back if needed and loads the window of the same size at (x, y).
void pageFileWindowMove(int x, int y);
// Told every move of the window's origin (new minus old, also by a reshape), so that
// points kept in the page raster's coordinates stay on their picture pixels.
inline constexpr int kWindowWatchers = 8;
void pageWindowWatch(void (*moved)(int dx, int dy));
// The page raster row of picture row y. A row above the window ends up on the new
// window's last row, one below it (or any row with atTop) on its first; force reloads
// even when the row is inside.
int pageFileRowInWindow(int y, bool atTop, bool force);
int pageRowToWindow(int y);
int pageRowToWindowTop(int y);
// Moves the window sideways when picture column x is outside it.
void pageFileColumnInWindow(int x);
// Temporary shapes on the same memory: as wide as the picture, or as tall.
void pageFileReshapeFullWidth();
void pageFileReshapeFullHeight();
// Back to the shape before the first reshape, at picture row 0; clears the forced
// write-back.
void pageFileRestoreShape();
// Writes the window to the file when it changed (windowDirty or forceWriteBack).
void pageFileWriteBack();
// A pixel in picture coordinates.
uint16_t pageGetPixel(int x, int y);

// The page's record for a file reader (load) or writer (save), addressed with picture
// rows through pageAliasRowAddress; back to normal afterwards. A load writes every window
// it filled back to the file.
Raster& pageLoadMode();
Raster& pageSaveMode();
void pageNormalMode();
