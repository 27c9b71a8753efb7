/*
 * Reads the printer list and single driver records from two files in the program directory. A
 * failed open or read answers false, while a list with too many printers or an unfinished name is
 * fatal. The names stay in a near heap block until printerListRelease gives it back.
 */
#include "print/printer_files.h"

#include <cstring>

#include "platform/dos.h"
#include "platform/fatal_exit.h"
#include "platform/near_heap.h"

namespace {

constexpr char kListFile[] = "PRLIST.PSF";
constexpr char kDriverFile[] = "PRDRIVER.PSF";
constexpr int kDriverEntries = 64;
constexpr int kDriverTableBytes = kDriverEntries * 4;
constexpr int kPathBytes = 160;

// The DOS call in the argument is evaluated before this body runs, so the critical error is looked
// up after the call, even when the call itself reported success.
bool dosDone(bool succeeded) { return lastCriticalError() == 0 && succeeded; }

int openProgramFile(const char* name) {
  char path[kPathBytes];
  if (!programFilePath(name, path, sizeof path)) return -1;
  const int handle = dosOpen(path, DOS_READ);
  if (dosDone(handle >= 0)) return handle;
  // A critical error can be noted although a handle was given; it is closed here because the
  // caller only sees -1.
  if (handle >= 0) dosDone(dosClose(handle) == 0);
  return -1;
}

void closeFile(int handle) { dosDone(dosClose(handle) == 0); }

bool readExactly(int handle, void* buffer, int count) {
  return dosDone(dosRead(handle, buffer, uint16_t(count)) == count);
}

// The start of every name in the bytes read; fatal when one has no end among them.
void findNames(PrinterList& list, int bytesRead) {
  int at = 0;
  for (int i = 0; i < list.count; ++i) {
    // Names lie end to end, each closed by a zero: "AB" and "C" start at 0 and 3.
    list.nameOffsets[i] = uint16_t(at);
    while (at < bytesRead && peekByte(list.names.seg, uint16_t(list.names.off + at)) != 0) ++at;
    if (at >= bytesRead) fatalExit(kFatalNameOverrun);
    ++at;
  }
}

void cutNames(const PrinterList& list) {
  for (int i = 0; i < list.count; ++i) {
    const auto start = uint16_t(list.names.off + list.nameOffsets[i]);
    for (int k = 0; k < kPrinterNameChars; ++k) {
      if (peekByte(list.names.seg, uint16_t(start + k)) == 0) break;
      if (k == kPrinterNameChars - 1) pokeByte(list.names.seg, uint16_t(start + k + 1), 0);
    }
  }
}

bool readList(int handle, PrinterList& list) {
  uint8_t count[2];
  if (!readExactly(handle, count, 2)) return false;
  const int n = count[0] | count[1] << 8;
  // The count is checked before that many bytes are read into records.
  if (n > kMostPrinters) fatalExit(kFatalPrinterCount);
  list.count = n;
  if (!readExactly(handle, list.records, n)) return false;
  list.names = nearAlloc(kPrinterNamesBytes);
  if (list.names.seg == 0) fatalExit(kFatalNameBlock);
  const int32_t got = dosReadFar(handle, list.names, kPrinterNamesBytes);
  // A short read is accepted, since kPrinterNamesBytes is only an upper bound; findNames works
  // with the bytes that came.
  if (!dosDone(got >= 0)) return false;
  findNames(list, int(got));
  // Cutting has to follow findNames, which would take the added zeros for name ends. A name of 30
  // characters gets a zero at index 25 and keeps its first 25.
  cutNames(list);
  return true;
}

}  // namespace

bool printerListRead(PrinterList& list) {
  list = PrinterList{};
  const int handle = openProgramFile(kListFile);
  if (handle < 0) return false;
  const bool ok = readList(handle, list);
  closeFile(handle);
  if (!ok) {
    printerListRelease(list);
    return false;
  }
  for (int i = 0; i < list.count; ++i) list.records[i] = uint8_t(driverRecordOfByte(list.records[i]));
  return true;
}

void printerListRelease(PrinterList& list) {
  nearFree(list.names);
  list.names = FarPtr{};
}

// out needs kPrinterNameChars + 1 bytes, and i must be below list.count.
void printerListName(const PrinterList& list, int i, char* out) {
  const auto start = uint16_t(list.names.off + list.nameOffsets[i]);
  int k = 0;
  for (; k < kPrinterNameChars; ++k) {
    out[k] = char(peekByte(list.names.seg, uint16_t(start + k)));
    if (out[k] == 0) return;
  }
  out[k] = 0;
}

bool driverRecordRead(int k, uint8_t* out, uint16_t* length) {
  if (k < 0 || k >= kDriverEntries) return false;
  const int handle = openProgramFile(kDriverFile);
  if (handle < 0) return false;
  uint8_t table[kDriverTableBytes] = {};
  uint8_t size[2] = {};
  bool ok = readExactly(handle, table, kDriverTableBytes);
  // An entry takes four bytes: record 2 starts at byte 8, and bytes 0x10, 0x02 there give offset
  // 528.
  const int32_t offset = table[k * 4] | table[k * 4 + 1] << 8;  // only the low 16 bits count
  ok = ok && dosDone(dosSeek(handle, offset, DOS_SEEK_SET) == offset);
  ok = ok && readExactly(handle, size, 2);
  const int n = size[0] | size[1] << 8;
  // The length is checked before the read, so out needs room for at most kDriverRecordMax bytes.
  // On failure length is left unchanged.
  ok = ok && n >= kDriverRecordLeast && n <= kDriverRecordMax && readExactly(handle, out, n);
  closeFile(handle);
  if (ok) *length = uint16_t(n);
  return ok;
}
