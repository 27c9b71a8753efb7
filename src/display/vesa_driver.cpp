// Extra-VGA formats through the VESA BIOS: its mode numbers, the windows of the mode, and
// the bank programming through function 4F05h.
#include "display/adapter_drivers.h"
#include "display/bank_select.h"
#include "display/screen_geometry.h"
#include "display/vesa_windows.h"
#include "platform/dos.h"
#include "platform/video_bios.h"

namespace {

// Indexed by format number less FMT_SVGA_800x600x16, so the entries must stay in format order;
// sorting them by mode number would set wrong modes.
constexpr uint16_t kVesaModes[] = {0x102, 0x100, 0x101, 0x104, 0x103, 0x105};  // 17..22

enum : uint8_t { WINDOW_A = 0, WINDOW_B = 1 };

VesaWindows vesa;

// Positions count in granularity steps: at 4 KB the factor is 16, so bank 3 lies at position 48,
// which is 192 KB.
uint16_t position(int bank) { return uint16_t(bank * vesa.factor); }

void mapOneWindow(int bank) { vesaSetWindow(WINDOW_A, position(bank)); }

// At 32 KB granularity the factor is 2, so bank 3 puts A at 6 and B at 7.
void mapTwoHalves(int bank) {
  vesaSetWindow(WINDOW_A, position(bank));
  vesaSetWindow(WINDOW_B, uint16_t(position(bank) + vesa.factor / 2));
}

void mapBothWindows(int bank) {
  vesaSetWindow(WINDOW_A, position(bank));
  vesaSetWindow(WINDOW_B, position(bank));
}

void mapReadWindow(int bank) { vesaSetWindow(vesa.readWindow, position(bank)); }
void mapWriteWindow(int bank) { vesaSetWindow(uint8_t(1 - vesa.readWindow), position(bank)); }

BankDriver driverFor(VesaArrangement a) {
  switch (a) {
    case VesaArrangement::OneWindow: return BankDriver{mapOneWindow, nullptr, nullptr};
    case VesaArrangement::TwoHalves: return BankDriver{mapTwoHalves, nullptr, nullptr};
    case VesaArrangement::ReadAndWrite: break;
  }
  return BankDriver{mapBothWindows, mapReadWindow, mapWriteWindow};
}

// The BIOS needs a real-mode address to fill, hence the temporary DOS block. `info` is written
// even when the call fails, so only a true answer makes it usable.
bool readModeInfo(uint16_t mode, VesaModeInfo& info) {
  const uint16_t seg = dosAlloc(kVesaInfoBytes);
  if (!seg) return false;
  uint8_t record[kVesaInfoBytes];
  const bool answered = vesaModeInfo(mode, FarPtr{seg, 0}) == kVesaSuccess;
  for (int i = 0; i < kVesaInfoBytes; ++i) record[i] = peekByte(seg, uint16_t(i));
  dosFree(seg);
  info = vesaParseModeInfo(record);
  return answered;
}

}  // namespace

int vesaModeSet(int format) {
  const int hw = hardwareFormat(format);
  if (!isExtraVga(hw)) return 0;
  const uint16_t mode = kVesaModes[hw - FMT_SVGA_800x600x16];
  VesaModeInfo info;
  if (vesaSetMode(mode) != kVesaSuccess || !readModeInfo(mode, info)) return 0;
  if (!vesaWindowsFor(info, vesa)) return 0;
  // bankDriver is replaced only after the windows are accepted, so a 0 leaves the earlier driver
  // installed.
  bankDriver = driverFor(vesa.arrangement);
  return 1;
}
