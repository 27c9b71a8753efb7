/*
 * Filters port accesses by the kind of adapter before they reach the full VGA model. Attaching
 * claims the port ranges of that kind; after that, each access is offered first to the card's own
 * ports, then checked against the CRTC rules, and only then handed to the shared port model. Reads
 * that the adapter does not answer give FF.
 */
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
constexpr Range kHerculesConfig{crt::kHerculesConfig, crt::kHerculesConfig};
constexpr Range kColourCrtc{port::kCrtcIndexColour, port::kStatusColour};
constexpr Range kCgaOwn{port::kCrtcIndexColour, 0x3DF};  // with the Tandy's and Amstrad's ports
constexpr Range kVgaCore{port::kAttribute, port::kGraphicsData};
// The EGA's claim is split around the DAC: it stops at 3C5 and resumes at 3CA, leaving 3C6-3C9
// unclaimed.
constexpr Range kEgaBeforeDac{port::kAttribute, port::kSequencerData};
constexpr Range kEgaAfterDac{port::kDacData + 1, port::kGraphicsData};
constexpr Range kDac{port::kDacMask, port::kDacData};
constexpr Range kSegmentSelect{0x3CD, 0x3CD};
constexpr Range kAtiExtended{kAtiExtendedPort, kAtiExtendedPort + 1};

// Readable CRTC registers: the EGA's start address, cursor and light pen; a 6845's
// cursor and light pen.
constexpr uint8_t kEgaFirstReadable = crtc::kStartHigh;
constexpr uint8_t kMc6845FirstReadable = crtc::kCursorHigh;
constexpr uint8_t kLastReadable = 0x11;

bool inRange(uint16_t port, Range r) { return port >= r.first && port <= r.last; }

crt::Card crtCard(Adapter adapter) {
  switch (adapter) {
    case Adapter::cga: return crt::Card::cga;
    case Adapter::tandy: return crt::Card::tandy;
    case Adapter::amstrad: return crt::Card::amstrad;
    case Adapter::hercules: return crt::Card::hercules;
    default: return crt::Card::none;
  }
}
}  // namespace

Bus::Bus(Ports& ports, Registers& regs, Adapter adapter, SuperVgaCard* card)
    : ports_(ports), regs_(regs), adapter_(adapter), crt_(regs, ports), card_(card) {
  // The card kind lives in the shared register file, so it has to be set before code that reads
  // the registers relies on it.
  regs_.crt.card = crtCard(adapter);
}

void Bus::attach(Machine& m) {
  // Ranges include both ends, hence the + 1: 3C0-3CF is a claim of 16 ports.
  auto claim = [&](Range r) { m.attachPorts(r.first, uint16_t(r.last - r.first + 1), this); };
  switch (adapter_) {
    case Adapter::superVga:
      claim(kSegmentSelect);
      claim(kAtiExtended);
      [[fallthrough]];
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
    case Adapter::hercules:
      claim(kMonoCrtc);
      claim(kHerculesConfig);
      break;
    case Adapter::cga:
    case Adapter::tandy:
    case Adapter::amstrad: claim(kCgaOwn); break;
  }
}

bool Bus::cardOut(uint16_t port, uint8_t value) {
  // With a Super-VGA card present its answer is final, and the 6845 ports are not tried.
  if (card_) return card_->out(port, value);
  return crt_.out(port, value);
}

bool Bus::cardIn(uint16_t port, uint8_t& value) { return card_ && card_->in(port, value); }

// The answer depends on the index last selected: the EGA reads back 0C-11, a 6845 only 0E-11.
bool Bus::crtcDataReadable() const {
  const uint8_t i = regs_.crtcIndex;
  switch (adapter_) {
    case Adapter::vgaVesa:
    case Adapter::vga:
    case Adapter::superVga:
    case Adapter::mcga: return true;
    case Adapter::ega: return i >= kEgaFirstReadable && i <= kLastReadable;
    default: return i >= kMc6845FirstReadable && i <= kLastReadable;
  }
}

// A 6845 has no write protection: its registers take every value as it comes.
void Bus::out(uint16_t port, uint8_t value) {
  if (cardOut(port, value)) return;
  const bool crtcData = port == kCrtcDataMono || port == kCrtcDataColour;
  // This path goes round the write protection in Ports, where bit 7 of register 11 would lock
  // registers 0-7. An index past the last register falls through to Ports, which drops it.
  if (crtcData && hasMc6845(adapter_) && regs_.crtcIndex < crtc::kCount) {
    // Only the data port chosen by the misc register stores the value: with the colour bit set,
    // 3D5 does and a write to 3B5 is swallowed.
    const bool answers = port == (regs_.misc & misc::kColourIo ? kCrtcDataColour : kCrtcDataMono);
    if (answers) regs_.crtc[regs_.crtcIndex] = value;
    return;
  }
  ports_.out(port, value);
}

uint8_t Bus::in(uint16_t port) {
  if (uint8_t value = 0; cardIn(port, value)) return value;
  if (port == kCrtcDataMono || port == kCrtcDataColour) return crtcDataReadable() ? ports_.in(port) : kOpenBus;
  // Status reads pass on every adapter, because besides giving the retrace bits they reset the
  // attribute flip-flop in Ports.
  const bool status = port == port::kStatusMono || port == port::kStatusColour;
  const bool vga = (adapterBit(adapter_) & kVgaAdapters) != 0;
  const bool mcgaDac = adapter_ == Adapter::mcga && inRange(port, kDac);
  // Elsewhere only the VGA reads back its index and data registers.
  return status || vga || mcgaDac ? ports_.in(port) : kOpenBus;
}

}  // namespace machine::vga
