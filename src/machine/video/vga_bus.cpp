#include "machine/video/vga_bus.h"

namespace machine::vga {

namespace {
constexpr uint8_t kOpenBus = 0xFF;
constexpr uint16_t kCrtcDataMono = port::kCrtcIndexMono + 1;
constexpr uint16_t kCrtcDataColour = port::kCrtcIndexColour + 1;

struct Range {
  uint16_t first;
  uint16_t last;
};
constexpr Range kMonoCrtc{port::kCrtcIndexMono, port::kStatusMono};
constexpr Range kColourCrtc{port::kCrtcIndexColour, port::kStatusColour};
constexpr Range kVgaCore{port::kAttribute, port::kGraphicsData};
constexpr Range kEgaBeforeDac{port::kAttribute, port::kSequencerData};
constexpr Range kEgaAfterDac{port::kDacData + 1, port::kGraphicsData};
constexpr Range kDac{port::kDacMask, port::kDacData};

// Readable CRTC registers: the EGA's start address, cursor and light pen; a 6845's
// cursor and light pen.
constexpr uint8_t kEgaFirstReadable = crtc::kStartHigh;
constexpr uint8_t kMc6845FirstReadable = crtc::kCursorHigh;
constexpr uint8_t kLastReadable = 0x11;

bool inRange(uint16_t port, Range r) { return port >= r.first && port <= r.last; }
}  // namespace

Bus::Bus(Ports& ports, const Registers& regs, Adapter adapter) : ports_(ports), regs_(regs), adapter_(adapter) {}

void Bus::attach(Machine& m) {
  auto claim = [&](Range r) { m.attachPorts(r.first, uint16_t(r.last - r.first + 1), this); };
  switch (adapter_) {
    case Adapter::vgaVesa:
    case Adapter::vga:
      claim(kMonoCrtc);
      claim(kVgaCore);
      claim(kColourCrtc);
      break;
    case Adapter::ega:
      claim(kMonoCrtc);
      claim(kEgaBeforeDac);
      claim(kEgaAfterDac);
      claim(kColourCrtc);
      break;
    case Adapter::mcga:
      claim(kDac);
      claim(kColourCrtc);
      break;
    case Adapter::hercules: claim(kMonoCrtc); break;
    case Adapter::cga:
    case Adapter::tandy:
    case Adapter::amstrad: claim(kColourCrtc); break;
  }
}

bool Bus::crtcDataReadable() const {
  const uint8_t i = regs_.crtcIndex;
  switch (adapter_) {
    case Adapter::vgaVesa:
    case Adapter::vga:
    case Adapter::mcga: return true;
    case Adapter::ega: return i >= kEgaFirstReadable && i <= kLastReadable;
    default: return i >= kMc6845FirstReadable && i <= kLastReadable;
  }
}

uint8_t Bus::in(uint16_t port) {
  if (port == kCrtcDataMono || port == kCrtcDataColour) return crtcDataReadable() ? ports_.in(port) : kOpenBus;
  const bool status = port == port::kStatusMono || port == port::kStatusColour;
  const bool vga = adapter_ == Adapter::vgaVesa || adapter_ == Adapter::vga;
  const bool mcgaDac = adapter_ == Adapter::mcga && inRange(port, kDac);
  // Elsewhere only the VGA reads back its index and data registers.
  return status || vga || mcgaDac ? ports_.in(port) : kOpenBus;
}

}  // namespace machine::vga
