/*
 * Maps 64 KB banks into the A000 window and makes a row that crosses a bank boundary addressable
 * as one run. Selecting a bank with the straddle bit copies both parts of the row into the spare
 * bank and maps that; the next different selection copies them back before anything else is
 * mapped. The current bank in adapterSelection tells which row is out, so every switch must go
 * through these functions, and bankParams must be set before a straddle is selected.
 */
#include "display/bank_select.h"

#include <algorithm>

#include "display/adapter_state.h"
#include "display/screen_geometry.h"
#include "display/screen_state.h"
#include "platform/machine_link.h"
#include "raster/far_span.h"

BankDriver bankDriver;
BankParams bankParams;
uint8_t straddleBuffer[kStraddleBufferBytes];

namespace {

constexpr uint32_t kBankBytes = 0x10000;
constexpr uint32_t kWindow = 0xA0000;

bool separateBanks() { return bankDriver.mapRead && bankDriver.mapWrite; }

void mapBoth(int bank) {
  if (bankDriver.map) bankDriver.map(bank);
}

// Bytes from one bank to another, through a small buffer when one window must do both.
void bankCopy(int fromBank, uint32_t fromOff, int toBank, uint32_t toOff, uint32_t len) {
  uint8_t buffer[256];
  // With two windows one mapping lasts the whole copy; with one, each chunk of up to 256 bytes
  // maps the source and then the target.
  if (separateBanks()) {
    bankDriver.mapRead(fromBank);
    bankDriver.mapWrite(toBank);
  }
  for (uint32_t done = 0; done < len;) {
    const uint32_t n = std::min<uint32_t>(len - done, sizeof buffer);
    if (!separateBanks()) mapBoth(fromBank);
    readLinear(buffer, kWindow + fromOff + done, n);
    if (!separateBanks()) mapBoth(toBank);
    writeLinear(kWindow + toOff + done, buffer, n);
    done += n;
  }
}

void spareStartToBuffer() {
  mapBoth(bankParams.spareBank);
  readLinear(straddleBuffer, kWindow, kStraddleBufferBytes);
}

void bufferToSpareStart() {
  mapBoth(bankParams.spareBank);
  writeLinear(kWindow, straddleBuffer, kStraddleBufferBytes);
}

// The spare bank's start is displaced while it holds the straddling row's second part.
bool spareStartDisplaced(int bank) {
  // When the next bank is the spare itself, the row's second part already lies at its start and
  // nothing is displaced.
  return bankParams.spareVisible && bank + 1 != bankParams.spareBank;
}

void enterStraddle(int bank) {
  const uint32_t below = uint32_t(straddleBelow(bank, bankParams.rowBytes));
  const uint32_t above = uint32_t(bankParams.rowBytes) - below;
  const int spare = bankParams.spareBank;
  // The spare bank's own start must be saved before the row's second part overwrites it. Both
  // parts keep their offsets within a bank, so 0xFFFF still leads on to 0.
  if (spareStartDisplaced(bank)) spareStartToBuffer();
  bankCopy(bank, kBankBytes - below, spare, kBankBytes - below, below);
  if (bank + 1 != spare) bankCopy(bank + 1, 0, spare, 0, above);
}

void leaveStraddle(int bank) {
  const uint32_t below = uint32_t(straddleBelow(bank, bankParams.rowBytes));
  const uint32_t above = uint32_t(bankParams.rowBytes) - below;
  const int spare = bankParams.spareBank;
  // Drawing went to the copy, so both parts go home before the spare bank's start is put back over
  // the second one.
  bankCopy(spare, kBankBytes - below, bank, kBankBytes - below, below);
  if (bank + 1 != spare) bankCopy(spare, 0, bank + 1, 0, above);
  if (spareStartDisplaced(bank)) bufferToSpareStart();
}

void leaveCurrentStraddle() {
  const uint8_t current = adapterSelection.currentBank;
  if (current != kBankUnknown && (current & kBankStraddle)) leaveStraddle(current & 0x7F);
}

void pointerCatchUp() {
  AdapterSelection& a = adapterSelection;
  const DisplayPointerHooks& h = displayPointerHooks;
  // While drawing is suppressed the flag stays set, so a later switch can still redraw the
  // pointer.
  if (!a.pointerMovedWhileLocked || (h.suppressed && h.suppressed())) return;
  a.pointerMovedWhileLocked = 0;
  if (h.redraw) h.redraw();
}

bool screenBanked() { return screenState.screen.flags & RF_BANKED; }

// One window selection outside the straddle scheme: the straddling row goes home first,
// and the next bankSelect maps again whatever it is asked for.
void selectOneWindow(uint8_t bank, void (*map)(int)) {
  if (!screenBanked()) return;
  ++adapterSelection.displayLock;
  const bool wasEnabled = interruptsDisable();
  leaveCurrentStraddle();
  adapterSelection.currentBank = kBankUnknown;
  if (map) map(bank & 0x7F);
  interruptsRestore(wasEnabled);
  --adapterSelection.displayLock;
}

}  // namespace

int straddleBelow(int bank, int rowBytes) {
  // Rows of 640 bytes at bank 0: 65536 % 640 = 256 bytes below the boundary, leaving 384 above. A
  // result of 0 means that a row ends exactly there.
  return int((kBankBytes * uint32_t(bank + 1)) % uint32_t(rowBytes));
}

BankParams bankParamsFor(int format, int rowBytes) {
  BankParams p;
  p.rowBytes = rowBytes;
  switch (format) {
    case FMT_SVGA_800x600x16: case FMT_SVGA_640x400: p.spareBank = 3; break;
    case FMT_SVGA_1024x768: p.spareBank = 0; break;
    default: p.spareBank = 7; break;
  }
  // At one byte a pixel 640 x 400 takes 256000 bytes and reaches into bank 3, which starts at
  // 196608; 800 x 600 takes 480000 and reaches into bank 7, at 458752.
  p.spareVisible = format == FMT_SVGA_640x400 || format == FMT_SVGA_800x600;
  return p;
}

void bankSelect(uint8_t bank) {
  AdapterSelection& a = adapterSelection;
  if (!screenBanked() || bank == a.currentBank) return;
  ++a.displayLock;
  const bool wasEnabled = interruptsDisable();
  // The old row must leave first, since the new one may use the same spare bank and
  // straddleBuffer. The final mapping comes after the copies because they move the window.
  leaveCurrentStraddle();
  if (bank & kBankStraddle) enterStraddle(bank & 0x7F);
  a.currentBank = bank;
  mapBoth(bank & kBankStraddle ? bankParams.spareBank : bank);
  pointerCatchUp();
  --a.displayLock;
  interruptsRestore(wasEnabled);
}

void bankSelectRead(uint8_t bank) {
  selectOneWindow(bank, bankDriver.mapRead ? bankDriver.mapRead : bankDriver.map);
}

void bankSelectWrite(uint8_t bank) {
  selectOneWindow(bank, bankDriver.mapWrite ? bankDriver.mapWrite : bankDriver.map);
}
