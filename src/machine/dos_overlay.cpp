// The program directory overlaid onto the root of C:, the start and home directory: its
// entries (monofont, clrfont, the printer files) show there unless the root has an entry
// of the same DOS name, so the program finds its own files from any directory. Nothing
// in it can be written, deleted or renamed through DOS.
#include "machine/dos_drives.h"

#include <algorithm>

namespace machine {

const std::vector<HostEntry>* DosDrives::list(uint8_t drive, const std::string& hostDir) {
  const std::vector<HostEntry>* own = dirs_.list(roots_[drive], hostDir);
  if (overlay_.empty() || drive != kDriveC || hostDir != roots_[drive] || !own) return own;
  const std::vector<HostEntry>* extra = dirs_.list(overlay_, overlay_);
  if (!extra) return own;
  withOverlay_ = *own;
  for (const HostEntry& e : *extra) {
    const bool shadowed = std::any_of(own->begin(), own->end(), [&e](const HostEntry& o) {
      return o.dosName == e.dosName;
    });
    if (shadowed) continue;
    withOverlay_.push_back(e);
    withOverlay_.back().overlay = true;
  }
  return &withOverlay_;
}

bool DosDrives::inOverlay(const std::string& hostDir) const {
  return !overlay_.empty() && insideRoot(hostDir, overlay_);
}

}  // namespace machine
