// Paths of the file calls, and the critical errors that a drive raises on the way: a
// drive without a directory is not ready, a read-only host directory is write protected.
#include "machine/dos.h"
#include "machine/host_link.h"
#include "machine/machine.h"

namespace machine {

namespace {

constexpr uint32_t kLongestPath = 128;  // with its NUL

// Critical error codes (DI) and the answers of the handler (AL).
constexpr uint8_t kWriteProtected = 0;
constexpr uint8_t kDriveNotReady = 2;
constexpr uint8_t kIgnore = 0;
constexpr uint8_t kRetry = 1;
constexpr uint8_t kAbort = 2;

// AH: a disk error in the directory area, with fail, retry and ignore allowed.
constexpr uint8_t kWriting = 0x01;
constexpr uint8_t kDirectoryArea = 0x04;
constexpr uint8_t kAllowed = 0x38;
// The error a call fails with after ignore: the extended code of the critical error.
constexpr uint16_t kFirstCriticalCode = 19;
constexpr uint16_t kErrFailOnCritical = 83;
// A handler that asks for retry forever gets the call failed in the end.
constexpr int kMostRetries = 16;
// Termination type of a program aborted from the critical-error handler.
constexpr int kAbortStatus = 2;
// BP:SI names the device; ours is a block device header in DOS's segment.
constexpr uint16_t kDeviceHeader = 0x0200;

bool readAsciiz(const Memory& mem, uint32_t start, std::string& out) {
  out.clear();
  for (uint32_t i = 0; i < kLongestPath; ++i) {
    const char c = char(mem.read8(start + i));
    if (c == '\0') return true;
    out += c;
  }
  return false;
}

}  // namespace

uint16_t Dos::criticalError(uint8_t drive, uint8_t code, bool writing,
                            const std::function<bool()>& persists) {
  for (int tries = 0;; ++tries) {
    Regs r;
    r.ax = uint16_t((kAllowed | kDirectoryArea | (writing ? kWriting : 0)) << 8 | drive);
    r.di = code;
    r.bp = kDosDataSegment;
    r.si = kDeviceHeader;
    m_.interrupt(0x24, r);
    switch (r.al()) {
      case kIgnore:
        return uint16_t(kFirstCriticalCode + code);
      case kRetry:
        if (!persists()) return 0;
        if (tries + 1 >= kMostRetries) return kErrFailOnCritical;
        break;
      case kAbort:
        throw ProgramExit{kAbortStatus};
      default:
        return kErrFailOnCritical;
    }
  }
}

uint16_t Dos::driveReady(uint8_t drive, bool writing) {
  if (drives_.mapped(drive)) return 0;
  return criticalError(drive, kDriveNotReady, writing,
                       [this, drive] { return !drives_.mapped(drive); });
}

uint16_t Dos::writeProtect(uint8_t drive, const std::string& hostDir) {
  const auto refused = [this, &hostDir] {
    return drives_.inOverlay(hostDir) || !hostDirectoryWritable(hostDir);
  };
  if (!refused()) return 0;
  return criticalError(drive, kWriteProtected, true, refused);
}

uint16_t Dos::resolve(uint16_t seg, uint16_t off, PathUse use, bool writing, Target& t) {
  std::string text;
  if (!readAsciiz(m_.memory(), FarAddr{seg, off}.linear(), text)) return kErrPathNotFound;
  if (const uint16_t error = drives_.parse(text, use, t.path)) return error;
  if (const uint16_t error = driveReady(t.path.drive, writing)) return error;
  if (const uint16_t error = drives_.walk(t.path, t.hostDir)) return error;
  t.entry.reset();
  if (!t.path.name.empty()) t.entry = drives_.find(t.path.drive, t.hostDir, t.path.name);
  // The program directory's own entries in C:'s root are read-only.
  if (writing && t.entry && t.entry->overlay) return kErrAccessDenied;
  return 0;
}

}  // namespace machine
