// The file requesters' pieces that need no screen: the save requester's name rules, the
// listing of a directory (directories and files by name from the third character, at most
// the table's size), letters in the list, and numbers as the info line writes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/near_heap.h"
#include "platform/number_text.h"
#include "requesters/dialogs/file_list.h"
#include "requesters/dialogs/file_names.h"
#include "unit/files/iff_test_support.h"

namespace {

struct NameCase {
  const char* field;
  const char* extension;
  const char* name;  // nullptr: refused
};

TEST(RequesterFileNames, SaveNamesFromTheField) {
  const NameCase cases[] = {
      {"cat", "lbm", "cat.lbm"},
      {"abcdefghijkl", "lbm", "abcdefgh.lbm"},
      {"dog.pcx", "lbm", "dog.lbm"},
      {"dog.", "PCX", "dog.PCX"},
      {"a.b.c", "bbm", "a.bbm"},
      {"abcdefgh ijk", "lbm", "abcdefgh.lbm"},  // the cut comes before the checks
      {"my cat", "lbm", nullptr},
      {".cat", "lbm", nullptr},
      {"", "lbm", nullptr},
      {".", "lbm", nullptr},
  };
  for (const NameCase& c : cases) {
    char out[16] = "untouched";
    const bool taken = saveNameFromField(c.field, c.extension, out, sizeof out);
    EXPECT_EQ(taken, c.name != nullptr) << c.field;
    EXPECT_STREQ(out, c.name ? c.name : "untouched") << c.field;
  }
  for (const char refused : std::string("\" *+,/:;<>=?[]\\`|")) {
    const char field[] = {'a', refused, 'b', '\0'};
    char out[16];
    EXPECT_FALSE(saveNameFromField(field, "lbm", out, sizeof out)) << field;
  }
  char stem[16];
  nameStem("pic07.lbm", stem, sizeof stem);
  EXPECT_STREQ(stem, "pic07");
  nameStem("fROMQUOl", stem, sizeof stem);
  EXPECT_STREQ(stem, "fROMQUOl");
}

TEST(RequesterFileNames, NumbersRightAlignedInTheirWidth) {
  struct Case {
    int value, width;
    bool isSigned, zeroFill;
    const char* text;
  } cases[] = {
      {0, -1, false, false, "0"},      {203, 4, false, false, " 203"}, {9999, 4, false, false, "9999"},
      {12345, 3, false, false, "123"}, {256, 3, false, false, "256"},  {-5, 4, true, false, "  -5"},
      {-5, 4, false, false, "6553"},   {65536, 2, false, false, " 0"}, {42, 5, false, true, "00042"},
  };
  for (const Case& c : cases) {
    char out[8];
    formatNumber(c.value, out, c.width, c.isSigned, c.zeroFill);
    EXPECT_STREQ(out, c.text) << c.value << " in " << c.width;
  }
}

std::vector<std::string> listed(const FileItems& items) {
  std::vector<std::string> out;
  for (int i = 0; i < items.count; ++i) out.push_back(items.texts[i]);
  return out;
}

TEST(RequesterFileNames, ListingSortsDirectoriesAndFilesTogether) {
  iff_test::IffMachine m(iff_test::k16);
  for (const char* name : {"Zebra.LBM", "apple.lbm", "notes.txt", "mid.lbm"}) m.put(name, {1});
  std::filesystem::create_directory(m.dir() / "beta");
  std::filesystem::create_directory(m.dir() / "PICS.LBM");
  FileItems items;
  ASSERT_TRUE(fileItemsCreate(items));
  EXPECT_EQ(items.capacity, kMaxFileItems);
  fileItemsList(items, "*.lbm", true);
  const std::string dir = std::string("D") + kDirectoryMark;
  EXPECT_EQ(listed(items), (std::vector<std::string>{"  apple.lbm", dir + "beta", "  mid.lbm",
                                                     dir + "pics.lbm", "  zebra.lbm"}));
  EXPECT_TRUE(itemIsDirectory(items, 3));
  EXPECT_FALSE(itemIsDirectory(items, 4));
  EXPECT_STREQ(itemName(items, 3), "pics.lbm");
  EXPECT_STREQ(itemName(items, 9), "");
  EXPECT_EQ(itemForLetter(items, 'm'), 2);
  EXPECT_EQ(itemForLetter(items, 'N'), 3);
  EXPECT_EQ(itemForLetter(items, 'z'), 4);
  EXPECT_EQ(itemForLetter(items, '~'), 4) << "past every name: the last";
  fileItemsList(items, "*.lbm", false);
  EXPECT_EQ(listed(items).size(), 3u) << "the delete requester lists no directories";
  fileItemsFree(items);
}

// At most 300 items; a near heap too full for the table of 300 gives a smaller table.
TEST(RequesterFileNames, TheTableHoldsAtMost300) {
  iff_test::IffMachine m(iff_test::k16);
  for (int i = 0; i < 310; ++i) m.put("p" + std::to_string(i) + ".lbm", {1});
  FileItems items;
  ASSERT_TRUE(fileItemsCreate(items));
  fileItemsList(items, "*.lbm", true);
  EXPECT_EQ(items.count, kMaxFileItems);
  fileItemsFree(items);
  // Room for about 60 pointers and no more: the table is that large, the listing stops
  // where the items no longer fit.
  std::vector<FarPtr> taken;
  for (FarPtr b = nearAlloc(4096); b.seg; b = nearAlloc(4096)) taken.push_back(b);
  for (FarPtr b = nearAlloc(64); b.seg; b = nearAlloc(64)) taken.push_back(b);
  for (int k = 0; k < 8 && !taken.empty(); ++k) {
    nearFree(taken.back());
    taken.pop_back();
  }
  FileItems small;
  ASSERT_TRUE(fileItemsCreate(small));
  EXPECT_LT(small.capacity, kMaxFileItems);
  EXPECT_GT(small.capacity, 20);
  fileItemsList(small, "*.lbm", false);
  EXPECT_LT(small.count, small.capacity) << "the items need room of their own";
  fileItemsFree(small);
  for (const FarPtr b : taken) nearFree(b);
}

}  // namespace
