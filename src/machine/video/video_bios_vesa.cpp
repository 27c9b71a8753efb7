// VESA BIOS extension 1.2 of the Super-VGA (function 4Fh): controller and mode
// information, mode set and query, and window control, by 4F05h or by a far call to the
// window function the mode information names. The OEM name and the mode list live in the
// card's ROM at C000, as on a real card, so the pointers stay good after the caller's
// buffer is gone.
#include <algorithm>
#include <cstring>

#include "machine/machine.h"
#include "machine/video/vesa_modes.h"
#include "machine/video/video.h"
#include "machine/video/video_bda.h"
#include "machine/video/video_bios.h"

namespace machine {

namespace {
constexpr uint16_t kRomSegment = 0xC000;
constexpr uint32_t kRomBytes = 0x8000;
constexpr uint16_t kOemNameOffset = 0x0100;
constexpr uint16_t kModeListOffset = 0x0180;
constexpr char kOemName[] = "Super-VGA VESA BIOS";
constexpr uint16_t kModeListEnd = 0xFFFF;

constexpr uint16_t kSuccess = 0x004F;
constexpr uint16_t kFailed = 0x014F;
constexpr uint16_t kVersion = 0x0102;
constexpr uint16_t kKeepMemory = 0x8000;
constexpr uint16_t kFirstVesaMode = 0x100;
constexpr uint32_t kInfoBytes = 256;

constexpr uint16_t kModeSupported = 0x0001;
constexpr uint16_t kModeExtendedInfo = 0x0002;
constexpr uint16_t kModeColour = 0x0008;
constexpr uint16_t kModeGraphics = 0x0010;
constexpr uint8_t kMemoryModelPlanar = 3;
constexpr uint8_t kMemoryModelPacked = 4;

// A block of little-endian fields written into emulated memory.
class InfoBlock {
 public:
  explicit InfoBlock(uint32_t linear) : bytes_(kInfoBytes, 0), linear_(linear) {}
  void put8(uint32_t at, uint8_t v) { bytes_[at] = v; }
  void put16(uint32_t at, uint16_t v) {
    bytes_[at] = uint8_t(v);
    bytes_[at + 1] = uint8_t(v >> 8);
  }
  void putFar(uint32_t at, FarAddr a) {
    put16(at, a.off);
    put16(at + 2, a.seg);
  }
  void putText(uint32_t at, const char* text) { std::memcpy(&bytes_[at], text, std::strlen(text)); }
  void store(Memory& memory) const { memory.writeBlock(linear_, bytes_.data(), bytes_.size()); }

