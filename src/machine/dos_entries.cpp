// Directory entries: delete (41h), attributes (43h) and rename (56h).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "machine/dos.h"
#include "machine/dos_names.h"

namespace machine {

namespace {

constexpr uint16_t kErrInvalidFunction = 1;
constexpr uint8_t kGet = 0;
constexpr uint8_t kSet = 1;

// An entry that must be there: 2 if not, 5 if DOS may not touch it.
uint16_t existing(const std::optional<HostEntry>& entry) {
  // Returns 0 for a directory as well as a file, so callers that can't work on directories must
  // test for them themselves, as deleteFile does by attribute.
  if (!entry) return kErrFileNotFound;
  return entry->kind == EntryKind::Refused ? kErrAccessDenied : 0;
}

// A name that turned up meanwhile is not overwritten, where the file system can promise it.
bool renameNoReplace(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // EINVAL and ENOSYS mean that the file system or kernel doesn't know the flag; only then is
  // plain rename tried. It would replace an existing target, so renameFile has already refused a
  // target that resolved to an entry.
  if (errno != EINVAL && errno != ENOSYS) return false;
  return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

void Dos::deleteFile(Regs& r) {
  Target t;
  if (const uint16_t error = resolve(r.ds, r.dx, PathUse::Existing, true, t)) {
    return dosFail(r, error);
  }
  if (const uint16_t error = existing(t.entry)) return dosFail(r, error);
  EntryInfo info;
  // The size must be read before unlink, since space_ is credited with it afterwards: a 5000-byte
  // file calls grew with -5000, which adds 5000 to the room left.
  if (!describe(*t.entry, info)) return dosFail(r, kErrFileNotFound);
  if (info.attributes & (kAttrDirectory | kAttrReadOnly)) return dosFail(r, kErrAccessDenied);
  if (const uint16_t error = writeProtect(t.path.drive, t.hostDir)) return dosFail(r, error);
  // linkPath names the entry itself, so deleting a link leaves its target in place.
  if (unlink(t.entry->linkPath.c_str()) != 0) return dosFail(r, hostError(errno));
  space_.grew(t.path.drive, -int64_t(info.size));
  dosOk(r);
}

void Dos::fileAttributes(Regs& r) {
  const uint8_t op = r.al();
  if (op != kGet && op != kSet) return dosFail(r, kErrInvalidFunction);
  Target t;
  // Only setting asks resolve for write access; reading attributes works on a write-protected
  // drive too.
  if (const uint16_t error = resolve(r.ds, r.dx, PathUse::Existing, op == kSet, t)) {
    return dosFail(r, error);
  }
  if (const uint16_t error = existing(t.entry)) return dosFail(r, error);
  EntryInfo info;
  if (!describe(*t.entry, info)) return dosFail(r, kErrFileNotFound);
  if (op == kGet) {
    r.cx = info.attributes;
    r.ax = info.attributes;
    return dosOk(r);
  }
  if (r.cx & (kAttrVolume | kAttrDirectory)) return dosFail(r, kErrAccessDenied);
  if (const uint16_t error = writeProtect(t.path.drive, t.hostDir)) return dosFail(r, error);
  // Only read-only has a host meaning; hidden, system and archive are accepted as they are.
  struct stat st {};
  // Directories have no read-only state here, so the call succeeds without touching the host.
  if (info.attributes & kAttrDirectory) return dosOk(r);
  if (stat(t.entry->path.c_str(), &st) != 0) return dosFail(r, hostError(errno));
  // Read-only clears all three write bits, but lifting it sets only the owner's: 0664 becomes
  // 0444, then 0644.
  const mode_t mode = r.cx & kAttrReadOnly ? st.st_mode & ~mode_t(0222) : st.st_mode | S_IWUSR;
  if (chmod(t.entry->path.c_str(), mode & 07777) != 0) return dosFail(r, hostError(errno));
  dosOk(r);
}

void Dos::renameFile(Regs& r) {
  Target from, to;
  if (const uint16_t error = resolve(r.ds, r.dx, PathUse::Existing, true, from)) {
    return dosFail(r, error);
  }
  if (const uint16_t error = existing(from.entry)) return dosFail(r, error);
  if (const uint16_t error = resolve(r.es, r.di, PathUse::New, true, to)) {
    return dosFail(r, error);
  }
  if (from.path.drive != to.path.drive) return dosFail(r, kErrNotSameDevice);
  // The new name must be free, so renaming an entry to its present name is refused as well.
  if (to.path.name.empty() || to.entry) return dosFail(r, kErrAccessDenied);
  // A directory may change its name but not its place.
  if (from.entry->kind == EntryKind::Directory && from.hostDir != to.hostDir) {
    return dosFail(r, kErrAccessDenied);
  }
  // A rename changes both directories, so each must be writable. The drive is the same, so its
  // room needs no update.
  if (const uint16_t error = writeProtect(from.path.drive, from.hostDir)) return dosFail(r, error);
  if (const uint16_t error = writeProtect(to.path.drive, to.hostDir)) return dosFail(r, error);
  const std::string target = to.hostDir + "/" + dosname::hostNameFor(to.path.name);
  if (!renameNoReplace(from.entry->linkPath, target)) return dosFail(r, hostError(errno));
  dosOk(r);
}

}  // namespace machine
