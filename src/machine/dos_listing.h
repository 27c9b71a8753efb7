// Host directories as DOS sees them: every entry with its DOS name (its own, or a stable
// alias), what it is, and the directory-entry facts DOS reports about it.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace machine {

enum class EntryKind : uint8_t {
  File,
  Directory,
  Refused,  // a link leading out of the drive or nowhere, a device, a pipe
};

struct HostEntry {
  std::string hostName;
  std::string dosName;  // "NAME.EXT", upper case
  std::string path;     // what DOS works on: the entry itself, or the target of a link
  std::string linkPath; // the entry itself (for delete and rename)
  EntryKind kind = EntryKind::File;
  bool link = false;
  bool overlay = false;  // from the program directory: read-only
};

// DOS attribute bits.
inline constexpr uint8_t kAttrReadOnly = 0x01;
inline constexpr uint8_t kAttrHidden = 0x02;
inline constexpr uint8_t kAttrSystem = 0x04;
inline constexpr uint8_t kAttrVolume = 0x08;
inline constexpr uint8_t kAttrDirectory = 0x10;
inline constexpr uint8_t kAttrArchive = 0x20;

struct EntryInfo {
  uint8_t attributes = 0;
  uint16_t time = 0;  // hours << 11 | minutes << 5 | seconds / 2
  uint16_t date = 0;  // (year - 1980) << 9 | month << 5 | day
  uint32_t size = 0;
};

// Whether the mode bits let the class the file's owner falls into write it. Decided by
// the bits alone, so that running as root changes nothing.
bool modeWritable(const struct stat& st);
bool hostDirectoryWritable(const std::string& dir);
// The attributes, stamp and size of an entry; false if it is gone.
bool describe(const HostEntry& entry, EntryInfo& info);
EntryInfo describeDirectory(const std::string& dir);
// Whether a canonical host path lies in a drive's canonical root.
bool insideRoot(std::string_view path, std::string_view root);
// The canonical form of a path, empty if it leads nowhere.
std::string canonicalPath(const std::string& path);

class HostDirectories {
 public:
  // The entries of a directory of the drive at `root`, sorted by host name; nullptr if it
  // cannot be read. Read again whenever the directory changed; names given before keep
  // their aliases as long as their entries live.
  const std::vector<HostEntry>* list(const std::string& root, const std::string& dir);

 private:
  struct Cached {
    struct timespec mtime {};
    struct timespec ctime {};
    ino_t inode = 0;
    bool settled = false;  // the stamps were old enough to notice the next change
    std::vector<HostEntry> entries;
  };
  std::map<std::string, Cached> cache_;  // by root, newline, directory
};

}  // namespace machine