 private:
  std::vector<uint8_t> bytes_;
  uint32_t linear_;
};
}  // namespace

void VideoBios::writeRom() {
  if (!vga::hasEgaBios(video_.adapter())) return;
  rom_.assign(kRomBytes, 0);
  rom_[0] = 0x55;
  rom_[1] = 0xAA;
  rom_[2] = uint8_t(kRomBytes / 512);
  const uint32_t first = uint32_t(kRomSegment) << 4 >> Memory::kPageShift;
  m_.memory().mapHost(first, kRomBytes >> Memory::kPageShift, rom_.data());
  const vga::SuperVgaCard* card = video_.superVgaCard();
  if (card && card->chip().banks == vga::BankKind::ati) {
    rom_[vga::kAtiPortWordOffset] = uint8_t(vga::kAtiExtendedPort);
    rom_[vga::kAtiPortWordOffset + 1] = uint8_t(vga::kAtiExtendedPort >> 8);
  }
  if (!vga::hasVesa(video_.adapter())) return;
  std::memcpy(&rom_[kOemNameOffset], kOemName, sizeof kOemName);
  uint32_t at = kModeListOffset;
  for (const vga::VesaMode& mode : vga::vesaModes()) {
    rom_[at++] = uint8_t(mode.number);
    rom_[at++] = uint8_t(mode.number >> 8);
  }
  rom_[at++] = uint8_t(kModeListEnd);
  rom_[at] = uint8_t(kModeListEnd >> 8);
  windowFunction_ = m_.registerNative([this](Regs& r) { vesaWindow(r); });
}

void VideoBios::vesa(Regs& r) {
  if (!vga::hasVesa(video_.adapter())) return;
  switch (r.al()) {
    case 0x00: vesaControllerInfo(r); break;
    case 0x01: vesaModeInfo(r); break;
    case 0x02: vesaSetMode(r); break;
    case 0x03:
      r.bx = vesaMode_ ? vesaMode_ : bda8(videoBda::kMode);
      r.ax = kSuccess;
      break;
    case 0x05: vesaWindow(r); break;
    default: break;  // not in this BIOS: AL stays unlike 4Fh
  }
}

void VideoBios::vesaControllerInfo(Regs& r) {
  InfoBlock info(FarAddr{r.es, r.di}.linear());
  info.putText(0, "VESA");
  info.put16(4, kVersion);
  info.putFar(6, FarAddr{kRomSegment, kOemNameOffset});
  info.putFar(14, FarAddr{kRomSegment, kModeListOffset});
  info.put16(18, uint16_t(video_.memoryBytes() >> 16));
  info.store(m_.memory());
  r.ax = kSuccess;
}

void VideoBios::vesaModeInfo(Regs& r) {
  const vga::VesaMode* mode = vga::findVesaMode(r.cx);
  if (!mode) {
    r.ax = kFailed;
    return;
  }
  const vga::SuperVgaConfig& card = video_.superVga();
  const uint32_t memory = video_.memoryBytes();
  const uint32_t pageBytes = uint32_t(mode->bytesPerLine) * mode->height;
  const uint32_t pages = mode->planar() ? memory / 4 / pageBytes : memory / pageBytes;
  InfoBlock info(FarAddr{r.es, r.di}.linear());
  info.put16(0x00, uint16_t(kModeExtendedInfo | kModeColour | kModeGraphics | (mode->fits(memory) ? kModeSupported : 0)));
  info.put8(0x02, vga::windowAttributes(card, vga::kWindowA));
  info.put8(0x03, vga::windowAttributes(card, vga::kWindowB));
  info.put16(0x04, card.granularityKb);
  info.put16(0x06, vga::windowSizeKb(card));
  info.put16(0x08, vga::windowSegment(card, vga::kWindowA));
  info.put16(0x0A, vga::windowSegment(card, vga::kWindowB));
  info.putFar(0x0C, windowFunction_);
  info.put16(0x10, mode->bytesPerLine);
  info.put16(0x12, mode->width);
  info.put16(0x14, mode->height);
  info.put8(0x16, 8);
  info.put8(0x17, mode->bios.charHeight);
  info.put8(0x18, mode->planar() ? 4 : 1);
  info.put8(0x19, mode->bitsPerPixel);
  info.put8(0x1A, 1);
  info.put8(0x1B, mode->planar() ? kMemoryModelPlanar : kMemoryModelPacked);
  info.put8(0x1D, uint8_t(pages > 0 ? pages - 1 : 0));
  info.put8(0x1E, 1);
  info.store(m_.memory());
  r.ax = kSuccess;
}

// Standard modes go through function 00h; a VESA mode that needs more memory than the
// card has fails and changes nothing.
void VideoBios::vesaSetMode(Regs& r) {
  const bool keep = r.bx & kKeepMemory;
  const auto number = uint16_t(r.bx & ~kKeepMemory);
  if (number < kFirstVesaMode) {
    if (!vga::findBiosMode(uint8_t(number), video_.adapter())) {
      r.ax = kFailed;
      return;
    }
    setMode(uint8_t(number | (keep ? 0x80 : 0)));
    r.ax = kSuccess;
    return;
  }
  const vga::VesaMode* mode = vga::findVesaMode(number);
  if (!mode || !mode->fits(video_.memoryBytes())) {
    r.ax = kFailed;
    return;
  }
  vesaMode_ = number;
  applyMode(mode->bios, keep);
  r.ax = kSuccess;
}

// BH 0: set window BL to position DX; BH 1: DX = its position.
void VideoBios::vesaWindow(Regs& r) {
  const int window = r.bl();
  const bool exists = window <= vga::kWindowB && (vga::windowAttributes(video_.superVga(), window) & vga::kWindowExists);
  if (!exists || r.bh() > 1) {
    r.ax = kFailed;
    return;
  }
  if (r.bh() == 0) {
    video_.setWindowPosition(window, r.dx);
  } else {
    r.dx = video_.windowPosition(window);
  }
  r.ax = kSuccess;
}

// Both windows onto the 64 KB bank `bank`, as a program does it for each arrangement.
void VideoBios::selectBank(uint16_t bank) {
  if (!vga::hasVesa(video_.adapter())) return;
  const vga::SuperVgaConfig& card = video_.superVga();
  const auto position = uint16_t(uint32_t(bank) * 64 / card.granularityKb);
  const auto half = uint16_t(32 / card.granularityKb);
  video_.setWindowPosition(vga::kWindowA, position);
  if (card.windows == vga::WindowLayout::single) return;
  video_.setWindowPosition(vga::kWindowB, card.windows == vga::WindowLayout::twoHalves ? uint16_t(position + half) : position);
}

}  // namespace machine
