#include "shell/preferences.h"

#include <cstring>

#include "platform/dos.h"
#include "shell/adapter_detect.h"
#include "shell/printer_prefs.h"
#include "shell/run_state.h"
#include "display/screen_formats.h"

Preferences prefs = prefsDefaults();

namespace {

struct FieldWriter {
  uint8_t* bytes;
  void i16(int at, int16_t v) const {
    bytes[at] = uint8_t(v);
    bytes[at + 1] = uint8_t(uint16_t(v) >> 8);
  }
  void i32(int at, int32_t v) const {
    i16(at, int16_t(v));
    i16(at + 2, int16_t(uint32_t(v) >> 16));
  }
  void u8(int at, uint8_t v) const { bytes[at] = v; }
  void raw(int at, const void* from, int n) const { std::memcpy(bytes + at, from, size_t(n)); }
};

struct FieldReader {
  const uint8_t* bytes;
  void i16(int at, int16_t& v) const { v = int16_t(bytes[at] | bytes[at + 1] << 8); }
  void i32(int at, int32_t& v) const {
    int16_t low = 0;
    int16_t high = 0;
    i16(at, low);
    i16(at + 2, high);
    v = int32_t(uint32_t(uint16_t(low)) | uint32_t(uint16_t(high)) << 16);
  }
  void u8(int at, uint8_t& v) const { v = bytes[at]; }
  void raw(int at, void* to, int n) const { std::memcpy(to, bytes + at, size_t(n)); }
};

// The one list of where each field lies in the file, for both directions.
template <class Io, class P>
void transferFields(const Io& io, P& p) {
  io.i16(0, p.version);
  io.i16(2, p.sparePageFlag);
  io.i16(4, p.sparePageDrive);
  io.u8(6, p.fastFeedback);
  io.u8(7, p.antiAlias);
  io.u8(8, p.colorize);
  io.u8(9, p.reserved9);
  io.u8(10, p.squareAspect);
  io.u8(11, p.lastFormat);
  io.u8(12, p.vgaCard);
  io.u8(13, p.oldFileFormat);
  io.u8(14, p.reserved14);
  io.u8(15, p.videoPatterns);
  io.u8(16, p.halftones);
  io.u8(17, p.backupPicture);
  io.u8(18, p.reserved18);
  io.u8(19, p.measuringUnit);
  io.u8(20, p.printerChosen);
  io.raw(21, p.printOptions, 3);
  io.i16(24, p.printerSelection);
  io.i16(26, p.paperSize);
  io.i16(28, p.printOption);
  io.i32(30, p.paperWidth);
  io.i32(34, p.paperHeight);
  io.i16(38, p.printerModuleIndex);
  io.raw(40, p.printerModuleName, kPrinterNameBytes);
  io.i16(66, p.printerModuleNumber);
}

// A DOS call counts as done only when it succeeded and no critical error was recorded;
// the error code is read (and cleared) either way.
bool dosDone(bool succeeded) { return lastCriticalError() == 0 && succeeded; }

void prefsPath(char* out, size_t size) {
  std::strncpy(out, runState.homeDirectory, size - 1);
  out[size - 1] = 0;
  std::strncat(out, kPrefsFileName, size - 1 - std::strlen(out));
}

// An open or create that reported a critical error counts as failed; a handle it still
// gave is closed so none leaks.
bool opened(int handle) {
  if (dosDone(handle >= 0)) return true;
  if (handle >= 0) dosDone(dosClose(handle) == 0);
  return false;
}

bool readExactly(int handle, void* buffer, int count) {
  return dosDone(dosRead(handle, buffer, uint16_t(count)) == count);
}

// The file's record and, when it says a printer was chosen, the printer block. False for
// a missing, short or foreign file.
bool readPrefsFile(const char* path, Preferences& record, uint8_t* block) {
  const int handle = dosOpen(path, DOS_READ);
  if (!opened(handle)) return false;
  uint8_t bytes[kPrefsRecordBytes];
  bool complete = readExactly(handle, bytes, kPrefsRecordBytes);
  if (complete) {
    record = prefsDecode(bytes);
    if (record.printerChosen) complete = readExactly(handle, block, kPrinterBlockBytes);
  }
  dosDone(dosClose(handle) == 0);
  return complete && record.version == kPrefsVersion;
}

void applyRecord(const Preferences& file) {
  const Preferences kept = prefs;
  prefs = file;
  prefs.sparePageFlag = kept.sparePageFlag;
  prefs.antiAlias = kept.antiAlias;
  prefs.colorize = kept.colorize;
  prefs.reserved14 = 0;
  // The format and card index tables: a value no table holds falls back to the default.
  runState.lastUsedFormat = file.lastFormat < kFormatCount ? file.lastFormat : kFormatDefault;
  videoChoice.vgaCard = file.vgaCard < kCardCount ? file.vgaCard : kCardVesa;
  printerPrefsApply(prefs);
}

bool writeExactly(int handle, const void* buffer, int count) {
  return dosDone(dosWrite(handle, buffer, uint16_t(count)) == count);
}

// Writing needs the printer block that prefsRead(apply) left on disk.
void fetchPrinterBlock(const char* path) {
  Preferences onDisk{};
  if (readPrefsFile(path, onDisk, printerSettings.data) && onDisk.printerChosen) {
    printerSettings.loaded = true;
    return;
  }
  prefs.printerChosen = 0;
}

// Gives up silently when the file cannot be created; a half-written file would only be
// ignored at the next start, so it is removed.
void writePrefsFile(const char* path) {
  const int handle = dosCreate(path);
  if (!opened(handle)) return;
  uint8_t bytes[kPrefsRecordBytes];
  prefsEncode(prefs, bytes);
  static constexpr uint8_t kNoBlock[kPrinterBlockBytes] = {};
  const uint8_t* block = prefs.printerChosen ? printerSettings.data : kNoBlock;
  bool written = writeExactly(handle, bytes, kPrefsRecordBytes);
  written = written && writeExactly(handle, block, kPrinterBlockBytes);
  written = dosDone(dosClose(handle) == 0) && written;
  if (!written) dosDone(dosDelete(path) == 0);
}

}  // namespace

