/*
 * Runs a printer module as code held in its own DOS block: each call fills registers and far-calls
 * a fixed offset in that block. loadModule reads the file if a different module is needed, then
 * hands over the driver record and keeps the capabilities address that moduleCaps later decodes.
 * printerModule holds all state between calls, so loadModule must succeed before the printing
 * calls, moduleWorkArea or moduleCaps.
 */
#include "print/printer_module.h"

#include <cstdio>

#include "platform/dos.h"
#include "platform/fatal_exit.h"
#include "platform/near_heap.h"
#include "print/print_settings.h"
#include "print/printer_port.h"

LoadedModule printerModule;

namespace {

enum : uint16_t {
  kEntrySetup = 4,
  kEntryStartPass = 7,
  kEntryResetPass = 10,
  kEntryWorkSize = 13,
  kEntryWorkArea = 16,
  kEntryBand = 19,
  kEntryEject = 22,
  kEntrySkip = 25,
};
constexpr int kPathBytes = 160;
constexpr int kCapsBytes = 21;

void callModule(uint16_t entry, Regs& r) { farCall(FarPtr{printerModule.segment, entry}, r); }

void callModule(uint16_t entry) {
  Regs r;
  callModule(entry, r);
}

// The argument is evaluated first, so the DOS call has already run when lastCriticalError is read.
// A critical error counts as failure even if the call's own result looks good.
bool dosDone(bool succeeded) { return lastCriticalError() == 0 && succeeded; }

// The whole file in a DOS block of its size; 0 when it cannot be read.
uint16_t readModuleFile(const char* path) {
  const int handle = dosOpen(path, DOS_READ);
  if (!dosDone(handle >= 0)) return 0;
  const int32_t size = dosSeek(handle, 0, DOS_SEEK_END);
  // At most 65535 bytes, so the length fits the 16-bit read count and each byte can be reached by
  // an offset in one segment.
  bool ok = dosDone(size > 0 && size < 0x10000) && dosDone(dosSeek(handle, 0, DOS_SEEK_SET) == 0);
  const uint16_t segment = ok ? dosAlloc(uint32_t(size)) : 0;
  ok = ok && segment != 0 && dosDone(dosReadFar(handle, FarPtr{segment, 0}, uint16_t(size)) == size);
  dosDone(dosClose(handle) == 0);
  if (ok) return segment;
  dosFree(segment);
  return 0;
}

bool setUp(const uint8_t* record, uint16_t length) {
  const FarPtr routine = printerByteRoutine();
  // Words 0 and 2 of the block receive the byte routine's address, offset first, just below the
  // first entry at 4. This must precede the setup call.
  pokeWord(printerModule.segment, 0, routine.off);
  pokeWord(printerModule.segment, 2, routine.seg);
  // The record goes into the data segment only for the setup call and is freed straight
  // afterwards.
  const FarPtr copy = nearAlloc(length);
  if (copy.seg == 0) return false;
  for (uint16_t i = 0; i < length; ++i) pokeByte(copy.seg, uint16_t(copy.off + i), record[i]);
  Regs r;
  r.ds = copy.seg;
  r.bx = copy.off;
  r.cx = length;
  callModule(kEntrySetup, r);
  nearFree(copy);
  printerModule.capabilities = FarPtr{r.dx, r.ax};
  return true;
}

void freeWorkArea() {
  dosFree(printerModule.workArea);
  printerModule.workArea = 0;
}

}  // namespace

bool loadModule(const uint8_t* record, uint16_t length) {
  // A record shorter than 31 bytes has no byte 30 and selects module 0.
  const int number = length > kModuleNumberAt ? record[kModuleNumberAt] : 0;
  if (number > kHighestModule) fatalExit(kFatalModuleNumber);
  if (printerModule.segment == 0 || printerModule.number != number) {
    // The old block goes before the new file is read, so the two never need memory together.
    releaseModule();
    char name[16];
    std::snprintf(name, sizeof name, "PRINTER%d.BIN", number);
    char path[kPathBytes];
    const uint16_t segment = programFilePath(name, path, sizeof path) ? readModuleFile(path) : 0;
    if (segment == 0) fatalExitPrintModule(name);
    printerModule.segment = segment;
    printerModule.number = number;
  }
  return setUp(record, length);
}

bool moduleWorkArea() {
  freeWorkArea();
  Regs r;
  callModule(kEntryWorkSize, r);
  const uint16_t bytes = r.ax;
  // Size 0 still takes a one-byte block, so a nonzero workArea marks success, but the module is
  // not given that block.
  printerModule.workArea = dosAlloc(bytes ? bytes : 1);
  if (printerModule.workArea == 0) return false;
  if (bytes == 0) return true;
  Regs give;
  give.es = printerModule.workArea;
  give.bx = 0;
  callModule(kEntryWorkArea, give);
  return true;
}

void releaseModule() {
  freeWorkArea();
  dosFree(printerModule.segment);
  // The reset also clears segment, which makes the next loadModule read the file again.
  printerModule = LoadedModule{};
}

PrinterCaps moduleCaps() {
  const FarPtr c = printerModule.capabilities;
  uint8_t b[kCapsBytes];
  for (int i = 0; i < kCapsBytes; ++i) b[i] = peekByte(c.seg, uint16_t(c.off + i));
  PrinterCaps caps{};
  // Words are stored low byte first: bytes 0x2C, 0x01 give 300.
  caps.horizontalDpi = uint16_t(b[0] | b[1] << 8);
  caps.verticalDpi = uint16_t(b[2] | b[3] << 8);
  caps.widthEighths = b[7];
  caps.colour = b[14] != 0;
  caps.topMargin = b[16];
  caps.leftMargin = b[17];
  caps.pins = b[20];
  return caps;
}

void moduleResetPass() { callModule(kEntryResetPass); }
void moduleStartPass() { callModule(kEntryStartPass); }
void moduleEject() { callModule(kEntryEject); }

void moduleSkip(int rows) {
  Regs r;
  r.ax = uint16_t(rows);
  callModule(kEntrySkip, r);
}

void moduleBand(FarPtr planeTable, int rows, int pins, int bytesPerRow, int leftSkip) {
  Regs r;
  r.ds = planeTable.seg;
  r.si = planeTable.off;
  r.ax = uint16_t(rows);
  r.bx = uint16_t(pins);
  r.cx = uint16_t(bytesPerRow);
  r.dx = uint16_t(leftSkip);
  callModule(kEntryBand, r);
}
