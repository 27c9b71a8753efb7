#include "machine/dos_drives_space.h"

#include <algorithm>

namespace machine {

void DriveSpace::cap(uint8_t drive, uint64_t bytes) {
  if (drive >= kDriveLetters) return;
  capped_[drive] = true;
  cap_[drive] = bytes;
  left_[drive] = int64_t(bytes);
}

uint64_t DriveSpace::freeBytes(uint8_t drive, uint64_t hostFree) const {
  if (!capped(drive)) return hostFree;
  return std::min(hostFree, uint64_t(std::max<int64_t>(left_[drive], 0)));
}

size_t DriveSpace::fitting(uint8_t drive, uint64_t position, uint64_t size, size_t count) const {
  // Bytes that overwrite the file take no room; past its end the drive's room is the limit.
  if (!capped(drive) || position + count <= size) return count;
  const int64_t room = int64_t(size) + left_[drive] - int64_t(position);
  return size_t(std::clamp<int64_t>(room, 0, int64_t(count)));
}

void DriveSpace::grew(uint8_t drive, int64_t bytes) {
  if (capped(drive)) left_[drive] -= bytes;
}

}  // namespace machine
