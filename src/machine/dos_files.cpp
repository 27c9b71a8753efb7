// File handles: create, open, close, read, write and seek (3Ch-42h) on host files.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "machine/dos.h"
#include "machine/dos_names.h"
#include "machine/machine.h"

namespace machine {

namespace {

constexpr uint8_t kRead = 0;
constexpr uint8_t kWrite = 1;
constexpr uint8_t kReadWrite = 2;
constexpr uint16_t kErrInvalidFunction = 1;
// Entry paths already have links resolved, so with O_NOFOLLOW a link that has since taken the
// file's place makes open fail instead of being followed.
constexpr int kOpenFlags = O_CLOEXEC | O_NOFOLLOW | O_NOCTTY;

int hostAccess(uint8_t access) {
  if (access == kWrite) return O_WRONLY;
  return access == kReadWrite ? O_RDWR : O_RDONLY;
}

int64_t fileSize(int fd) {
  struct stat st {};
  return fstat(fd, &st) == 0 ? int64_t(st.st_size) : 0;
}

// An entry that can't be described counts as not read-only; the open that follows then reports the
// host's error.
bool readOnly(const HostEntry& entry) {
  EntryInfo info;
  return describe(entry, info) && (info.attributes & kAttrReadOnly);
}

// What may be opened or created over: only a plain file DOS may write.
uint16_t checkExisting(const HostEntry& entry, bool writing) {
  if (entry.kind != EntryKind::File) return kErrAccessDenied;
  if (writing && readOnly(entry)) return kErrAccessDenied;
  return 0;
}

}  // namespace

// Gives nullptr for a number out of range or a free slot. Console handles are returned too, so
// callers must check the kind before using fd.
Dos::Handle* Dos::handle(uint16_t number) {
  if (number >= kHandles || handles_[number].kind == HandleKind::Free) return nullptr;
  return &handles_[number];
}

// With a negative fd this only probes for a free slot and fills nothing. Callers probe before
// opening, then call again with the descriptor and get the same lowest free slot.
int Dos::newHandle(int fd, uint8_t access, uint8_t drive) {
  for (size_t i = 0; i < kHandles; ++i) {
    if (handles_[i].kind != HandleKind::Free) continue;
    if (fd >= 0) handles_[i] = {HandleKind::File, fd, access, drive};
    return int(i);
  }
  return -1;
}

void Dos::createFile(Regs& r) {
  Target t;
  if (const uint16_t error = resolve(r.ds, r.dx, PathUse::New, true, t)) return dosFail(r, error);
  if (t.path.name.empty()) return dosFail(r, kErrAccessDenied);
  if (t.entry) {
    if (const uint16_t error = checkExisting(*t.entry, true)) return dosFail(r, error);
  }
  // Checked before the open, because O_TRUNC would already have emptied an existing file by the
  // time a full table was noticed.
  if (newHandle(-1, kReadWrite, 0) < 0) return dosFail(r, kErrTooManyFiles);
  if (const uint16_t error = writeProtect(t.path.drive, t.hostDir)) return dosFail(r, error);
  const std::string path =
      t.entry ? t.entry->path : t.hostDir + "/" + dosname::hostNameFor(t.path.name);
  // O_EXCL makes the open fail if the name has appeared on the host since resolve, rather than
  // taking over that file.
  const int flags = O_RDWR | kOpenFlags | (t.entry ? O_TRUNC : O_CREAT | O_EXCL);
  struct stat before {};
  // The old length has to be read before O_TRUNC drops it. Recreating a 3000-byte file gives 3000
  // bytes back to the drive, but only once the open has succeeded.
  const int64_t truncated = t.entry && stat(path.c_str(), &before) == 0 ? int64_t(before.st_size) : 0;
  const int fd = open(path.c_str(), flags, 0666);
  if (fd < 0) return dosFail(r, hostError(errno));
  space_.grew(t.path.drive, -truncated);
  struct stat st {};
  // Read-only is applied after the open, so this handle can still write the new file while later
  // opens for writing are refused. An existing file keeps its mode.
  if (!t.entry && (r.cx & kAttrReadOnly) && fstat(fd, &st) == 0) {
    fchmod(fd, st.st_mode & ~mode_t(0222));
  }
  r.ax = uint16_t(newHandle(fd, kReadWrite, t.path.drive));
  dosOk(r);
}

void Dos::openFile(Regs& r) {
  // Only the low three bits choose the access; the sharing and inheritance bits above them are
  // dropped. AL = 42h opens for reading and writing, and 3 to 7 are refused.
  const uint8_t access = r.al() & 0x07;
  if (access > kReadWrite) return dosFail(r, kErrBadAccessCode);
  const bool writing = access != kRead;
  Target t;
  if (const uint16_t error = resolve(r.ds, r.dx, PathUse::Existing, writing, t)) {
    return dosFail(r, error);
  }
  if (!t.entry) return dosFail(r, t.path.name.empty() ? kErrAccessDenied : kErrFileNotFound);
  if (const uint16_t error = checkExisting(*t.entry, writing)) return dosFail(r, error);
  if (newHandle(-1, access, 0) < 0) return dosFail(r, kErrTooManyFiles);
  if (writing) {
    if (const uint16_t error = writeProtect(t.path.drive, t.hostDir)) return dosFail(r, error);
  }
  const int fd = open(t.entry->path.c_str(), hostAccess(access) | kOpenFlags);
  if (fd < 0) return dosFail(r, hostError(errno));
  r.ax = uint16_t(newHandle(fd, access, t.path.drive));
  dosOk(r);
}

void Dos::closeFile(Regs& r) {
  Handle* h = handle(r.bx);
  if (!h) return dosFail(r, kErrBadHandle);
  // Only file handles own a host descriptor; for the console just the slot is reset.
  if (h->kind == HandleKind::File) close(h->fd);
  *h = Handle{};
  dosOk(r);
}

void Dos::readFile(Regs& r) {
  Handle* h = handle(r.bx);
  if (!h) return dosFail(r, kErrBadHandle);
  if (h->access == kWrite) return dosFail(r, kErrAccessDenied);
  r.ax = 0;
  if (h->kind != HandleKind::File) return dosOk(r);  // the console has no input here
  std::vector<uint8_t> buffer(r.cx);
  size_t got = 0;
  // Host reads may come up short, so the loop goes on until CX bytes, end of file or an error. An
  // error after some bytes still reports those bytes; at end of file AX is 0 with success.
  while (got < buffer.size()) {
    const ssize_t n = read(h->fd, buffer.data() + got, buffer.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && got == 0) return dosFail(r, kErrAccessDenied);
    if (n <= 0) break;
    got += size_t(n);
  }
  m_.memory().writeBlock(FarAddr{r.ds, r.dx}.linear(), buffer.data(), got);
  r.ax = uint16_t(got);
  dosOk(r);
}

void Dos::writeFile(Regs& r) {
  Handle* h = handle(r.bx);
  if (!h) return dosFail(r, kErrBadHandle);
  if (h->access == kRead) return dosFail(r, kErrAccessDenied);
  std::vector<uint8_t> buffer(r.cx);
  m_.memory().readBlock(FarAddr{r.ds, r.dx}.linear(), buffer.data(), buffer.size());
  // Handles that aren't files report everything as written.
  r.ax = r.cx;
  if (h->kind == HandleKind::Console) consoleWrite(buffer.data(), buffer.size());
  if (h->kind != HandleKind::File) return dosOk(r);
  // Gives -1 on a file that can't seek; the room cap and the accounting are then skipped.
  const off_t here = lseek(h->fd, 0, SEEK_CUR);
  const int64_t size = fileSize(h->fd);
  if (buffer.empty()) {
    // A write of nothing sets the file's end at the current position.
    if (here < 0 || ftruncate(h->fd, here) != 0) return dosFail(r, kErrAccessDenied);
    space_.grew(h->drive, int64_t(here) - size);
    return dosOk(r);
  }
  // A drive with a room cap takes what fits, as a full disk does.
  const size_t fits = here < 0 ? buffer.size() : space_.fitting(h->drive, uint64_t(here), uint64_t(size), buffer.size());
  size_t done = 0;
  while (done < fits) {
    const ssize_t n = write(h->fd, buffer.data() + done, fits - done);
    if (n < 0 && errno == EINTR) continue;
    // A full host disk isn't an error to DOS: the call succeeds with AX = 0. Other errors fail
    // only if nothing was written yet.
    if (n < 0 && done == 0 && errno != ENOSPC) return dosFail(r, kErrAccessDenied);
    if (n <= 0) break;  // disk full: DOS reports the bytes that fitted
    done += size_t(n);
  }
  // Only bytes past the old end use room. Writing 150 at 900 of 1000 charges 50; a write wholly
  // inside the file gives a negative value, raised to 0.
  if (here >= 0) space_.grew(h->drive, std::max<int64_t>(int64_t(here) + int64_t(done) - size, 0));
  r.ax = uint16_t(done);
  dosOk(r);
}

void Dos::seekFile(Regs& r) {
  Handle* h = handle(r.bx);
  if (!h) return dosFail(r, kErrBadHandle);
  const uint8_t method = r.al();
  if (method > 2) return dosFail(r, kErrInvalidFunction);
  const uint32_t raw = uint32_t(r.cx) << 16 | r.dx;
  // From the start the distance is unsigned; from here or the end it is signed.
  const off_t distance = method == 0 ? off_t(raw) : off_t(int32_t(raw));
  off_t position = 0;
  // A console handle has no position and reports 0.
  if (h->kind == HandleKind::File) {
    static constexpr int kWhence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    position = lseek(h->fd, distance, kWhence[method]);
    if (position < 0) return dosFail(r, hostError(errno));
    if (position > off_t(0xFFFFFFFF)) return dosFail(r, kErrAccessDenied);
  }
  // The new position goes back in DX:AX: 12345h gives DX = 1 and AX = 2345h.
  r.ax = uint16_t(position);
  r.dx = uint16_t(uint64_t(position) >> 16);
  dosOk(r);
}

}  // namespace machine
