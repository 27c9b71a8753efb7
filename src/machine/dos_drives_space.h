// Free space of the DOS drives. A drive may be given less room than its host directory
// has (--drive-kb): it then fills up as its files grow and gains room as they shrink or
// go, so that a full disk can be had without a small file system.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "machine/dos_drives.h"

namespace machine {

class DriveSpace {
 public:
  void cap(uint8_t drive, uint64_t bytes);
  bool capped(uint8_t drive) const { return drive < kDriveLetters && capped_[drive]; }
  uint64_t capOf(uint8_t drive) const { return cap_[drive]; }
  // The free bytes DOS reports, given what the host has.
  uint64_t freeBytes(uint8_t drive, uint64_t hostFree) const;
  // How many bytes of a write of `count` at `position` into a file of `size` still fit.
  size_t fitting(uint8_t drive, uint64_t position, uint64_t size, size_t count) const;
  // A file of the drive grew by `bytes` (negative: shrank or went).
  void grew(uint8_t drive, int64_t bytes);

 private:
  std::array<bool, kDriveLetters> capped_{};
  std::array<uint64_t, kDriveLetters> cap_{};
  std::array<int64_t, kDriveLetters> left_{};
};

}  // namespace machine
