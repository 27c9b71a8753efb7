// The printer list and the driver records, as generated and as the edge cases make them.
#include <gtest/gtest.h>

#include "print/printer_files.h"
#include "print_test_support.h"

namespace {

using namespace print_test;

struct PrinterFiles : PrintingMachine {
  void writeList(const Bytes& bytes) {
    std::ofstream(dir.path() / "PRLIST.PSF", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  // A driver file whose record 0 has the given length and `stored` bytes after it.
  void writeDriverFile(uint16_t length, size_t stored) {
    // Entry 0 is low byte first, 0 + 1 * 256 = 256, the offset just behind this table. A length
    // word stands before the record's bytes, and stored may be smaller than length to make a
    // record that is cut short.
    Bytes f(256, 0);
    f[0] = 0;
    f[1] = 1;  // record 0 at offset 256
    f.push_back(uint8_t(length));
    f.push_back(uint8_t(length >> 8));
    for (size_t i = 0; i < stored; ++i) f.push_back(uint8_t(i));
    std::ofstream(dir.path() / "PRDRIVER.PSF", std::ios::binary)
        .write(reinterpret_cast<const char*>(f.data()), std::streamsize(f.size()));
  }
  // Builds a list in file order: a count word, one record byte for each printer and then the
  // names, whose NULs the caller has to supply.
  static Bytes list(std::initializer_list<uint8_t> records, const std::string& names) {
    Bytes b{uint8_t(records.size()), 0};
    b.insert(b.end(), records);
    b.insert(b.end(), names.begin(), names.end());
    return b;
  }
  std::string name(const PrinterList& l, int i) {
    char out[kPrinterNameChars + 1];
    printerListName(l, i, out);
    return out;
  }
};

TEST_F(PrinterFiles, GeneratedListNamesItsPrintersAndTheirRecords) {
  PrinterList l;
  ASSERT_TRUE(printerListRead(l));
  ASSERT_EQ(l.count, 16);
  EXPECT_EQ(name(l, 0), "Apple LaserWriter");
  EXPECT_EQ(l.records[0], 0);
  EXPECT_EQ(name(l, 8), "Generic PostScript colour");
  EXPECT_EQ(l.records[8], 1);
  EXPECT_EQ(name(l, 15), "Star NX-1000 Rainbow");
  EXPECT_EQ(l.records[15], 9);
  printerListRelease(l);
}

TEST_F(PrinterFiles, GeneratedRecordsNameTheirModules) {
  struct Case {
    int record;
    int module;
    uint16_t hdpi;
  } cases[] = {{0, 0, 300}, {1, 0, 300}, {2, 1, 300}, {3, 1, 150}, {4, 1, 300},
               {5, 2, 180}, {7, 2, 180}, {8, 3, 120}, {10, 3, 120}};
  for (const Case& c : cases) {
    uint8_t rec[kDriverRecordMax];
    uint16_t length = 0;
    ASSERT_TRUE(driverRecordRead(c.record, rec, &length)) << c.record;
    EXPECT_EQ(length, mp::kDriverRecordBytes);
    EXPECT_EQ(rec[mp::kRecModuleNumber], c.module) << c.record;
    EXPECT_EQ(rec[0] | rec[1] << 8, c.hdpi) << c.record;
  }
}

// A list byte is a negative record number in two's complement: 0xFF is -1 and gives 1, 0xF6 is -10
// and gives 10.
TEST_F(PrinterFiles, ListBytesAreRecordNumbersNegated) {
  EXPECT_EQ(driverRecordOfByte(0xFF), 1);
  EXPECT_EQ(driverRecordOfByte(0), 0);
  EXPECT_EQ(driverRecordOfByte(0xF6), 10);
  // The explicit length 8 keeps the NULs inside the string; a plain literal would end at the first
  // one.
  writeList(list({0xFF, 0x00}, std::string("one\0two\0", 8)));
  PrinterList l;
  ASSERT_TRUE(printerListRead(l));
  EXPECT_EQ(l.records[0], 1);
  EXPECT_EQ(l.records[1], 0);
  EXPECT_EQ(name(l, 1), "two");
  printerListRelease(l);
}

// The first name's five extra characters must be skipped too, or the second printer would come out
// as xxxxx and not next.
TEST_F(PrinterFiles, LongNamesAreCutTo25Characters) {
  writeList(list({0, 0}, std::string(30, 'x') + '\0' + "next" + '\0'));
  PrinterList l;
  ASSERT_TRUE(printerListRead(l));
  EXPECT_EQ(name(l, 0), std::string(25, 'x'));
  EXPECT_EQ(name(l, 1), "next");
  printerListRelease(l);
}

TEST_F(PrinterFiles, CorruptListsAreFatal) {
  // The 201 record bytes are present, so it is the count that is refused with PR3 and not a short
  // file. The second list lacks the NUL behind its last name and gives PR2.
  Bytes tooMany{201, 0};
  tooMany.resize(2 + 201, 0);
  writeList(tooMany);
  PrinterList l;
  EXPECT_EQ(fatalOutput([&] { printerListRead(l); }), "PR3");
  writeList(list({0, 0}, std::string("one\0two", 7)));
  EXPECT_EQ(fatalOutput([&] { printerListRead(l); }), "PR2");
}

// A list that is missing or shorter than its count makes the read answer false, where the damaged
// lists of the test above are fatal.
TEST_F(PrinterFiles, UnreadableListsAreNotRead) {
  PrinterList l;
  writeList(Bytes{3, 0, 0});  // three records promised, one there
  EXPECT_FALSE(printerListRead(l));
  fs::remove(dir.path() / "PRLIST.PSF");
  EXPECT_FALSE(printerListRead(l));
}

TEST_F(PrinterFiles, RecordLengthsOutside8To256AreRefused) {
  struct Case {
    uint16_t length;
    bool read;
  } cases[] = {{7, false}, {8, true}, {256, true}, {257, false}};
  for (const Case& c : cases) {
    // 300 stored bytes are enough even for length 257, so the refusal comes from the length alone;
    // 8 and 256 are the outermost lengths accepted.
    writeDriverFile(c.length, 300);
    uint8_t rec[kDriverRecordMax];
    uint16_t length = 0;
    EXPECT_EQ(driverRecordRead(0, rec, &length), c.read) << c.length;
    if (c.read) {
      EXPECT_EQ(length, c.length);
    }
  }
  writeDriverFile(40, 39);
  uint8_t rec[kDriverRecordMax];
  uint16_t length = 0;
  EXPECT_FALSE(driverRecordRead(0, rec, &length)) << "a record cut short";
  EXPECT_FALSE(driverRecordRead(64, rec, &length)) << "no such table entry";
}

}  // namespace
