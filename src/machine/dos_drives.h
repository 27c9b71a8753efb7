// Drive letters mapped to host directories, the current drive and directories, and DOS
// paths turned into host places that never lie outside their drive's directory.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "machine/dos_listing.h"

namespace machine {

inline constexpr uint8_t kDriveLetters = 26;
inline constexpr uint8_t kDriveC = 2;

// DOS error codes of the path and file calls.
inline constexpr uint16_t kErrFileNotFound = 2;
inline constexpr uint16_t kErrPathNotFound = 3;
inline constexpr uint16_t kErrTooManyFiles = 4;
inline constexpr uint16_t kErrAccessDenied = 5;
inline constexpr uint16_t kErrBadHandle = 6;
inline constexpr uint16_t kErrBadAccessCode = 12;
inline constexpr uint16_t kErrInvalidDrive = 15;
inline constexpr uint16_t kErrCurrentDirectory = 16;
inline constexpr uint16_t kErrNotSameDevice = 17;
inline constexpr uint16_t kErrNoMoreFiles = 18;

// A path as DOS understood it: the drive, the directories from its root, the last name.
struct DosPath {
  uint8_t drive = 0;               // 0 = A:
  std::vector<std::string> dirs;   // DOS names
  std::string name;                // empty: the root itself
};

enum class PathUse : uint8_t {
  Existing,   // a file that must be there
  New,        // a name to create
  Directory,  // a directory to go to; a trailing "\" is allowed
  Pattern,    // find first: the last name may hold wildcards
};

class DosDrives {
 public:
  // Letters without a directory are drives that are not ready; C: defaults to `fallback`.
  // A program directory (may be empty) shows read-only in the root of C: (dos_overlay.cpp).
  DosDrives(const std::map<char, std::string>& drives, const std::string& fallback,
            const std::string& programDir = {});

  uint8_t count() const { return count_; }  // letters A: up to the last drive
  bool mapped(uint8_t drive) const { return drive < kDriveLetters && !roots_[drive].empty(); }
  const std::string& root(uint8_t drive) const { return roots_[drive]; }
  uint8_t current() const { return current_; }
  void select(uint8_t drive) { current_ = drive; }
  const std::vector<std::string>& directory(uint8_t drive) const { return cwd_[drive]; }
  void setDirectory(uint8_t drive, std::vector<std::string> dirs) {
    cwd_[drive] = std::move(dirs);
  }

  // The text of a path (relative ones from the drive's current directory), checked name
  // by name; 0 or the DOS error. Reads nothing of the host.
  uint16_t parse(std::string_view text, PathUse use, DosPath& out) const;
  // The host directory that holds the last name: 3 if a directory is missing, 5 if one
  // leads where DOS may not go.
  uint16_t walk(const DosPath& path, std::string& hostDir);
  // The entry with a DOS name in a host directory of a drive.
  std::optional<HostEntry> find(uint8_t drive, const std::string& hostDir, std::string_view name);
  // The root of C: also lists the program directory's entries that it lacks itself.
  const std::vector<HostEntry>* list(uint8_t drive, const std::string& hostDir);
  // A host directory of the program directory, which DOS may read but never change.
  bool inOverlay(const std::string& hostDir) const;

 private:
  std::array<std::string, kDriveLetters> roots_;  // canonical host directories
  std::array<std::vector<std::string>, kDriveLetters> cwd_;
  uint8_t count_ = 0;
  uint8_t current_ = 2;  // C:
  HostDirectories dirs_;
  std::string overlay_;                 // canonical program directory, or empty
  std::vector<HostEntry> withOverlay_;  // the last listing of C:'s root with it
};

// The DOS error for a failed host call.
uint16_t hostError(int err);

// "\" joined DOS names, as 47h reports a directory.
std::string joinDosPath(const std::vector<std::string>& dirs);

}  // namespace machine
