// The bank registers of the card-specific Super-VGA drivers, one way per card kind: a
// bank is a 64 KB piece of video memory shown at A000. Kinds 2 and 6 have separate read
// and write banks in one register, so each keeps the other half as it was last set.
#include "display/svga_banks.h"

#include "display/vga_io.h"
#include "platform/machine_link.h"

namespace {

constexpr uint16_t kPortSegmentSelect = 0x3CD;
constexpr uint16_t kPortMiscRead = 0x3CC;
constexpr uint16_t kPortMiscWrite = 0x3C2;

uint16_t atiPort = 0;
uint8_t readBank = 0;
uint8_t writeBank = 0;

// Kind 0: PR0A (GC 09) counts 4 KB, behind the lock in GC 0F.
void mapParadise(int bank) {
  gcWrite(0x0F, 0x05);
  gcWrite(0x09, uint8_t(bank * 16));
  gcWrite(0x0F, 0x00);
}

// Kind 1: register B2 of the ATI's extended port, bits 1-4.
void mapAti(int bank) {
  const uint8_t old = indexedRead(atiPort, 0xB2);
  indexedWrite(atiPort, 0xB2, uint8_t((old & 0xE1) | (bank & 0x0F) << 1));
}

// Kinds 2 and 6: one segment select register for both banks.
void writeEt3000() { portOut(kPortSegmentSelect, uint8_t(0x40 + readBank * 8 + writeBank)); }
void writeEt4000() { portOut(kPortSegmentSelect, uint8_t(readBank * 16 + writeBank)); }
void (*writeSegments)() = writeEt3000;

void mapSegments(int bank) {
  readBank = writeBank = uint8_t(bank);
  writeSegments();
}
void mapReadSegment(int bank) {
  readBank = uint8_t(bank);
  writeSegments();
}
void mapWriteSegment(int bank) {
  writeBank = uint8_t(bank);
  writeSegments();
}

// Kind 4: bank bit 0 in SR F9, bit 1 in the misc output's page bit, bit 2 in SR F6,
// between the unlock and the lock of the extended sequencer registers.
void mapVideo7(int bank) {
  const bool wasEnabled = interruptsDisable();
  seqWrite(0x06, 0xEA);
  seqWrite(0xF9, uint8_t((seqRead(0xF9) & 0xFE) | (bank & 1)));
  portOut(kPortMiscWrite, uint8_t((portIn(kPortMiscRead) & 0xDF) | (bank & 2 ? 0x20 : 0)));
  seqWrite(0xF6, uint8_t((seqRead(0xF6) & 0xF0) | (bank & 4 ? 0x05 : 0)));
  seqWrite(0x06, 0xAE);
  interruptsRestore(wasEnabled);
}

// Kind 5: SR 0E, whose bit 1 the card inverts.
void mapTrident(int bank) { seqWrite(0x0E, uint8_t(bank ^ 2)); }

}  // namespace

BankDriver cardBankDriver(int kind) {
  switch (kind) {
    case 0: return BankDriver{mapParadise, nullptr, nullptr};
    case 1:
      atiPort = peekWord(0xC000, 0x0010);
      return BankDriver{mapAti, nullptr, nullptr};
    case 2:
      writeSegments = writeEt3000;
      return BankDriver{mapSegments, mapReadSegment, mapWriteSegment};
    case 4: return BankDriver{mapVideo7, nullptr, nullptr};
    case 5: return BankDriver{mapTrident, nullptr, nullptr};
    case 6:
      writeSegments = writeEt4000;
      return BankDriver{mapSegments, mapReadSegment, mapWriteSegment};
    default: return BankDriver{};
  }
}
