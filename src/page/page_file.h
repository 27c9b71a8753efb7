// The page file: the picture on disk with the page raster as its window.
#pragma once

// 0 created, 1 not possible, -2 interrupted by the user.
int pageFileCreate(int pictureWidth, int pictureHeight);
// Closes and deletes the file, if there is one; clears pageOnDisk.
void pageFileDelete();
