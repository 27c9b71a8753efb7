// The catalogue of the fonts there are: families, each with its sizes and files, found in
// the directory of the current font kind; "System" with size 8 always first.
#pragma once

#include <cstdint>

#include "text/font_files.h"

inline constexpr int kFamilyNameBytes = 19;  // up to 18 characters
inline constexpr int kFontFileBytes = 14;    // up to 13 characters
inline constexpr int kMostFamilies = 64;
inline constexpr int kMostSizes = 24;

struct FontSizeEntry {
  char file[kFontFileBytes];
  uint16_t size;
};

struct FontFamily {
  char name[kFamilyNameBytes];
  uint8_t sizeCount;
  FontSizeEntry sizes[kMostSizes];
};

struct FontCatalogue {
  FontFamily families[kMostFamilies];  // the fixed System entry, then the files' in order
  int count;
  bool sizeFlags[kMenuSizeCount];      // the menu sizes the marked family has
};
extern FontCatalogue fontCatalogue;

// The catalogue for fontFiles.kind; entries that do not fit are skipped.
void scanFonts();
// Sets the nine size flags for the family (all clear when it is not in the catalogue).
void markSizes(const char* family);

// The family of a file name: the part before the dot after any drive or directory, lower
// case with the first letter and the one after the first "_" raised (NEW_YORK: New_York).
void familyOfFile(const char* fileName, char* family);
// The size at the end of a file name (one or two digits), 0 when there is none.
int sizeOfFile(const char* fileName);
// Adds one file; false when it gives no size or there is no room.
bool catalogueAdd(const char* fileName);
