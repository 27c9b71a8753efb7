/*
 * Checks the preferences file both as bytes on disk and as the program state it sets. The fixture
 * gives an emulated machine a drive C that is a fresh host directory, so a test can write a file
 * from the host side for prefsRead, or call prefsWrite and inspect the bytes. Both calls work
 * through globals (prefs, runState, videoChoice, printerSettings), which the fixture resets first.
 * The file is a 68-byte record followed by a printer block, and several tests turn on when that
 * block is needed, fetched or left out.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "machine/machine.h"
#include "platform/dos.h"
#include "platform/machine_link.h"
#include "shell/adapter_detect.h"
#include "shell/preferences.h"
#include "shell/run_state.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

class PrefsFile : public ::testing::Test {
 protected:
  // dir_ must be declared before m_, since members are built in declaration order and config reads
  // the path for drive C. The globals outlive a test, so they are set afresh here.
  PrefsFile() : dir_(makeDir()), m_(config(dir_)) {
    platformAttach(&m_);
    criticalErrorHandlerInstall();
    runStateReset();
    std::strcpy(runState.homeDirectory, "c:\\");
    videoChoice = VideoChoice{};
    prefs = prefsDefaults();
    printerSettings = PrinterSettingsBlock{};
  }
  ~PrefsFile() override { fs::remove_all(dir_); }

  static fs::path makeDir() {
    static int serial = 0;
    const fs::path dir = fs::temp_directory_path() /
                         ("qp_prefs_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
    fs::create_directories(dir);
    return dir;
  }
  static machine::MachineConfig config(const fs::path& dir) {
    machine::MachineConfig c;
    c.drives['C'] = dir.string();
    return c;
  }

  // The host file DOS made, whatever letter case it chose.
  fs::path hostFile() const {
    for (const auto& entry : fs::directory_iterator(dir_)) {
      std::string name = entry.path().filename().string();
      for (char& ch : name) ch = char(std::tolower(uint8_t(ch)));
      if (name == "quol-pnt") return entry.path();
    }
    // With no match this path does not exist, so fileExists answers false and readHost gives an
    // empty vector. Only the root of drive C is searched.
    return dir_ / "quol-pnt";
  }
  bool fileExists() const { return fs::exists(hostFile()); }
  Bytes readHost() const {
    std::ifstream in(hostFile(), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }
  void writeHost(const Bytes& bytes) const {
    std::ofstream out(dir_ / "quol-pnt", std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }

  // A valid record (version 16) with format e and card c, and `tail` more bytes.
  static Bytes record(uint8_t printerChosen, size_t tail) {
    Preferences p = prefsDefaults();
    p.lastFormat = 4;
    p.vgaCard = 2;
    p.printerChosen = printerChosen;
    // The 0x5A filler makes up the tail behind the encoded record. A tail of kPrinterBlockBytes
    // gives a complete file; 0 leaves the block out.
    Bytes bytes(kPrefsRecordBytes + tail, 0x5A);
    prefsEncode(p, bytes.data());
    return bytes;
  }

  fs::path dir_;
  machine::Machine m_;
};

// Picks values that make a missed or misplaced field show up in the bytes. Words such as 0x1112
// have two different bytes to reveal a swapped order, and backupPicture is 0 because its default
// is 1.
Preferences everyFieldSet() {
  Preferences p{};
  p.version = kPrefsVersion;
  p.sparePageFlag = 0x0102;
  p.sparePageDrive = 0x0304;
  p.fastFeedback = 1;
  p.antiAlias = 1;
  p.colorize = 1;
  p.reserved9 = 1;
  p.squareAspect = 1;
  p.lastFormat = 21;
  p.vgaCard = 17;
  p.oldFileFormat = 1;
  p.reserved14 = 1;
  p.videoPatterns = 1;
  p.halftones = 1;
  p.backupPicture = 0;
  p.reserved18 = 0;
  p.measuringUnit = 2;
  p.printerChosen = 1;
  p.printOptions[0] = 7;
  p.printOptions[1] = 8;
  p.printOptions[2] = 9;
  p.printerSelection = 0x1112;
  p.paperSize = 3;
  p.printOption = -2;
  p.paperWidth = 0x000F8000;
  p.paperHeight = int32_t(0x80010002);
  p.printerModuleIndex = 0x2122;
  prefsSetPrinterName(p, "Epson LQ");
  p.printerModuleNumber = 3;
  return p;
}

uint16_t word(const Bytes& b, int at) { return uint16_t(b[at] | b[at + 1] << 8); }
// The high word is widened before the shift, because a uint16_t such as 0x8001 would be promoted
// to a signed int and shifted into its sign bit.
uint32_t dword(const Bytes& b, int at) { return word(b, at) | uint32_t(word(b, at + 2)) << 16; }

// Formats and cards are letters counted from a = 0, so K is 10 and A is 0. The values set first
// differ from these, so the read must replace them even without a file.
TEST_F(PrefsFile, NoFileGivesFormatKAndCardA) {
  runState.lastUsedFormat = 3;
  videoChoice.vgaCard = 5;
  prefs.fastFeedback = 1;
  prefsRead(true);
  EXPECT_EQ(10, runState.lastUsedFormat);
  EXPECT_EQ(0, videoChoice.vgaCard);
  EXPECT_EQ(0, prefs.fastFeedback);
  EXPECT_EQ(1, prefs.backupPicture);
  EXPECT_EQ(0x88000, prefs.paperWidth);
  EXPECT_EQ(0xB0000, prefs.paperHeight);
  EXPECT_EQ(1, prefs.sparePageFlag);
  EXPECT_EQ(-1, prefs.sparePageDrive);
  EXPECT_FALSE(fileExists());
}

// A file's spare-page flag is not taken (it stays on, as every run starts), its drive is.
TEST_F(PrefsFile, SparePageFieldsOfAFile) {
  Preferences file = prefsDefaults();
  file.sparePageFlag = 0;
  file.sparePageDrive = 3;
  Bytes bytes(kPrefsFileBytes, 0);
  prefsEncode(file, bytes.data());
  writeHost(bytes);
  prefsRead(true);
  EXPECT_EQ(1, prefs.sparePageFlag);
  EXPECT_EQ(3, prefs.sparePageDrive);
  prefsWrite();
  const Bytes b = readHost();
  EXPECT_EQ((Bytes{1, 0, 3, 0}), Bytes(b.begin() + 2, b.begin() + 6));
}

TEST_F(PrefsFile, WrittenFileHasEveryFieldAtItsOffset) {
  prefs = everyFieldSet();
  runState.lastUsedFormat = 21;
  videoChoice.vgaCard = 17;
  for (int i = 0; i < kPrinterBlockBytes; ++i) printerSettings.data[i] = uint8_t(i ^ 0xA5);
  printerSettings.loaded = true;
  runState.preferencesDirty = true;
  prefsWrite();
  EXPECT_FALSE(runState.preferencesDirty);
  EXPECT_FALSE(printerSettings.loaded);
  const Bytes b = readHost();
  ASSERT_EQ(size_t(kPrefsFileBytes), b.size());
  EXPECT_EQ(16, word(b, 0));
  EXPECT_EQ(0x0102, word(b, 2));
  EXPECT_EQ(0x0304, word(b, 4));
  // Offsets 6 to 23 hold one byte per field: 21 at offset 11 is the format, 17 at 12 the card and
  // 1 at 20 printerChosen.
  const Bytes switches(b.begin() + 6, b.begin() + 24);
  EXPECT_EQ((Bytes{1, 1, 1, 1, 1, 21, 17, 1, 1, 1, 1, 0, 0, 2, 1, 7, 8, 9}), switches);
  EXPECT_EQ(0x1112, word(b, 24));
  EXPECT_EQ(3, word(b, 26));
  EXPECT_EQ(0xFFFE, word(b, 28));
  EXPECT_EQ(0x000F8000u, dword(b, 30));
  EXPECT_EQ(0x80010002u, dword(b, 34));
  EXPECT_EQ(0x2122, word(b, 38));
  EXPECT_EQ("Epson LQ", std::string(reinterpret_cast<const char*>(&b[40])));
  EXPECT_EQ(3, word(b, 66));
  for (int i = 0; i < kPrinterBlockBytes; ++i) ASSERT_EQ(uint8_t(i ^ 0xA5), b[68 + i]) << i;
}

TEST_F(PrefsFile, RoundTripRestoresEveryAppliedField) {
  const Preferences written = everyFieldSet();
  prefs = written;
  runState.lastUsedFormat = 21;
  videoChoice.vgaCard = 17;
  printerSettings.loaded = true;
  prefsWrite();

  prefs = prefsDefaults();
  runState.lastUsedFormat = 10;
  videoChoice.vgaCard = 0;
  prefsRead(true);
  Preferences want = written;
  // Kept as they were in memory, and the reserved byte at 14 always reads as 0.
  want.sparePageFlag = 1;
  want.antiAlias = 0;
  want.colorize = 0;
  want.reserved14 = 0;
  uint8_t got[kPrefsRecordBytes];
  uint8_t expected[kPrefsRecordBytes];
  // Comparing encoded bytes instead of the structs keeps padding out of the comparison.
  prefsEncode(prefs, got);
  prefsEncode(want, expected);
  EXPECT_EQ(0, std::memcmp(expected, got, sizeof got));
  EXPECT_EQ(21, runState.lastUsedFormat);
  EXPECT_EQ(17, videoChoice.vgaCard);
  EXPECT_FALSE(printerSettings.loaded);  // applying installs no printer block
}

// The bytes have reserved14, antiAlias and colorize set and must come back the same, so the
// decoder keeps these fields; it is prefsRead that leaves them out when applying a file.
TEST_F(PrefsFile, EncodeAndDecodeAreInverse) {
  uint8_t bytes[kPrefsRecordBytes];
  prefsEncode(everyFieldSet(), bytes);
  uint8_t again[kPrefsRecordBytes];
  prefsEncode(prefsDecode(bytes), again);
  EXPECT_EQ(0, std::memcmp(bytes, again, sizeof bytes));
}

TEST_F(PrefsFile, FirstWordNot16IsIgnored) {
  // 0x1000 is stored as 0x00, 0x10, which is 16 with its bytes swapped, so a reader using the
  // wrong byte order would accept it.
  for (const uint16_t version : {0, 15, 17, 0x1000}) {
    SCOPED_TRACE(version);
    Bytes bytes = record(0, kPrinterBlockBytes);
    bytes[0] = uint8_t(version);
    bytes[1] = uint8_t(version >> 8);
    writeHost(bytes);
    prefsRead(true);
    EXPECT_EQ(10, runState.lastUsedFormat);
    EXPECT_EQ(0, videoChoice.vgaCard);
  }
}

// A file that ends after the record is complete only when no printer is chosen. Otherwise the
// whole file is refused, not just its printer part, so format and card fall back too.
TEST_F(PrefsFile, SixtyEightByteFileNeedsPrinterChosenZero) {
  writeHost(record(0, 0));
  prefsRead(true);
  EXPECT_EQ(4, runState.lastUsedFormat);
  EXPECT_EQ(2, videoChoice.vgaCard);

  writeHost(record(1, 0));  // the printer block is missing
  prefsRead(true);
  EXPECT_EQ(10, runState.lastUsedFormat);
  EXPECT_EQ(0, videoChoice.vgaCard);
}

TEST_F(PrefsFile, ShortFilesAreIgnored) {
  for (const size_t size : {size_t(0), size_t(10), size_t(67)}) {
    SCOPED_TRACE(size);
    Bytes bytes = record(0, 0);
    bytes.resize(size);
    writeHost(bytes);
    runState.lastUsedFormat = 3;
    prefsRead(true);
    EXPECT_EQ(10, runState.lastUsedFormat);
  }
  Bytes partBlock = record(1, 100);
  writeHost(partBlock);
  prefsRead(true);
  EXPECT_EQ(10, runState.lastUsedFormat);
}

// Offset 11 is the format and 12 the card. The round trip accepts 21 and 17, so the highest valid
// values lie between those and 22 and 19.
TEST_F(PrefsFile, FormatAndCardOutsideTheTablesFallBack) {
  Bytes bytes = record(0, 0);
  bytes[11] = 23;
  bytes[12] = 20;
  writeHost(bytes);
  prefsRead(true);
  EXPECT_EQ(10, runState.lastUsedFormat);
  EXPECT_EQ(0, videoChoice.vgaCard);
}

// The file holds format 4, card 2 and printerChosen 1, and none of them reaches the program state
// here. The printer module number does, along with the block.
TEST_F(PrefsFile, ReadingWithoutApplyOnlyInstallsThePrinterBlock) {
  Bytes bytes = record(1, kPrinterBlockBytes);
  bytes[66] = 2;  // printer module number
  for (int i = 0; i < kPrinterBlockBytes; ++i) bytes[68 + i] = uint8_t(i);
  writeHost(bytes);
  prefsRead(false);
  EXPECT_EQ(10, runState.lastUsedFormat);
  EXPECT_EQ(0, videoChoice.vgaCard);
  EXPECT_EQ(0, prefs.printerChosen);
  EXPECT_EQ(2, prefs.printerModuleNumber);
  ASSERT_TRUE(printerSettings.loaded);
  for (int i = 0; i < kPrinterBlockBytes; ++i) ASSERT_EQ(uint8_t(i), printerSettings.data[i]);
}

// Applying the file sets printerChosen but loads no block, so prefsWrite has to read the block out
// of the old file before replacing it. Opening the file for writing first would lose the block.
TEST_F(PrefsFile, WritingFetchesThePrinterBlockFromTheOldFile) {
  Bytes bytes = record(1, kPrinterBlockBytes);
  for (int i = 0; i < kPrinterBlockBytes; ++i) bytes[68 + i] = uint8_t(255 - i);
  writeHost(bytes);
  prefsRead(true);
  ASSERT_EQ(1, prefs.printerChosen);
  ASSERT_FALSE(printerSettings.loaded);
  prefsWrite();
  const Bytes b = readHost();
  ASSERT_EQ(size_t(kPrefsFileBytes), b.size());
  EXPECT_EQ(1, b[20]);
  for (int i = 0; i < kPrinterBlockBytes; ++i) ASSERT_EQ(uint8_t(255 - i), b[68 + i]) << i;
}

// With no block in memory and no file to fetch one from, the writer clears the flag at offset 20
// and fills the block with zeros, which keeps the file at its full length.
TEST_F(PrefsFile, PrinterChosenWithoutAnyBlockIsCleared) {
  prefs.printerChosen = 1;  // but no file holds a block
  prefsWrite();
  const Bytes b = readHost();
  ASSERT_EQ(size_t(kPrefsFileBytes), b.size());
  EXPECT_EQ(0, b[20]);
  EXPECT_EQ(Bytes(kPrinterBlockBytes, 0), Bytes(b.begin() + 68, b.end()));
}

TEST_F(PrefsFile, NoPrinterWritesAZeroBlock) {
  printerSettings.loaded = true;
  printerSettings.data[0] = 9;  // not chosen, so not written
  prefsWrite();
  const Bytes b = readHost();
  ASSERT_EQ(size_t(kPrefsFileBytes), b.size());
  EXPECT_EQ(Bytes(kPrinterBlockBytes, 0), Bytes(b.begin() + 68, b.end()));
}

// The name field runs from offset 40 to 65, 26 bytes, and the last is kept for the NUL: Y, the
// 25th letter, lands at 64 and Z is dropped.
TEST_F(PrefsFile, PrinterNameIsCutAt25) {
  Preferences p = prefsDefaults();
  prefsSetPrinterName(p, "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234");
  uint8_t bytes[kPrefsRecordBytes];
  prefsEncode(p, bytes);
  EXPECT_EQ("ABCDEFGHIJKLMNOPQRSTUVWXY", std::string(reinterpret_cast<const char*>(bytes + 40)));
  EXPECT_EQ(0, bytes[65]);
}

TEST_F(PrefsFile, ANameWithoutItsNulIsCutOnReading) {
  uint8_t bytes[kPrefsRecordBytes];
  prefsEncode(prefsDefaults(), bytes);
  std::memset(bytes + 40, 'x', kPrinterNameBytes);
  EXPECT_EQ(std::string(25, 'x'), prefsDecode(bytes).printerModuleName);
}

// A save that cannot reach its drive still clears the dirty flag and leaves no critical error
// behind. The read then gives format 10, not the 4 in memory.
TEST_F(PrefsFile, AnUnusableHomeIsSilent) {
  std::strcpy(runState.homeDirectory, "q:\\");  // no such drive
  runState.lastUsedFormat = 4;
  runState.preferencesDirty = true;
  prefsWrite();
  EXPECT_FALSE(runState.preferencesDirty);
  EXPECT_EQ(0, lastCriticalError());
  prefsRead(true);
  EXPECT_EQ(10, runState.lastUsedFormat);
}

TEST_F(PrefsFile, FileInASubdirectoryHome) {
  fs::create_directories(dir_ / "paint");
  std::strcpy(runState.homeDirectory, "c:\\paint\\");
  runState.lastUsedFormat = 6;
  prefsWrite();
  runState.lastUsedFormat = 10;
  prefsRead(true);
  EXPECT_EQ(6, runState.lastUsedFormat);
  EXPECT_FALSE(fileExists());  // not in the root
}

}  // namespace
