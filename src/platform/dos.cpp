// DOS calls as the program makes them: registers in, INT 21h, registers out. Names and
// host buffers pass through the near heap, where DOS can read them at DS:DX.
#include "platform/dos.h"

#include <cstdlib>
#include <cstring>

#include "platform/near_heap.h"

namespace {

constexpr size_t kLongestName = 127;  // DOS reads at most 128 bytes of a name
constexpr uint16_t kErrPathNotFound = 3;
constexpr uint16_t kErrInvalidFunction = 1;
constexpr uint16_t kChunk = 4096;     // host buffers cross the near heap in pieces
constexpr uint16_t kLeastChunk = 16;
constexpr size_t kDirectoryBytes = 64;
constexpr uint16_t kBadDrive = 0xFFFF;

uint16_t g_criticalError = 0;  // written by the critical-error handler

void copyToFar(FarPtr to, const void* from, size_t count) {
  const auto* bytes = static_cast<const uint8_t*>(from);
  for (size_t i = 0; i < count; ++i) pokeByte(to.seg, uint16_t(to.off + i), bytes[i]);
}

void copyFromFar(void* to, FarPtr from, size_t count) {
  auto* bytes = static_cast<uint8_t*>(to);
  for (size_t i = 0; i < count; ++i) bytes[i] = peekByte(from.seg, uint16_t(from.off + i));
}

// A copy of a NUL-terminated text in the near heap; {0, 0} if it is too long or no room.
FarPtr nearString(const char* text) {
  const size_t length = strnlen(text, kLongestName + 1);
  if (length > kLongestName) return {};
  const FarPtr p = nearAlloc(uint16_t(length + 1));
  if (p.seg != 0) copyToFar(p, text, length + 1);
  return p;
}

// A transfer buffer of up to kChunk bytes; smaller when the heap is short, so that even
// then a fatal message gets printed. `size` is 0 when there is none.
FarPtr transferBuffer(uint16_t& size) {
  for (size = kChunk; size >= kLeastChunk; size = uint16_t(size / 2)) {
    const FarPtr p = nearAlloc(size);
    if (p.seg != 0) return p;
  }
  size = 0;
  return {};
}

void dos(Regs& regs) { softwareInterrupt(0x21, regs); }

// DOS with a name in DS:DX. A name that cannot be passed fails as "path not found".
void callWithName(Regs& regs, const char* name) {
  const FarPtr p = nearString(name);
  if (p.seg == 0) {
    regs.setCarry(true);
    regs.ax = kErrPathNotFound;
    return;
  }
  regs.ds = p.seg;
  regs.dx = p.off;
  dos(regs);
  nearFree(p);
}

Regs call(uint8_t ah, uint8_t al = 0) {
  Regs regs;
  regs.ax = uint16_t(ah << 8 | al);
  return regs;
}

int errorOf(const Regs& regs) { return regs.carry() ? regs.ax : 0; }

int nameCall(uint8_t ah, const char* name, uint8_t al = 0) {
  Regs regs = call(ah, al);
  callWithName(regs, name);
  return errorOf(regs);
}

int handleOrFail(const Regs& regs) { return regs.carry() ? -1 : regs.ax; }

int32_t transferFar(uint8_t ah, int handle, FarPtr buffer, uint16_t count) {
  Regs regs = call(ah);
  regs.bx = uint16_t(handle);
  regs.cx = count;
  regs.ds = buffer.seg;
  regs.dx = buffer.off;
  dos(regs);
  return regs.carry() ? -1 : regs.ax;
}

}  // namespace

uint8_t dosGetDrive() {
  Regs regs = call(0x19);
  dos(regs);
  return regs.al();
}

uint8_t dosSetDrive(uint8_t drive) {
  Regs regs = call(0x0E);
  regs.setDl(drive);
  dos(regs);
  return regs.al();
}

