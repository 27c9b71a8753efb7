// The page file: the whole picture in a temporary file in the root of the start drive,
// while the page raster holds a movable window of it (page_window.h moves it). Row r of
// the picture lies at r x stride: plane 0's row bytes, then plane 1's, and so on; no
// header.
#pragma once

#include <cstdint>

#include "raster/rect.h"

inline constexpr char kPageFileName[] = "c:\\zu_pict.$$$";

// The window's shape before a temporary reshape.
struct SavedWindow {
  Rect window;
  uint16_t rowBytes = 0;
  uint16_t rowsPerBlock = 0;
};

struct PageFileState {
  int handle = -1;
  uint8_t drive = 2;  // 0 = A:; the drive current at start-up
  char name[sizeof kPageFileName] = {};
  uint16_t planeRowBytes = 0;  // rowBytes(pictureWidth)
  uint32_t stride = 0;         // one picture row, all planes
  uint32_t size = 0;
  Rect nextWindow;             // the window to load next
  SavedWindow savedWindow;
  uint8_t reshaped = 0;
  uint8_t movingWindow = 0;    // set while the window moves
  uint8_t forceWriteBack = 0;  // the page changed without being marked
};
extern PageFileState pageFile;

// Results of pageFileCreate and pageFileFill.
enum : int { PAGE_FILE_OK = 0, PAGE_FILE_FAILED = 1, PAGE_FILE_INTERRUPTED = -2 };

void pageFileSetDrive(uint8_t drive);
// The picture moves to disk with the page raster, as it is, for its window at (0, 0).
int pageFileCreate(int pictureWidth, int pictureHeight);
// Fills the whole file with a colour; -2 when the abort key was pressed between writes.
int pageFileFill(int colour);
// A rectangle of the window (picture coordinates, whole words) between the page raster
// and the file. Any failure is fatal.
void pageFileTransfer(const Rect& rect, bool write);
// Closes and deletes the file, if there is one; clears pageOnDisk.
void pageFileDelete();
