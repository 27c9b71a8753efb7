/*
 * Builds the list of font families and sizes from file names alone, without opening a font.
 * scanFonts resets the list to System and passes each name found to catalogueAdd, which takes the
 * family from the part before the dot and the size from the closing digits. Files of one family
 * gather in one entry because familyOfFile evens out their case before names are compared.
 * markSizes turns a family's list into the menu flags, so it must run again after a scan for the
 * flags to match.
 */
#include "text/font_catalogue.h"

#include <cstring>

#include "display/system_font.h"
#include "platform/dos.h"
#include "platform/near_heap.h"

FontCatalogue fontCatalogue;

namespace {

constexpr int kFoundName = 30;      // the name's offset in a find transfer area
constexpr int kTransferBytes = 43;

char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
char upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }
bool digit(char c) { return c >= '0' && c <= '9'; }

void startCatalogue() {
  FontCatalogue& k = fontCatalogue;
  k.count = 1;
  FontFamily& system = k.families[0];
  system = FontFamily{};
  std::strcpy(system.name, kSystemFontName);
  system.sizeCount = 1;
  system.sizes[0].size = kBuiltInFontSize;
}

FontFamily* findFamily(const char* name) {
  for (int i = 0; i < fontCatalogue.count; ++i) {
    if (std::strcmp(fontCatalogue.families[i].name, name) == 0) return &fontCatalogue.families[i];
  }
  return nullptr;
}

bool hasSize(const FontFamily& f, int size) {
  for (int i = 0; i < f.sizeCount; ++i) {
    if (f.sizes[i].size == size) return true;
  }
  return false;
}

// Every file of the kind's directory, found with "*.m*" or "*.c*".
void scanDirectory() {
  char pattern[kFontHomeBytes + 16];
  if (!fontPath(fontFiles.kind, fontFiles.kind == FONT_COLOUR ? "*.c*" : "*.m*", pattern,
                int(sizeof pattern))) {
    return;
  }
  // 0x4E finds the first match and 0x4F the next one. The search keeps its place in the transfer
  // area, which must not be changed until the loop ends.
  for (int rc = dosFind(0x4E, pattern, 0); rc == 0 && lastCriticalError() == 0;
       rc = dosFind(0x4F, nullptr, 0)) {
    catalogueAdd(reinterpret_cast<const char*>(dosTransferArea() + kFoundName));
  }
  lastCriticalError();
}

}  // namespace

void familyOfFile(const char* fileName, char* family) {
  const char* start = fileName;
  for (const char* p = fileName; *p; ++p) {
    if (*p == '\\' || *p == ':' || *p == '/') start = p + 1;
  }
  int n = 0;
  bool raiseNext = true, underscoreSeen = false;
  for (const char* p = start; *p && *p != '.' && n < kFamilyNameBytes - 1; ++p) {
    family[n++] = raiseNext ? upper(*p) : lower(*p);
    // Only the first underscore raises the letter after it: NEW_YORK_BOLD becomes New_York_bold.
    raiseNext = *p == '_' && !underscoreSeen;
    underscoreSeen = underscoreSeen || *p == '_';
  }
  family[n] = '\0';
}

int sizeOfFile(const char* fileName) {
  const size_t n = std::strlen(fileName);
  if (n == 0 || !digit(fileName[n - 1])) return 0;
  // A name ending in .M12 gives 12 and one ending in .M8 gives 8. Only the last two characters
  // count, so .123 gives 23.
  if (n >= 2 && digit(fileName[n - 2])) return (fileName[n - 2] - '0') * 10 + fileName[n - 1] - '0';
  return fileName[n - 1] - '0';
}

bool catalogueAdd(const char* fileName) {
  const int size = sizeOfFile(fileName);
  // The length test keeps the copy into entry.file within its 14 bytes, the closing zero included.
  if (size < 1 || std::strlen(fileName) >= kFontFileBytes) return false;
  char name[kFamilyNameBytes];
  familyOfFile(fileName, name);
  FontFamily* family = findFamily(name);
  if (!family) {
    if (fontCatalogue.count >= kMostFamilies) return false;
    family = &fontCatalogue.families[fontCatalogue.count++];
    *family = FontFamily{};
    std::strcpy(family->name, name);
  }
  // A size that is already listed counts as success and keeps the file found first.
  if (hasSize(*family, size)) return true;
  if (family->sizeCount >= kMostSizes) return false;
  FontSizeEntry& entry = family->sizes[family->sizeCount++];
  std::strcpy(entry.file, fileName);
  entry.size = uint16_t(size);
  return true;
}

void scanFonts() {
  startCatalogue();
  // The search runs in a transfer area of its own; the caller's is given back.
  const FarPtr before = dosGetTransferArea();
  const FarPtr area = nearAlloc(kTransferBytes);
  if (area.seg != 0) dosSetTransferArea(area);
  scanDirectory();
  dosSetTransferArea(before);
  nearFree(area);
}

void markSizes(const char* family) {
  const FontFamily* f = findFamily(family);
  for (int i = 0; i < kMenuSizeCount; ++i) {
    fontCatalogue.sizeFlags[i] = f && hasSize(*f, kMenuSizes[i]);
  }
}