int dosGetCurrentDirectory(uint8_t drive, char* buffer64) {
  const FarPtr p = nearAlloc(kDirectoryBytes);
  if (p.seg == 0) return kErrPathNotFound;
  Regs regs = call(0x47);
  regs.setDl(drive);
  regs.ds = p.seg;
  regs.si = p.off;
  dos(regs);
  if (!regs.carry()) {
    copyFromFar(buffer64, p, kDirectoryBytes);
    buffer64[kDirectoryBytes - 1] = '\0';
  }
  nearFree(p);
  return errorOf(regs);
}

int dosChangeDirectory(const char* path) { return nameCall(0x3B, path); }
int dosMakeDirectory(const char* path) { return nameCall(0x39, path); }
int dosRemoveDirectory(const char* path) { return nameCall(0x3A, path); }

int dosOpen(const char* name, int mode) {
  Regs regs = call(0x3D, uint8_t(mode));
  callWithName(regs, name);
  return handleOrFail(regs);
}

int dosCreate(const char* name) {
  Regs regs = call(0x3C);
  regs.cx = 0;
  callWithName(regs, name);
  return handleOrFail(regs);
}

int32_t dosReadFar(int handle, FarPtr buffer, uint16_t count) {
  return transferFar(0x3F, handle, buffer, count);
}

int32_t dosWriteFar(int handle, FarPtr buffer, uint16_t count) {
  return transferFar(0x40, handle, buffer, count);
}

int32_t dosRead(int handle, void* buffer, uint16_t count) {
  uint16_t chunk;
  const FarPtr p = transferBuffer(chunk);
  if (chunk == 0) return -1;
  auto* out = static_cast<uint8_t*>(buffer);
  int32_t total = 0;
  while (total < count) {
    const auto piece = uint16_t(count - total < chunk ? count - total : chunk);
    const int32_t got = dosReadFar(handle, p, piece);
    if (got < 0) {
      total = -1;
      break;
    }
    copyFromFar(out + total, p, size_t(got));
    total += got;
    if (got < piece) break;  // end of file
  }
  nearFree(p);
  return total;
}

int32_t dosWrite(int handle, const void* buffer, uint16_t count) {
  uint16_t chunk;
  const FarPtr p = transferBuffer(chunk);
  if (chunk == 0) return -1;
  if (count == 0) {
    const int32_t result = dosWriteFar(handle, p, 0);  // sets the end of the file here
    nearFree(p);
    return result;
  }
  const auto* in = static_cast<const uint8_t*>(buffer);
  int32_t total = 0;
  while (total < count) {
    const auto piece = uint16_t(count - total < chunk ? count - total : chunk);
    copyToFar(p, in + total, piece);
    const int32_t put = dosWriteFar(handle, p, piece);
    if (put < 0) {
      total = -1;
      break;
    }
    total += put;
    if (put < piece) break;  // disk full
  }
  nearFree(p);
  return total;
}

int dosClose(int handle) {
  Regs regs = call(0x3E);
  regs.bx = uint16_t(handle);
  dos(regs);
  return errorOf(regs);
}

int dosDelete(const char* name) { return nameCall(0x41, name); }

int32_t dosSeek(int handle, int32_t offset, int whence) {
  Regs regs = call(0x42, uint8_t(whence));
  regs.bx = uint16_t(handle);
  regs.cx = uint16_t(uint32_t(offset) >> 16);
  regs.dx = uint16_t(offset);
  dos(regs);
  if (regs.carry()) return -1;
  return int32_t(uint32_t(regs.dx) << 16 | regs.ax);
}

int dosGetAttributes(const char* name) {
  Regs regs = call(0x43, 0);
  callWithName(regs, name);
  return regs.carry() ? -1 : regs.cx;
}

int dosSetAttributes(const char* name, uint16_t attributes) {
  Regs regs = call(0x43, 1);
  regs.cx = attributes;
  callWithName(regs, name);
  return errorOf(regs);
}

