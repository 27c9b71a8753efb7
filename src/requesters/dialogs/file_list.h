// The file requesters' list: one near-heap item for each directory and file of the
// current directory, "D" and the directory mark or two spaces before the name in lower
// case, sorted by name whatever the prefix.
#pragma once

#include <cstdint>

#include "platform/machine_link.h"

inline constexpr int kMaxFileItems = 300;
inline constexpr int kItemPrefix = 2;  // the name starts after it
inline constexpr char kDirectoryMark = 0x0C;

struct FileItems {
  FarPtr table;                      // near-heap block of the item pointers
  const char** texts = nullptr;      // the items, in the table
  int capacity = 0;
  int count = 0;
  FarPtr blocks[kMaxFileItems] = {};  // each item's own block
};

// The table as large as the near heap allows, up to kMaxFileItems; false without room
// for it (the requester is then not shown).
bool fileItemsCreate(FileItems& items);
void fileItemsFree(FileItems& items);
// Reads the current directory afresh: its directories (withDirectories) and the files
// matching pattern ("*.lbm"); the listing stops when the table or the heap is full.
void fileItemsList(FileItems& items, const char* pattern, bool withDirectories);
bool itemIsDirectory(const FileItems& items, int index);
// The bare name of an item ("" outside the list).
const char* itemName(const FileItems& items, int index);
// The first item whose name starts with the letter or a later one (letters compared in
// capitals), or the last item; -1 for an empty list.
int itemForLetter(const FileItems& items, uint8_t letter);
