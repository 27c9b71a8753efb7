#include "machine/video/svga_card.h"

namespace machine::vga {

namespace {
constexpr uint16_t kSegmentSelect = 0x3CD;
constexpr uint16_t kAtiData = kAtiExtendedPort + 1;

constexpr uint8_t kParadiseBank = 0x09;
constexpr uint8_t kParadiseLock = 0x0F;
constexpr uint8_t kParadiseUnlocked = 0x05;
constexpr uint8_t kParadiseBankMask = 0x7F;

constexpr uint8_t kAtiBank = 0xB2;
constexpr uint8_t kAtiPixels = 0xB3;
constexpr uint8_t kAtiNibbles = 0x10;  // B3 bit 4: two 4-bit pixels a byte

constexpr uint8_t kVideo7Lock = 0x06;
constexpr uint8_t kVideo7Unlock = 0xEA;
constexpr uint8_t kVideo7FirstExtended = 0x80;
constexpr uint8_t kVideo7Bank2 = 0xF6;  // bit 0: bank bit 2
constexpr uint8_t kVideo7Bank0 = 0xF9;  // bit 0: bank bit 0
constexpr uint8_t kMiscPageBit = 0x20;  // misc output bit 5: bank bit 1

constexpr uint8_t kTridentVersion = 0x0B;  // reading it selects the extended register set
constexpr uint8_t kTridentBank = 0x0E;
constexpr uint8_t kTridentInvertedBit = 0x02;
constexpr uint8_t kTridentChip = 0x04;
constexpr uint8_t kMap64kAtA000 = 1;  // graphics misc register, memory map select

constexpr uint16_t kParadiseGranularityKb = 4;
}  // namespace

SuperVgaCard::SuperVgaCard(const CardChip& chip, Registers& regs, SetWindow setWindow)
    : chip_(chip), r_(regs), setWindow_(std::move(setWindow)) {}

SuperVgaConfig SuperVgaCard::windows(uint32_t memoryKb) const {
  SuperVgaConfig c;
  c.memoryKb = memoryKb;
  if (chip_.banks == BankKind::paradise) c.granularityKb = kParadiseGranularityKb;
  if (separateBanks()) c.windows = WindowLayout::readWriteSplit;  // A reads, B writes
  return c;
}

bool SuperVgaCard::out(uint16_t port, uint8_t value) {
  if (port == kSegmentSelect && separateBanks()) {
    segments_ = value;
  } else if (port == kAtiExtendedPort && chip_.banks == BankKind::ati) {
    atiIndex_ = value;
    return true;
  } else if (port == kAtiData && chip_.banks == BankKind::ati) {
    ati_[atiIndex_] = value;
    r_.packedNibbles = ati_[kAtiPixels] & kAtiNibbles;
  } else {
    return false;
  }
  remap();
  return true;
}

bool SuperVgaCard::in(uint16_t port, uint8_t& value) {
  if (port == kSegmentSelect && separateBanks()) {
    value = segments_;
    return true;
  }
  if (port == kAtiData && chip_.banks == BankKind::ati) {
    value = ati_[atiIndex_];
    return true;
  }
  return false;
}

void SuperVgaCard::write(uint16_t indexPort, uint8_t index, uint8_t value) {
  if (indexPort == port::kGraphicsIndex) {
    const bool locked = (gcExt_[kParadiseLock] & 0x07) != kParadiseUnlocked;
    if (chip_.banks == BankKind::paradise && index != kParadiseLock && locked) return;
    gcExt_[index] = value;
  } else if (chip_.banks == BankKind::video7) {
    if (index >= kVideo7FirstExtended && seqExt_[kVideo7Lock] != kVideo7Unlock) return;
    seqExt_[index] = value;
  } else if (chip_.banks == BankKind::trident && index == kTridentVersion) {
    tridentExtended_ = false;  // a write selects the old register set
  } else {
    seqExt_[index] = chip_.banks == BankKind::trident && index == kTridentBank ? value ^ kTridentInvertedBit : value;
  }
  remap();
}

uint8_t SuperVgaCard::read(uint16_t indexPort, uint8_t index) {
  if (indexPort == port::kGraphicsIndex) return gcExt_[index];
  if (chip_.banks == BankKind::video7 && index == kVideo7Lock) return seqExt_[index] == kVideo7Unlock ? 1 : 0;
  if (chip_.banks == BankKind::trident && index == kTridentVersion) {
    tridentExtended_ = true;
    remap();
    return kTridentChip;
  }
  if (chip_.banks == BankKind::trident && index == kTridentBank) return seqExt_[index] ^ kTridentInvertedBit;
  return seqExt_[index];
}

void SuperVgaCard::reset(uint8_t mode) {
  // The Video 7's BIOS leaves the misc output's page bit clear, so bank 0 is mapped; the
  // Trident's extended modes show 128 KB at A000, where its banks do not work.
  if (chip_.banks == BankKind::video7) r_.misc = uint8_t(r_.misc & ~kMiscPageBit);
  if (chip_.banks == BankKind::trident && findCardMode(chip_, mode)) {
    r_.gc[gc::kMisc] = uint8_t(r_.gc[gc::kMisc] & ~gc::kMiscMapMask);
  }
  seqExt_ = {};
  gcExt_ = {};
  ati_ = {};
  ati_[kAtiPixels] = mode == kAtiNibbleMode && chip_.banks == BankKind::ati ? kAtiNibbles : 0;
  r_.packedNibbles = ati_[kAtiPixels] & kAtiNibbles;
  segments_ = 0;
  tridentExtended_ = false;
  positions_ = {0xFFFF, 0xFFFF};
  remap();
}

uint8_t SuperVgaCard::writeBank() const {
  switch (chip_.banks) {
    case BankKind::paradise: return gcExt_[kParadiseBank] & kParadiseBankMask;
    case BankKind::ati: return (ati_[kAtiBank] >> 1) & 0x0F;
    case BankKind::et3000: return segments_ & 0x07;
    case BankKind::et4000: return segments_ & 0x0F;
    case BankKind::video7:
      return uint8_t((seqExt_[kVideo7Bank0] & 1) | (r_.misc & kMiscPageBit ? 2 : 0) | (seqExt_[kVideo7Bank2] & 1) << 2);
    case BankKind::trident: break;
  }
  // The Trident's bank register works in its extended set and with the 64 KB map only.
  const auto map = uint8_t((r_.gc[gc::kMisc] & gc::kMiscMapMask) >> gc::kMiscMapShift);
  return tridentExtended_ && map == kMap64kAtA000 ? seqExt_[kTridentBank] & 0x0F : 0;
}

uint8_t SuperVgaCard::readBank() const {
  if (chip_.banks == BankKind::et3000) return (segments_ >> 3) & 0x07;
  if (chip_.banks == BankKind::et4000) return segments_ >> 4;
  return writeBank();
}

// Positions count granularity units; the Paradise's bank register already does. Most
// register writes (the graphics controller in pixel loops) move nothing.
void SuperVgaCard::remap() {
  const bool split = separateBanks();
  const WindowPositions now{uint16_t(split ? readBank() : writeBank()), uint16_t(split ? writeBank() : 0)};
  if (now == positions_) return;
  positions_ = now;
  setWindow_(kWindowA, now[kWindowA]);
  if (split) setWindow_(kWindowB, now[kWindowB]);
}

}  // namespace machine::vga
