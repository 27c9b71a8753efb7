/*
 * Builds the emulated display adapter and turns its registers and memory into pictures or text.
 * Port accesses are offered to the bus first and fall through to the standard ports when it does
 * not take them. A callback from the ports or a moved window leads to mapWindows, which has to run
 * again whenever the memory is replaced. Scan-out picks its family from the registers at each
 * call, so no mode number is kept here.
 */
#include "machine/video/video.h"

#include <algorithm>

#include "machine/machine.h"
#include "machine/video/pc_family.h"
#include "machine/video/scan_family.h"
#include "machine/video/scan_layout.h"
#include "machine/video/video_bios.h"

namespace machine {

namespace {
constexpr uint8_t kPowerOnColourMode = 0x03;
constexpr uint8_t kPowerOnMonoMode = 0x07;

uint8_t powerOnMode(vga::Adapter adapter) {
  return vga::monochromeAtPowerOn(adapter) ? kPowerOnMonoMode : kPowerOnColourMode;
}

std::unique_ptr<vga::SuperVgaCard> makeCard(const MachineConfig& config, vga::Registers& regs,
                                            vga::SuperVgaCard::SetWindow setWindow) {
  const vga::CardChip* chip = vga::cardChip(vga::superVgaCardFor(config.video));
  return chip ? std::make_unique<vga::SuperVgaCard>(*chip, regs, std::move(setWindow)) : nullptr;
}
}  // namespace

// Members are initialised in declaration order, and that order matters: memory_ is sized from
// adapter_, and bus_ takes the pointer held by card_. The body maps the windows before it creates
// the BIOS, whose first mode set already writes to ports and memory.
Video::Video(Machine& m)
    : m_(m),
      adapter_(vga::adapterFor(m.config().video)),
      memory_(vga::videoMemoryBytes(adapter_, m.config().videoMemoryKb), 0),
      charGen_(vga::kGlyphCount * vga::kGlyphBytes, 0),
      ports_(regs_, [&m] { return m.microseconds(); }, [this] { mapWindows(); }),
      card_(makeCard(m.config(), regs_, [this](int window, uint16_t at) { setWindowPosition(window, at); })),
      bus_(ports_, regs_, adapter_, card_.get()),
      handler_(std::make_unique<WindowHandler>(*this)) {
  superVga_.memoryKb = m.config().videoMemoryKb;
  if (card_) superVga_ = card_->windows(superVga_.memoryKb);
  ports_.setExtended(card_.get());
  bus_.attach(m);
  vga::installPcFamilyMarks(m, adapter_, memory_.data());
  mapWindows();
  bios_ = std::make_unique<VideoBios>(m, *this);
  bios_->setMode(powerOnMode(adapter_));
  // The power-on mode set happens while the machine is still being built: no host call.
  notifyHost_ = true;
}

Video::~Video() = default;

void Video::configureSuperVga(const vga::SuperVgaConfig& config) {
  superVga_ = config;
  memory_.assign(vga::videoMemoryBytes(adapter_, superVga_.memoryKb), 0);
  positions_ = {};
  // The assign above may move the buffer while the page routes hold raw pointers, and RouteKey has
  // no field for the buffer, so an equal key must not count as up to date here.
  routesApplied_ = false;
  mapWindows();
  bios_->setMode(powerOnMode(adapter_));
}

void Video::clearMemory() { std::fill(memory_.begin(), memory_.end(), uint8_t(0)); }

uint8_t Video::adapterIn(uint16_t port) {
  if (uint8_t value = 0; bus_.cardIn(port, value)) return value;
  return ports_.in(port);
}

void Video::adapterOut(uint16_t port, uint8_t value) {
  if (!bus_.cardOut(port, value)) ports_.out(port, value);
}

void Video::setWindowPosition(int window, uint16_t position) {
  positions_[size_t(window)] = position;
  mapWindows();
}

void Video::loadCharacterGenerator(const uint8_t* glyphs, int height) {
  std::fill(charGen_.begin(), charGen_.end(), 0);
  // Glyphs are packed in the source but sit in fixed slots here: with height 8, glyph 65 is read
  // from byte 520 and stored at 65 * kGlyphBytes. A height above kGlyphBytes would run the last
  // copy past the buffer.
  for (int g = 0; g < vga::kGlyphCount; ++g) {
    std::copy(glyphs + g * height, glyphs + (g + 1) * height, charGen_.begin() + g * vga::kGlyphBytes);
  }
}

void Video::modeChanged() {
  HostLink* host = m_.host();
  if (host && notifyHost_) host->displayChanged(m_);
}

vga::ScanSource Video::scanSource() const {
  const auto bytes = uint32_t(memory_.size());
  // A quarter of the memory is the length of one plane, since planar modes store the planes end to
  // end.
  return vga::ScanSource{regs_, memory_.data(), bytes, bytes / 4, charGen_.data(), vga::egaMonitor(adapter_)};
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