int dosRename(const char* from, const char* to) {
  const FarPtr target = nearString(to);
  if (target.seg == 0) return kErrPathNotFound;
  Regs regs = call(0x56);
  regs.es = target.seg;
  regs.di = target.off;
  callWithName(regs, from);
  nearFree(target);
  return errorOf(regs);
}

int dosFind(int function, const char* pattern, uint16_t attributes) {
  Regs regs = call(uint8_t(function));
  if (function == 0x4F) {
    dos(regs);
    return errorOf(regs);
  }
  if (function != 0x4E) return kErrInvalidFunction;
  regs.cx = attributes;
  callWithName(regs, pattern);
  return errorOf(regs);
}

void dosSetTransferArea(FarPtr area) {
  Regs regs = call(0x1A);
  regs.ds = area.seg;
  regs.dx = area.off;
  dos(regs);
}

FarPtr dosGetTransferArea() {
  Regs regs = call(0x2F);
  dos(regs);
  return FarPtr{regs.es, regs.bx};
}

uint8_t* dosTransferArea() { return farPointer(dosGetTransferArea()); }

uint32_t dosFreeDiskSpace(uint8_t drive) {
  Regs regs = call(0x36);
  regs.setDl(drive);
  dos(regs);
  if (regs.ax == kBadDrive) return 0;
  return uint32_t(regs.ax) * regs.bx * regs.cx;
}

void releaseTimeSlice() {
  Regs regs;
  regs.ax = 0x1680;
  softwareInterrupt(0x2F, regs);
}

bool dosFileOpens(const char* name) {
  const int handle = dosOpen(name, DOS_READ);
  const bool failed = lastCriticalError() != 0 || handle < 0;
  if (handle >= 0) dosClose(handle);
  lastCriticalError();
  return !failed;
}

namespace {

// Without a byte of near heap for a transfer buffer the text goes out a character at a
// time, so that a fatal message about memory still reaches the screen.
void printCharacters(const char* text, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    Regs regs = call(0x02);
    regs.dx = uint8_t(text[i]);
    dos(regs);
  }
}

}  // namespace

void dosPrint(char* text) {
  const size_t length = std::strlen(text);
  text[length] = '$';
  // DOS stops at the first "$"; the pieces must too.
  const size_t shown = size_t(std::strchr(text, '$') - text);
  uint16_t chunk;
  const FarPtr p = transferBuffer(chunk);
  if (chunk == 0) printCharacters(text, shown);
  for (size_t done = 0; chunk != 0 && done < shown;) {
    const size_t piece = shown - done < chunk - 1u ? shown - done : chunk - 1u;
    copyToFar(p, text + done, piece);
    pokeByte(p.seg, uint16_t(p.off + piece), '$');
    Regs regs = call(0x09);
    regs.ds = p.seg;
    regs.dx = p.off;
    dos(regs);
    done += piece;
  }
  nearFree(p);
  text[length] = '\0';
}

void dosExit(int status) {
  Regs regs = call(0x4C, uint8_t(status));
  dos(regs);
  std::abort();  // DOS does not come back from 4Ch
}

FarPtr dosGetVector(uint8_t vector) {
  Regs regs = call(0x35, vector);
  dos(regs);
  return FarPtr{regs.es, regs.bx};
}

void dosSetVector(uint8_t vector, FarPtr routine) {
  Regs regs = call(0x25, vector);
  regs.ds = routine.seg;
  regs.dx = routine.off;
  dos(regs);
}

void criticalErrorHandlerInstall() {
  g_criticalError = 0;
  dosSetVector(0x24, makeFarRoutine([](Regs& regs) {
    g_criticalError = uint16_t((regs.di & 0xFF) + 1);
    regs.setAl(0);  // ignore: the call fails and the program looks at the code
  }));
}

uint16_t lastCriticalError() {
  const uint16_t code = g_criticalError;
  g_criticalError = 0;
  return code;
}
