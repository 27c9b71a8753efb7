/*
 * Turns DOS paths into host directories in two steps. parse works on the text, the current drive
 * and its directories alone and yields DOS names; walk then follows those names down from the
 * drive's root, asking find to match each against the host listing. Both answer 0 or a DOS error
 * code, and walk relies on the drive number that parse has checked.
 */
#include "machine/dos_drives.h"

#include <cerrno>

#include "machine/dos_names.h"

namespace machine {

namespace {

constexpr uint8_t kLeastLastDrive = 5;  // DOS's default LASTDRIVE=E

bool separator(char c) { return c == '\\' || c == '/'; }

// The loop runs one step past the end to push the tail, so "A\" gives "A" and "", and an empty
// text gives one empty part.
std::vector<std::string_view> splitPath(std::string_view text) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || separator(text[i])) {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

}  // namespace

DosDrives::DosDrives(const std::map<char, std::string>& drives, const std::string& fallback,
                     const std::string& programDir) {
  if (!programDir.empty()) overlay_ = canonicalPath(programDir);
  std::map<char, std::string> all = drives;
  // A lower-case 'c' key sorts after 'C', so its directory still replaces the fallback below.
  if (!all.count('C')) all['C'] = fallback;
  count_ = kLeastLastDrive;
  for (const auto& [letter, dir] : all) {
    const char l = letter >= 'a' && letter <= 'z' ? char(letter - 'a' + 'A') : letter;
    if (l < 'A' || l > 'Z') continue;
    const auto drive = uint8_t(l - 'A');
    // A directory that is not there leaves the drive not ready.
    roots_[drive] = canonicalPath(dir);
    // The highest letter sets the count: H: alone gives 8, and F: and G: then count as drives that
    // are not ready.
    if (drive + 1 > count_) count_ = uint8_t(drive + 1);
  }
  current_ = kDriveC;
  // Started inside the program directory: its files are the start directory's own.
  if (!overlay_.empty() && insideRoot(roots_[kDriveC], overlay_)) overlay_.clear();
}

uint16_t DosDrives::parse(std::string_view text, PathUse use, DosPath& out) const {
  const uint16_t badName = use == PathUse::Existing ? kErrFileNotFound : kErrPathNotFound;
  out = DosPath{};
  out.drive = current_;
  if (text.size() >= 2 && text[1] == ':') {
    const char l = text[0] >= 'a' && text[0] <= 'z' ? char(text[0] - 'a' + 'A') : text[0];
    // The bound keeps the index into cwd_ valid; a counted letter without a directory passes here
    // and is left to driveReady.
    if (l < 'A' || l > 'Z' || uint8_t(l - 'A') >= count_) return kErrPathNotFound;
    out.drive = uint8_t(l - 'A');
    text.remove_prefix(2);
  }
  const bool absolute = !text.empty() && separator(text.front());
  if (absolute) text.remove_prefix(1);
  // Starting from a copy of the current directory lets ".." climb out of it: in GAMES\SAVE, "..\X"
  // becomes GAMES\X.
  std::vector<std::string> names = absolute ? std::vector<std::string>{} : cwd_[out.drive];
  const std::vector<std::string_view> parts = splitPath(text);
  for (size_t i = 0; i < parts.size(); ++i) {
    const bool last = i + 1 == parts.size();
    const std::string_view part = parts[i];
    if (part.empty()) {
      // Only the whole path may be empty ("C:", "\"), or a directory end in "\".
      if (!last || (parts.size() > 1 && use != PathUse::Directory)) return kErrPathNotFound;
      continue;
    }
    if (part == ".") continue;
    if (part == "..") {
      if (!names.empty()) names.pop_back();  // at the root, ".." stays there
      continue;
    }
    std::string name;
    if (!dosname::normalize(part, use == PathUse::Pattern && last, name)) {
      return last ? badName : kErrPathNotFound;
    }
    names.push_back(std::move(name));
  }
  // The last name is split off even when it came from the current directory: "." in GAMES gives
  // the name GAMES and no dirs.
  if (!names.empty()) {
    out.name = std::move(names.back());
    names.pop_back();
  }
  out.dirs = std::move(names);
  return 0;
}

std::optional<HostEntry> DosDrives::find(uint8_t drive, const std::string& hostDir,
                                         std::string_view name) {
  const std::vector<HostEntry>* entries = list(drive, hostDir);
  if (!entries) return std::nullopt;
  for (const HostEntry& e : *entries) {
    if (e.dosName != name) continue;
    // Working on a copy keeps a refusal out of the listing itself.
    HostEntry found = e;
    // Where a link leads is looked at again now: a directory on its way may have changed.
    if (found.link && found.kind != EntryKind::Refused) {
      const std::string target = canonicalPath(found.linkPath);
      // A target that moved since the listing is refused even if it is still inside the root.
      if (target != found.path || !insideRoot(target, roots_[drive])) {
        found.kind = EntryKind::Refused;
      }
    }
    return found;
  }
  return std::nullopt;
}

uint16_t DosDrives::walk(const DosPath& path, std::string& hostDir) {
  hostDir = roots_[path.drive];
  for (const std::string& dir : path.dirs) {
    const std::optional<HostEntry> e = find(path.drive, hostDir, dir);
    if (!e) return kErrPathNotFound;
    if (e->kind == EntryKind::Refused) return kErrAccessDenied;
    if (e->kind != EntryKind::Directory) return kErrPathNotFound;
    // The entry's own host path is used, as its spelling may differ from the DOS name.
    hostDir = e->path;
  }
  return 0;
}

// Errors without a case, such as EEXIST or ENOTEMPTY, become access denied.
uint16_t hostError(int err) {
  switch (err) {
    case ENOENT:
      return kErrFileNotFound;
    case ENOTDIR:
      return kErrPathNotFound;
    case EMFILE:
    case ENFILE:
      return kErrTooManyFiles;
    default:
      return kErrAccessDenied;
  }
}

// There is no leading "\", so the root gives an empty string.
std::string joinDosPath(const std::vector<std::string>& dirs) {
  std::string out;
  for (const std::string& d : dirs) {
    if (!out.empty()) out += '\\';
    out += d;
  }
  return out;
}

}  // namespace machine
