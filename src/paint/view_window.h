// The page view over a picture kept in the page file. The views scroll in picture
// coordinates; the page raster holds only a window of the picture, and the working
// surface (and so every tool) works in the window's coordinates. When the view reaches
// the window's edge the window moves to hold what the view shows.
#pragma once

#include "raster/rect.h"

// Where a window of the size of `window` must lie to hold `shown` (picture coordinates,
// already cut to the picture) inside a picture of pictureW x pictureH: the window
// itself when it holds it; moving down or right the shown part's top or left edge
// becomes the window's, moving up or left its bottom or right edge becomes the
// window's, so that scrolling on reloads the window as seldom as possible. Window columns
// start on whole words.
Point viewWindowOrigin(const Rect& window, int pictureW, int pictureH, const Rect& shown, int word);

// Moves the page file's window, committing first, when it does not hold `shown`.
void viewWindowFollow(const Rect& shown);

// Window (page raster) coordinates from picture coordinates and back.
Point windowFromPicture(Point p);
Point pictureFromWindow(Point p);
