// Drives and directories: select and query the drive (0Eh, 19h), change, query, make and
// remove directories (3Bh, 47h, 39h, 3Ah), free disk space (36h).
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "machine/dos.h"
#include "machine/dos_names.h"
#include "machine/machine.h"

namespace machine {

namespace {

constexpr size_t kLongestDirectory = 63;  // 47h fills 64 bytes with its NUL
constexpr uint64_t kSectorBytes = 512;
constexpr uint64_t kMostClusters = 0xFFFF;
constexpr uint64_t kMostSectorsPerCluster = 64;  // 32 KB clusters, as FAT16 has them
constexpr uint16_t kInvalidDrive = 0xFFFF;

// 0 in DL is the current drive, 1 is A:.
uint8_t driveOf(uint8_t dl, uint8_t current) { return dl == 0 ? current : uint8_t(dl - 1); }

}  // namespace

void Dos::selectDrive(Regs& r) {
  // A letter without a directory can be chosen, like an empty floppy drive.
  if (r.dl() < drives_.count()) drives_.select(r.dl());
  r.setAl(drives_.count());
}

void Dos::currentDrive(Regs& r) { r.setAl(drives_.current()); }

void Dos::changeDirectory(Regs& r) {
  Target t;
  if (const uint16_t error = resolve(r.ds, r.dx, PathUse::Directory, false, t)) {
    return dosFail(r, error);
  }
  std::vector<std::string> dirs = t.path.dirs;
  if (!t.path.name.empty()) {
    if (!t.entry || t.entry->kind == EntryKind::File) return dosFail(r, kErrPathNotFound);
    if (t.entry->kind == EntryKind::Refused) return dosFail(r, kErrAccessDenied);
    dirs.push_back(t.path.name);
  }
  if (joinDosPath(dirs).size() > kLongestDirectory) return dosFail(r, kErrPathNotFound);
  drives_.setDirectory(t.path.drive, std::move(dirs));
  dosOk(r);
}

void Dos::currentDirectory(Regs& r) {
  const uint8_t drive = driveOf(r.dl(), drives_.current());
  if (drive >= drives_.count()) return dosFail(r, kErrInvalidDrive);
  const std::string text = joinDosPath(drives_.directory(drive));
  Memory& mem = m_.memory();
  const uint32_t at = FarAddr{r.ds, r.si}.linear();
  mem.writeBlock(at, text.data(), text.size());
  mem.write8(at + uint32_t(text.size()), 0);
  r.ax = 0x0100;
  dosOk(r);
}

void Dos::makeDirectory(Regs& r) {
  Target t;
  if (const uint16_t error = resolve(r.ds, r.dx, PathUse::New, true, t)) return dosFail(r, error);
  if (t.path.name.empty() || t.entry) return dosFail(r, kErrAccessDenied);
  std::vector<std::string> dirs = t.path.dirs;
  dirs.push_back(t.path.name);
  if (joinDosPath(dirs).size() > kLongestDirectory) return dosFail(r, kErrPathNotFound);
  if (const uint16_t error = writeProtect(t.path.drive, t.hostDir)) return dosFail(r, error);
  const std::string path = t.hostDir + "/" + dosname::hostNameFor(t.path.name);
  if (mkdir(path.c_str(), 0777) != 0) return dosFail(r, hostError(errno));
  dosOk(r);
}

void Dos::removeDirectory(Regs& r) {
  Target t;
  if (const uint16_t error = resolve(r.ds, r.dx, PathUse::Directory, true, t)) {
    return dosFail(r, error);
  }
  if (t.path.name.empty()) return dosFail(r, kErrAccessDenied);  // the root
  if (!t.entry) return dosFail(r, kErrPathNotFound);
  if (t.entry->kind != EntryKind::Directory || t.entry->link) return dosFail(r, kErrAccessDenied);
  std::vector<std::string> dirs = t.path.dirs;
  dirs.push_back(t.path.name);
  if (drives_.directory(t.path.drive) == dirs) return dosFail(r, kErrCurrentDirectory);
  if (const uint16_t error = writeProtect(t.path.drive, t.hostDir)) return dosFail(r, error);
  if (rmdir(t.entry->path.c_str()) != 0) return dosFail(r, hostError(errno));
  dosOk(r);
}

void Dos::freeDiskSpace(Regs& r) {
  const uint8_t drive = driveOf(r.dl(), drives_.current());
  r.ax = kInvalidDrive;
  if (drive >= drives_.count() || driveReady(drive, false) != 0) return;
  struct statvfs fs {};
  if (statvfs(drives_.root(drive).c_str(), &fs) != 0) return;
  const uint64_t hostFree = uint64_t(fs.f_bavail) * fs.f_frsize;
  const uint64_t free = space_.freeBytes(drive, hostFree) / kSectorBytes;
  // A drive with a room cap is a disk of that size.
  const uint64_t total = space_.capped(drive) ? std::max(space_.capOf(drive) / kSectorBytes, free)
                                              : uint64_t(fs.f_blocks) * fs.f_frsize / kSectorBytes;
  // The smallest cluster that counts the whole disk in 16 bits, at most 32 KB.
  uint64_t perCluster = 1;
  while (perCluster < kMostSectorsPerCluster && total / perCluster > kMostClusters) {
    perCluster *= 2;
  }
  r.ax = uint16_t(perCluster);
  r.bx = uint16_t(std::min(free / perCluster, kMostClusters));
  r.cx = uint16_t(kSectorBytes);
  r.dx = uint16_t(std::min(total / perCluster, kMostClusters));
}

}  // namespace machine
