// Find first and next (4Eh, 4Fh). The search state lives in the transfer area as on DOS,
// so a program may keep several searches in different areas.
#include "machine/dos.h"
#include "machine/dos_names.h"
#include "machine/machine.h"

namespace machine {

namespace {

// Transfer area layout: the reserved search state, then the entry found.
constexpr uint32_t kStateDrive = 0;     // drive + 1; 0 = no search
constexpr uint32_t kStatePattern = 1;   // 11 characters, directory form
constexpr uint32_t kStateAttributes = 12;
// The index counts "." and ".." first where the directory has them, then the entries in listing
// order.
constexpr uint32_t kStateNext = 13;     // word: the next entry to look at
constexpr uint32_t kStateDirectory = 15;  // word: which searched directory
constexpr uint32_t kFoundAttributes = 21;
constexpr uint32_t kFoundTime = 22;
constexpr uint32_t kFoundDate = 24;
constexpr uint32_t kFoundSize = 26;
constexpr uint32_t kFoundName = 30;
// Eight characters, a dot, three more and the closing zero.
constexpr size_t kNameBytes = 13;
constexpr size_t kPatternBytes = 11;
// Entries with one of these bits are found only if the search asks for that bit. Read-only and
// archive never hide an entry.
constexpr uint8_t kAttrOptIn = kAttrHidden | kAttrSystem | kAttrDirectory;

struct Candidate {
  std::string name;
  EntryInfo info;
};

void writeFound(Memory& mem, uint32_t dta, const Candidate& c) {
  mem.write8(dta + kFoundAttributes, c.info.attributes);
  mem.write16(dta + kFoundTime, c.info.time);
  mem.write16(dta + kFoundDate, c.info.date);
  mem.write16(dta + kFoundSize, uint16_t(c.info.size));
  mem.write16(dta + kFoundSize + 2, uint16_t(c.info.size >> 16));
  // Clearing the whole field first ends the name with a zero and removes what is left of a longer
  // earlier name.
  mem.fill(dta + kFoundName, 0, kNameBytes);
  mem.writeBlock(dta + kFoundName, c.name.data(), std::min(c.name.size(), kNameBytes - 1));
}

}  // namespace

// Stores the search state in the transfer area, then lets continueSearch find the first match, so
// first and next share one path. The area has no space for a host path, so it holds an index into
// searchDirs_, and a directory searched before reuses its index.
void Dos::findFirst(Regs& r) {
  Target t;
  if (const uint16_t error = resolve(r.ds, r.dx, PathUse::Pattern, false, t)) {
    return dosFail(r, error);
  }
  if (t.path.name.empty()) return dosFail(r, kErrPathNotFound);
  const auto attributes = uint8_t(r.cx);
  if (attributes == kAttrVolume) return dosFail(r, kErrNoMoreFiles);  // no volume labels
  const std::pair<uint8_t, std::string> dir{t.path.drive, t.hostDir};
  size_t id = 0;
  while (id < searchDirs_.size() && searchDirs_[id] != dir) ++id;
  if (id == searchDirs_.size()) searchDirs_.push_back(dir);

  Memory& mem = m_.memory();
  const uint32_t dta = dta_.linear();
  const std::string pattern = dosname::directoryForm(t.path.name);
  // Stored plus one, so a zeroed area reads back as drive 255 and doesn't pass for a search on
  // drive 0.
  mem.write8(dta + kStateDrive, uint8_t(t.path.drive + 1));
  mem.writeBlock(dta + kStatePattern, pattern.data(), kPatternBytes);
  mem.write8(dta + kStateAttributes, attributes);
  mem.write16(dta + kStateNext, 0);
  mem.write16(dta + kStateDirectory, uint16_t(id));
  if (const uint16_t error = continueSearch(dta)) return dosFail(r, error);
  dosOk(r);
}

void Dos::findNext(Regs& r) {
  if (const uint16_t error = continueSearch(dta_.linear())) return dosFail(r, error);
  dosOk(r);
}

uint16_t Dos::continueSearch(uint32_t dta) {
  Memory& mem = m_.memory();
  const uint16_t id = mem.read16(dta + kStateDirectory);
  const uint8_t drive = uint8_t(mem.read8(dta + kStateDrive) - 1);
  // The program can overwrite the transfer area, so the index and the drive must agree with
  // searchDirs_ before either is used.
  if (id >= searchDirs_.size() || searchDirs_[id].first != drive) return kErrNoMoreFiles;
  const std::string& hostDir = searchDirs_[id].second;
  std::string pattern(kPatternBytes, ' ');
  mem.readBlock(dta + kStatePattern, pattern.data(), kPatternBytes);
  const uint8_t attributes = mem.read8(dta + kStateAttributes);
  const std::vector<HostEntry>* entries = drives_.list(drive, hostDir);
  if (!entries) return kErrNoMoreFiles;
  // Below the root the listing starts with "." and "..".
  const size_t dots = hostDir == drives_.root(drive) ? 0 : 2;
  const size_t total = dots + entries->size();
  // The bound keeps i + 1 within the word that stores the next index.
  for (size_t i = mem.read16(dta + kStateNext); i < total && i < 0xFFFF; ++i) {
    Candidate c;
    if (i < dots) {
      c = {i == 0 ? "." : "..", describeDirectory(hostDir)};
    } else {
      const HostEntry& e = (*entries)[i - dots];
      // Entries DOS may not touch, or that went since the listing was read, are passed over
      // without ending the search.
      if (e.kind == EntryKind::Refused || !describe(e, c.info)) continue;
      c.name = e.dosName;
    }
    // A hidden directory (12h) in a search for directories (10h) leaves 02h and is skipped; a
    // search with 12h leaves 0 and finds it.
    if (c.info.attributes & kAttrOptIn & ~attributes) continue;
    if (!dosname::matches(pattern, dosname::directoryForm(c.name))) continue;
    writeFound(mem, dta, c);
    mem.write16(dta + kStateNext, uint16_t(i + 1));
    return 0;
  }
  // Parks the index at the end, so another find next stops at once unless entries have been added.
  mem.write16(dta + kStateNext, uint16_t(std::min<size_t>(total, 0xFFFF)));
  return kErrNoMoreFiles;
}

}  // namespace machine
