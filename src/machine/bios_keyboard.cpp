// BIOS keyboard: the type-ahead buffer in the data area, the shift flags and INT 16h.
#include "machine/bios.h"
#include "machine/bios_data.h"
#include "machine/machine.h"

namespace machine {

namespace {

uint16_t nextSlot(uint16_t slot) {
  slot = uint16_t(slot + 2);
  return slot >= bda::kKeyBufferEnd ? bda::kKeyBufferStart : slot;
}

}  // namespace

void Bios::keyStroke(uint8_t scanCode, uint8_t ascii) {
  Memory& mem = m_.memory();
  const uint16_t tail = bda::word(mem, bda::kKeyTail);
  const uint16_t next = nextSlot(tail);
  // A full buffer drops the key (a real BIOS beeps).
  if (next == bda::word(mem, bda::kKeyHead)) return;
  bda::setWord(mem, tail, uint16_t(scanCode << 8 | ascii));
  bda::setWord(mem, bda::kKeyTail, next);
}

void Bios::setShiftFlags(uint8_t flags) { bda::setByte(m_.memory(), bda::kShiftFlags, flags); }

uint8_t Bios::shiftFlags() const { return bda::byte(m_.memory(), bda::kShiftFlags); }

bool Bios::keyBufferEmpty() const {
  const Memory& mem = m_.memory();
  return bda::word(mem, bda::kKeyHead) == bda::word(mem, bda::kKeyTail);
}

uint16_t Bios::firstKey() const {
  const Memory& mem = m_.memory();
  return bda::word(mem, bda::word(mem, bda::kKeyHead));
}

uint16_t Bios::takeKey() {
  Memory& mem = m_.memory();
  const uint16_t key = firstKey();
  bda::setWord(mem, bda::kKeyHead, nextSlot(bda::word(mem, bda::kKeyHead)));
  return key;
}

void Bios::keyboardService(Regs& r) {
  switch (r.ah()) {
    case 0x00:
    case 0x10:
      while (keyBufferEmpty()) m_.idle();
      r.ax = takeKey();
      return;
    case 0x01:
    case 0x11:
      // A check is no wait: the program goes on working, so the host may only poll.
      if (keyBufferEmpty()) m_.poll();
      r.setZero(keyBufferEmpty());
      if (!keyBufferEmpty()) r.ax = firstKey();
      return;
    case 0x02:
      r.setAl(shiftFlags());
      return;
    case 0x12:
      r.setAl(shiftFlags());
      r.setAh(bda::byte(m_.memory(), bda::kShiftFlags2));
      return;
    default:
      return;
  }
}

}  // namespace machine