Preferences prefsDefaults() {
  Preferences p{};
  p.version = kPrefsVersion;
  p.sparePageFlag = 1;
  p.sparePageDrive = kSpareStartupDrive;
  p.lastFormat = kFormatDefault;
  p.vgaCard = kCardVesa;
  p.backupPicture = 1;
  p.reserved18 = 1;
  p.paperWidth = 0x88000;   // 8.5 inches
  p.paperHeight = 0xB0000;  // 11 inches
  return p;
}

void prefsSetPrinterName(Preferences& p, const char* name) {
  std::memset(p.printerModuleName, 0, sizeof p.printerModuleName);
  std::strncpy(p.printerModuleName, name, kPrinterNameBytes - 1);
}

void prefsEncode(const Preferences& p, uint8_t* out) {
  transferFields(FieldWriter{out}, p);
  out[40 + kPrinterNameBytes - 1] = 0;
}

Preferences prefsDecode(const uint8_t* in) {
  Preferences p{};
  transferFields(FieldReader{in}, p);
  p.printerModuleName[kPrinterNameBytes - 1] = 0;
  return p;
}

void prefsRead(bool apply) {
  char path[kDirectoryBytes + sizeof kPrefsFileName];
  prefsPath(path, sizeof path);
  Preferences file{};
  uint8_t block[kPrinterBlockBytes];
  if (!readPrefsFile(path, file, block)) {
    if (apply) applyRecord(prefsDefaults());
    return;
  }
  prefs.printerModuleNumber = file.printerModuleNumber;
  if (apply) {
    applyRecord(file);
    return;
  }
  if (!file.printerChosen) return;
  std::memcpy(printerSettings.data, block, sizeof block);
  printerSettings.loaded = true;
}

void prefsWrite() {
  runState.preferencesDirty = false;
  char path[kDirectoryBytes + sizeof kPrefsFileName];
  prefsPath(path, sizeof path);
  prefs.version = kPrefsVersion;
  prefs.lastFormat = uint8_t(runState.lastUsedFormat);
  prefs.vgaCard = uint8_t(videoChoice.vgaCard);
  if (prefs.printerChosen && !printerSettings.loaded) fetchPrinterBlock(path);
  writePrefsFile(path);
  printerSettings = PrinterSettingsBlock{};
}
