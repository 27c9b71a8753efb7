/*
 * Reads host directories, gives each entry a DOS name and turns host file facts into DOS
 * attributes, dates and sizes. A listing is cached per drive root and directory and is reused only
 * while the directory's inode and stamps match and were old enough when read. On a rereading the
 * old entries are consulted so that names stay stable for running programs. Links are resolved
 * while reading, and those that don't end at a file or directory inside the root stay listed but
 * refused.
 */
#include "machine/dos_listing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <set>

#include "machine/dos_names.h"

namespace machine {

namespace {

constexpr int kDosEpoch = 1980;
// The year field has seven bits, so it ends at 1980 + 127.
constexpr int kLastDosYear = 2107;

bool sameTime(const struct timespec& a, const struct timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// File systems stamp changes with a coarse clock: a change soon after a reading may
// leave the stamp as it was. A reading counts only once the stamps are older than that.
bool settled(const struct stat& st) {
  constexpr time_t kStampSeconds = 2;
  const time_t now = time(nullptr);
  // Changed at second 100 and read at 102, a directory isn't settled yet (2 is not more than 2);
  // read at 103 it is. Until then each listing reads it again.
  return now - st.st_mtim.tv_sec > kStampSeconds && now - st.st_ctim.tv_sec > kStampSeconds;
}

void stamp(time_t when, EntryInfo& info) {
  struct tm t {};
  localtime_r(&when, &t);
  const int year = t.tm_year + 1900;
  if (year < kDosEpoch) {
    info.date = 1 << 5 | 1;  // 1 January 1980, midnight
    info.time = 0;
    return;
  }
  const int y = std::min(year, kLastDosYear) - kDosEpoch;
  // 15 March 2024 packs as 44 << 9 | 3 << 5 | 15 = 586Fh. Years after 2107 keep their month and
  // day.
  info.date = uint16_t(y << 9 | (t.tm_mon + 1) << 5 | t.tm_mday);
  info.time = uint16_t(t.tm_hour << 11 | t.tm_min << 5 | t.tm_sec / 2);
}

EntryKind kindOf(const struct stat& st) {
  if (S_ISDIR(st.st_mode)) return EntryKind::Directory;
  if (S_ISREG(st.st_mode)) return EntryKind::File;
  return EntryKind::Refused;
}

// A link is followed only to a file or directory inside the drive.
void resolveLink(const std::string& root, HostEntry& e) {
  e.link = true;
  // Refused from the start, so each early return leaves the link unusable. Testing the canonical
  // target judges chains of links and ".." by where they really end.
  e.kind = EntryKind::Refused;
  const std::string target = canonicalPath(e.linkPath);
  struct stat st {};
  if (target.empty() || !insideRoot(target, root) || stat(target.c_str(), &st) != 0) return;
  e.path = target;
  e.kind = kindOf(st);
}

std::vector<HostEntry> readEntries(const std::string& root, const std::string& dir, DIR* d) {
  std::vector<HostEntry> out;
  while (const dirent* de = readdir(d)) {
    const std::string name = de->d_name;
    if (name == "." || name == "..") continue;
    struct stat st {};
    // Looks at the link itself, not its target. An entry that vanished since readdir is left out.
    if (fstatat(dirfd(d), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    HostEntry e;
    e.hostName = name;
    e.linkPath = dir + "/" + name;
    e.path = e.linkPath;
    if (S_ISLNK(st.st_mode)) {
      resolveLink(root, e);
    } else {
      e.kind = kindOf(st);
    }
    out.push_back(std::move(e));
  }
  // readdir has no fixed order; sorting makes name assignment and search indexes repeatable.
  std::sort(out.begin(), out.end(),
            [](const HostEntry& a, const HostEntry& b) { return a.hostName < b.hostName; });
  return out;
}

// DOS names for all entries: a name that is a DOS name keeps it, earlier names and aliases
// stay as they were, and the rest get the first free alias.
void assignNames(std::vector<HostEntry>& entries, const std::vector<HostEntry>& before) {
  std::map<std::string, std::string> known;
  for (const HostEntry& e : before) known[e.hostName] = e.dosName;
  std::set<std::string> taken;
  std::vector<std::string> plain(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    if (dosname::isDosName(entries[i].hostName)) {
      dosname::normalize(entries[i].hostName, false, plain[i]);
    }
  }
  // Does nothing if the entry has a name already, the name is empty or another entry holds it. The
  // order of the passes below therefore decides who wins.
  const auto give = [&](HostEntry& e, const std::string& name) {
    if (!e.dosName.empty() || name.empty() || taken.count(name)) return;
    e.dosName = name;
    taken.insert(name);
  };
  const auto previous = [&](const HostEntry& e) {
    const auto k = known.find(e.hostName);
    return k == known.end() ? std::string{} : k->second;
  };
  for (size_t i = 0; i < entries.size(); ++i) {
    // If two host names normalize to the same DOS name, the one that held it before keeps it, even
    // when the newcomer sorts first.
    if (previous(entries[i]) == plain[i]) give(entries[i], plain[i]);
  }
  for (size_t i = 0; i < entries.size(); ++i) give(entries[i], plain[i]);
  // Old aliases come after real names, so a new file whose own name equals an old alias takes it
  // and the alias's owner gets another.
  for (HostEntry& e : entries) give(e, previous(e));
  for (HostEntry& e : entries) {
    for (unsigned n = 1; e.dosName.empty(); ++n) give(e, dosname::alias(e.hostName, n));
  }
}

}  // namespace

bool modeWritable(const struct stat& st) {
  // The first class that fits decides alone: a file of mode 0464 owned by this user isn't
  // writable, though its group may write.
  if (st.st_uid == geteuid()) return st.st_mode & S_IWUSR;
  if (st.st_gid == getegid()) return st.st_mode & S_IWGRP;
  return st.st_mode & S_IWOTH;
}

bool hostDirectoryWritable(const std::string& dir) {
  struct stat st {};
  struct statvfs fs {};
  if (stat(dir.c_str(), &st) != 0 || !modeWritable(st)) return false;
  // Mode bits say nothing about a read-only mount, so the file system is asked as well.
  return statvfs(dir.c_str(), &fs) == 0 && !(fs.f_flag & ST_RDONLY);
}

// Works on the link's target through path, but takes hidden from the entry's own name, which must
// not be empty. On failure info is left as it was.
bool describe(const HostEntry& entry, EntryInfo& info) {
  struct stat st {};
  if (stat(entry.path.c_str(), &st) != 0) return false;
  info = {};
  if (S_ISDIR(st.st_mode)) {
    info.attributes = kAttrDirectory;
  } else {
    info.attributes = kAttrArchive;
    if (!modeWritable(st)) info.attributes |= kAttrReadOnly;
    info.size = st.st_size > 0xFFFFFFFF ? 0xFFFFFFFFu : uint32_t(st.st_size);
  }
  if (entry.hostName.front() == '.') info.attributes |= kAttrHidden;
  stamp(st.st_mtime, info);
  return true;
}

EntryInfo describeDirectory(const std::string& dir) {
  EntryInfo info;
  struct stat st {};
  if (stat(dir.c_str(), &st) == 0) stamp(st.st_mtime, info);
  info.attributes = kAttrDirectory;
  return info;
}

bool insideRoot(std::string_view path, std::string_view root) {
  if (root == "/") return !path.empty() && path.front() == '/';
  if (path.size() < root.size() || path.substr(0, root.size()) != root) return false;
  // The character after the root must be a slash: with root /srv/c, /srv/c/d is inside and /srv/cd
  // is not.
  return path.size() == root.size() || path[root.size()] == '/';
}

std::string canonicalPath(const std::string& path) {
  char* real = realpath(path.c_str(), nullptr);
  if (!real) return {};
  std::string out = real;
  std::free(real);
  return out;
}

const std::vector<HostEntry>* HostDirectories::list(const std::string& root,
                                                    const std::string& dir) {
  struct stat st {};
  // The stamps are taken before the directory is read, so a change during the reading makes the
  // next call see a difference.
  if (stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return nullptr;
  // The map keeps its elements in place, so the returned pointer outlives listings of other
  // directories; rereading this one replaces the entries behind it.
  Cached& c = cache_[root + "\n" + dir];
  if (c.settled && c.inode == st.st_ino && sameTime(c.mtime, st.st_mtim) &&
      sameTime(c.ctime, st.st_ctim)) {
    return &c.entries;
  }
  DIR* d = opendir(dir.c_str());
  if (!d) return nullptr;
  std::vector<HostEntry> entries = readEntries(root, dir, d);
  closedir(d);
  // Needs the old entries for their names, so it must run before they are replaced.
  assignNames(entries, c.entries);
  c.entries = std::move(entries);
  c.mtime = st.st_mtim;
  c.ctime = st.st_ctim;
  c.inode = st.st_ino;
  c.settled = settled(st);
  return &c.entries;
}

}  // namespace machine
