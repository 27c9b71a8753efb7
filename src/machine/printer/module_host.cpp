/*
 * Turns far calls at a module's entry offsets into calls on a native module object. Setup reads
 * the block's header, creates the object and files it in modules_ under the block's segment; the
 * other entries look it up there, so setup has to come first. Arguments and results travel in the
 * registers, while records, planes and capabilities are copied from or to emulated memory.
 */
#include "machine/printer/module_host.h"

#include <cstring>
#include <vector>

#include "machine/machine.h"
#include "machine/printer/module_file.h"

namespace machine::printer {

namespace {

// Accepts 4, 7, 10 and so on up to 25; 5 lies inside a stub and 28 is past the last one.
bool entryOffset(uint16_t off) {
  return off >= kFirstEntry && off <= kLastEntry && (off - kFirstEntry) % kEntryStride == 0;
}

// Far pointers are stored offset first, with the segment in the next word.
FarAddr farAt(const Memory& mem, uint16_t seg, uint16_t off) {
  const uint32_t at = FarAddr{seg, off}.linear();
  return FarAddr{mem.read16(at + 2), mem.read16(at)};
}

}  // namespace

std::unique_ptr<NativeModule> ModuleHost::createFor(uint16_t segment) const {
  const Memory& mem = m_.memory();
  char header[sizeof kSignature + kNameBytes + 1] = {};
  mem.readBlock(FarAddr{segment, kSignatureAt}.linear(), header, sizeof kSignature);
  if (std::memcmp(header, kSignature, sizeof kSignature) != 0) return nullptr;
  // The spare zero byte ends a name that fills all 12 bytes.
  char name[kNameBytes + 1] = {};
  mem.readBlock(FarAddr{segment, kNameAt}.linear(), name, kNameBytes);
  return makeNativeModule(name);
}

void ModuleHost::setup(uint16_t segment, Regs& r) {
  std::unique_ptr<NativeModule> module = createFor(segment);
  if (!module) return;
  std::vector<uint8_t> record(r.cx);
  m_.memory().readBlock(FarAddr{r.ds, r.bx}.linear(), record.data(), record.size());
  const DriverSettings s = parseDriverRecord(record.data(), r.cx);
  module->setup(s);
  // Fields not filled in below reach the program as zero.
  uint8_t caps[kCapabilitiesBytes] = {};
  caps[kCapHorizontalDpi] = uint8_t(s.horizontalDpi);
  caps[kCapHorizontalDpi + 1] = uint8_t(s.horizontalDpi >> 8);
  caps[kCapVerticalDpi] = uint8_t(s.verticalDpi);
  caps[kCapVerticalDpi + 1] = uint8_t(s.verticalDpi >> 8);
  caps[kCapWidthEighths] = s.widthEighths;
  caps[kCapColour] = s.colour ? 1 : 0;
  caps[kCapTopMargin] = s.topMargin;
  caps[kCapLeftMargin] = s.leftMargin;
  caps[kCapPins] = s.pins;
  m_.memory().writeBlock(FarAddr{segment, kCapabilitiesAt}.linear(), caps, sizeof caps);
  r.dx = segment;
  r.ax = kCapabilitiesAt;
  // A repeated setup replaces the object, and its work area and page state go with it.
  modules_[segment] = std::move(module);
}

void ModuleHost::band(NativeModule& module, ModuleOutput& out, const Regs& r) const {
  Band b;
  b.rows = r.ax;
  b.pins = r.bx;
  b.bytesPerRow = r.cx;
  b.leftSkip = r.dx;
  const Memory& mem = m_.memory();
  const uint32_t planeBytes = uint32_t(b.rows) * uint32_t(b.bytesPerRow);
  int planes = 0;
  for (int p = 0; p < 3; ++p) {
    const FarAddr at = farAt(mem, r.ds, uint16_t(r.si + 4 * p));
    // Null pointers are skipped and the planes present are packed to the front, so a single plane
    // is always planes[0], whichever pointer named it.
    if (at == FarAddr{}) continue;
    b.planes[size_t(planes)].resize(planeBytes);
    mem.readBlock(at.linear(), b.planes[size_t(planes)].data(), planeBytes);
    ++planes;
  }
  b.planeCount = planes == 3 ? 3 : 1;
  // With no plane at all, a blank one of full size gives the module bytes to index.
  if (planes == 0) b.planes[0].assign(planeBytes, 0);
  module.band(out, b);
}

bool ModuleHost::call(FarAddr routine, Regs& r) {
  if (!entryOffset(routine.off)) return false;
  if (routine.off == kEntrySetup) {
    setup(routine.seg, r);
    return true;
  }
  const auto found = modules_.find(routine.seg);
  if (found == modules_.end()) return false;
  NativeModule& module = *found->second;
  // Made anew for each call, so the routine's address is read afresh and a stop lasts only for the
  // call that met it.
  ModuleOutput out(m_, routine.seg);
  switch (routine.off) {
    case kEntryStartPass: module.startPass(out); break;
    case kEntryResetPass: module.resetPass(out); break;
    case kEntryWorkSize: r.ax = module.workAreaBytes(); break;
    // The program passes only an address; the size is worked out again from the same settings that
    // answered the work size call.
    case kEntryWorkArea: module.setWorkArea(m_, WorkArea{FarAddr{r.es, r.bx}, module.workAreaBytes()}); break;
    case kEntryBand: band(module, out, r); break;
    case kEntryEject: module.eject(out); break;
    case kEntrySkip: module.skip(out, r.ax); break;
  }
  return true;
}

}  // namespace machine::printer
