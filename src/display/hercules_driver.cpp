// Hercules graphics, 720 x 348: the BIOS knows only text, so the driver allows graphics,
// switches the display off, programs the CRT controller for 45 characters of 16 dots
// and 87 rows of 4 scan lines, clears the first 32 KB and shows page 0.
#include <cstdint>

#include "display/adapter_drivers.h"
#include "display/vga_io.h"
#include "platform/machine_link.h"
#include "raster/far_span.h"

namespace {

constexpr uint16_t kPortCrtcIndex = 0x3B4;
constexpr uint16_t kPortMode = 0x3B8;
constexpr uint16_t kPortConfig = 0x3BF;
constexpr uint8_t kConfigGraphicsAllowed = 0x01;
constexpr uint8_t kModeGraphicsOff = 0x02;
constexpr uint8_t kModeGraphicsOn = 0x0A;  // graphics, display on, page 0
constexpr uint8_t kCrtc[12] = {0x35, 0x2D, 0x2E, 0x07, 0x5B, 0x02, 0x57, 0x57, 0x02, 0x03, 0x00, 0x00};
constexpr uint16_t kSegB000 = 0xB000;
constexpr uint32_t kClearBytes = 16384 * 2;

}  // namespace

int herculesModeSet() {
  const bool wasEnabled = interruptsDisable();
  portOut(kPortConfig, kConfigGraphicsAllowed);
  portOut(kPortMode, kModeGraphicsOff);
  interruptsRestore(wasEnabled);
  for (uint8_t i = 0; i < sizeof kCrtc; ++i) indexedWrite(kPortCrtcIndex, i, kCrtc[i]);
  static const uint8_t kZeros[kClearBytes] = {};
  writeLinear(linearOf(kSegB000, 0), kZeros, kClearBytes);
  portOut(kPortMode, kModeGraphicsOn);
  return 1;
}
