#include "machine/video/video.h"

#include <algorithm>

#include "machine/machine.h"
#include "machine/video/scan_family.h"
#include "machine/video/scan_layout.h"
#include "machine/video/video_bios.h"

namespace machine {

namespace {
constexpr uint32_t kWindowsFirstPage = 0xA0000 >> Memory::kPageShift;
constexpr uint32_t kWindowsPages = 0x20000 >> Memory::kPageShift;
constexpr uint32_t kVgaMemoryBytes = 256 * 1024;
constexpr uint32_t kSuperVgaMemoryBytes = 1024 * 1024;
constexpr uint8_t kPowerOnMode = 0x03;

uint32_t memoryBytesFor(const MachineConfig& config) {
  return config.video == "vga-vesa" ? kSuperVgaMemoryBytes : kVgaMemoryBytes;
}

// Memory map select: where the window starts and how many bytes it shows.
struct Window {
  uint32_t base;
  uint32_t bytes;
};
constexpr Window kWindows[4] = {
    {0xA0000, 0x20000}, {0xA0000, 0x10000}, {0xB0000, 0x8000}, {0xB8000, 0x8000}};
}  // namespace

Video::Video(Machine& m)
    : m_(m),
      memory_(memoryBytesFor(m.config()), 0),
      charGen_(vga::kGlyphCount * vga::kGlyphBytes, 0),
      ports_(regs_, [&m] { return m.microseconds(); }, [this] { mapWindows(); }) {
  ports_.attach(m);
  mapWindows();
  bios_ = std::make_unique<VideoBios>(m, *this);
  bios_->setMode(kPowerOnMode);
  // The power-on mode set happens while the machine is still being built: no host call.
  notifyHost_ = true;
}

Video::~Video() = default;

void Video::mapWindows() {
  const Window w = kWindows[(regs_.gc[vga::gc::kMisc] & vga::gc::kMiscMapMask) >> vga::gc::kMiscMapShift];
  m_.memory().unmap(kWindowsFirstPage, kWindowsPages);
  m_.memory().mapHost(w.base >> Memory::kPageShift, w.bytes >> Memory::kPageShift, memory_.data());
}

void Video::loadCharacterGenerator(const uint8_t* glyphs, int height) {
  std::fill(charGen_.begin(), charGen_.end(), 0);
  for (int g = 0; g < vga::kGlyphCount; ++g) {
    std::copy(glyphs + g * height, glyphs + (g + 1) * height, charGen_.begin() + g * vga::kGlyphBytes);
  }
}

void Video::modeChanged() {
  HostLink* host = m_.host();
  if (host && notifyHost_) host->displayChanged(m_);
}

vga::ScanSource Video::scanSource() const {
  return vga::ScanSource{regs_, memory_.data(), uint32_t(memory_.size()), charGen_.data()};
}

void Video::scanOut(Frame& frame) {
  if (const vga::ScanFamily* family = vga::scanFamilyFor(regs_)) {
    family->scanOut(scanSource(), frame);
    return;
  }
  vga::blankFrame(frame, vga::shownDots(regs_), vga::shownLines(regs_));
}

bool Video::textMode() const {
  const vga::ScanFamily* family = vga::scanFamilyFor(regs_);
  return family && family->text;
}

std::string Video::textScreen() const {
  if (!textMode()) return {};
  return vga::textScreenUtf8(scanSource());
}

}  // namespace machine
