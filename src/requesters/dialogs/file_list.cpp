/*
 * Builds the sorted listing a file requester shows, out of DOS directory searches and near-heap
 * blocks. fileItemsCreate must come first: it claims the pointer table, and while the capacity is
 * 0 no item can be added. fileItemsList empties and refills that table on each call, and
 * fileItemsFree gives back items and table. The lookups take an index into the sorted order and
 * accept one outside the list.
 */
#include "requesters/dialogs/file_list.h"

#include <algorithm>
#include <cstring>

#include "platform/dos.h"
#include "platform/near_heap.h"

namespace {

constexpr int kItemBytes = 15;  // prefix, 12 characters of 8.3 and the NUL
constexpr uint16_t kAllAttributes = 31;
constexpr int kFindFirst = 0x4E;
constexpr int kFindNext = 0x4F;
constexpr int kAttributeAt = 21;
constexpr int kNameAt = 30;
constexpr uint16_t kPointerSlack = alignof(const char*) - 1;

char lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }
char upper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

// One item from the transfer area's entry; false when the heap or the table is full.
bool addItem(FileItems& items, const uint8_t* entry, bool directory) {
  if (items.count >= items.capacity) return false;
  const FarPtr block = nearAlloc(kItemBytes);
  char* text = block.seg ? reinterpret_cast<char*>(farPointer(block)) : nullptr;
  if (!text) return false;
  text[0] = directory ? 'D' : ' ';
  text[1] = directory ? kDirectoryMark : ' ';
  const char* name = reinterpret_cast<const char*>(entry + kNameAt);
  int n = 0;
  // Stops at 15 - 2 - 1 = 12 characters, which leaves a byte for the NUL. Lower case here lets the
  // sort use a plain strcmp.
  for (; n < kItemBytes - kItemPrefix - 1 && name[n]; ++n) text[kItemPrefix + n] = lower(name[n]);
  text[kItemPrefix + n] = '\0';
  // blocks keeps the order of adding while texts is sorted later, so blocks[i] need not hold
  // texts[i]; it serves for freeing only.
  items.blocks[items.count] = block;
  items.texts[items.count++] = text;
  return true;
}

bool dotEntry(const uint8_t* entry) {
  const char* name = reinterpret_cast<const char*>(entry + kNameAt);
  return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
}

// Find first and next over a pattern; `take` answers false to stop.
template <class Take>
void findAll(const char* pattern, uint16_t attributes, Take take) {
  int result = dosFind(kFindFirst, pattern, attributes);
  lastCriticalError();
  while (result == 0) {
    if (!take(dosTransferArea())) return;
    // Find next goes on from the search state DOS keeps in the transfer area, so take must not
    // start a search of its own.
    result = dosFind(kFindNext, nullptr, 0);
    lastCriticalError();
  }
}

void freeItems(FileItems& items) {
  for (int i = 0; i < items.count; ++i) nearFree(items.blocks[i]);
  items.count = 0;
}

}  // namespace

bool fileItemsCreate(FileItems& items) {
  items = FileItems{};
  for (int n = kMaxFileItems; n > 0; --n) {
    const FarPtr block = nearAlloc(uint16_t(n * sizeof(const char*) + kPointerSlack));
    if (block.seg == 0) continue;
    const auto at = reinterpret_cast<uintptr_t>(farPointer(block));
    items.table = block;
    // Rounds up to pointer alignment within the slack: with 8-byte pointers, an address ending in
    // hex 5 moves up to 8.
    items.texts = reinterpret_cast<const char**>((at + kPointerSlack) & ~uintptr_t(kPointerSlack));
    items.capacity = n;
    return true;
  }
  return false;
}

void fileItemsFree(FileItems& items) {
  freeItems(items);
  nearFree(items.table);
  items = FileItems{};
}

void fileItemsList(FileItems& items, const char* pattern, bool withDirectories) {
  freeItems(items);
  if (withDirectories) {
    // This search brings ordinary files too, hence the attribute test. It runs first, so
    // directories get the room when the table is short.
    findAll("*.*", kAllAttributes, [&](const uint8_t* entry) {
      if (!(entry[kAttributeAt] & DOS_ATTR_DIRECTORY) || dotEntry(entry)) return true;
      return addItem(items, entry, true);
    });
  }
  findAll(pattern, 0, [&](const uint8_t* entry) { return addItem(items, entry, false); });
  std::sort(items.texts, items.texts + items.count, [](const char* a, const char* b) {
    return std::strcmp(a + kItemPrefix, b + kItemPrefix) < 0;
  });
}

bool itemIsDirectory(const FileItems& items, int index) {
  return index >= 0 && index < items.count && items.texts[index][0] == 'D';
}

const char* itemName(const FileItems& items, int index) {
  return index >= 0 && index < items.count ? items.texts[index] + kItemPrefix : "";
}

int itemForLetter(const FileItems& items, uint8_t letter) {
  // Needs the sorted order: over "ant" and "cat" the letter B gives 1, and Z gives 1 as the last
  // item.
  for (int i = 0; i < items.count; ++i) {
    if (upper(itemName(items, i)[0]) >= upper(char(letter))) return i;
  }
  return items.count - 1;
}
