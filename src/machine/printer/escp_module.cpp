/*
 * Prints bands on ESC/P printers by turning rows of dots into columns of pins. The band is sent
 * one ink plane at a time, and the paper moves only after the last plane, so the inks land on the
 * same rows. Columns are built in the work area in emulated memory and read back from there on
 * their way to the printer, so the work area must be set before a band can print.
 */
#include "machine/printer/escp_module.h"

#include <algorithm>

#include "machine/machine.h"

namespace machine::printer {

namespace {

constexpr uint8_t kEsc = 0x1B;
constexpr uint8_t kCarriageReturn = 0x0D;
constexpr uint8_t kFormFeed = 0x0C;
constexpr int kLongestFeed = 255;
// ESC r ribbon colours of the three ink planes (cyan, magenta, yellow), and black.
constexpr uint8_t kInkColours[3] = {2, 1, 4};
constexpr uint8_t kBlack = 0;

}  // namespace

uint16_t EscpModule::workAreaBytes() const {
  const uint32_t columns = uint32_t(settings_.widthEighths) * settings_.horizontalDpi / 8;
  // 80 eighths at 180 dpi and 24 pins give 1800 columns of 3 bytes, 5400 in all. The cap keeps a
  // larger product from wrapping in 16 bits.
  return uint16_t(std::min<uint32_t>(columns * uint32_t(bytesPerColumn()), 0xFFF0));
}

void EscpModule::resetPass(ModuleOutput& out) {
  out.put(kEsc);
  out.put('@');
}

// One pass of the head: bit-image columns, top pin in bit 7 of a column's first byte.
void EscpModule::pass(ModuleOutput& out, const Band& band, int plane) {
  const int columns = (band.leftSkip + band.bytesPerRow) * 8;
  const int perColumn = bytesPerColumn();
  out.put(kEsc);
  out.put('*');
  out.put(settings_.graphicsMode);
  // The count covers the whole line and is sent once, low byte first, however many chunks follow:
  // 816 columns go as 48 and 3.
  out.put(uint8_t(columns & 0xFF));
  out.put(uint8_t(columns >> 8));
  const int skipDots = band.leftSkip * 8;
  // Whole columns only: 100 bytes hold 33 columns of 3 bytes.
  const int fit = work_.bytes / perColumn;
  Memory& mem = machine_->memory();
  for (int first = 0; first < columns && !out.stopped(); first += fit) {
    const int count = std::min(fit, columns - first);
    for (int c = 0; c < count; ++c) {
      const int column = first + c - skipDots;
      for (int k = 0; k < perColumn; ++k) {
        uint8_t bits = 0;
        for (int bit = 0; bit < 8; ++bit) {
          const int row = k * 8 + bit;
          // Columns in the left skip and rows past a short band stay blank; testing them first
          // keeps dot() inside the plane.
          if (column >= 0 && row < band.rows && band.dot(plane, row, column)) bits |= uint8_t(0x80 >> bit);
        }
        mem.write8(work_.at.linear() + uint32_t(c * perColumn + k), bits);
      }
    }
    for (int i = 0; i < count * perColumn; ++i) out.put(mem.read8(work_.at.linear() + uint32_t(i)));
  }
  // Back to the left edge without a feed, so the next ink overprints this one.
  out.put(kCarriageReturn);
}

void EscpModule::band(ModuleOutput& out, const Band& band) {
  // Without the work area the module asked for there is nowhere to build the columns.
  if (!machine_ || work_.bytes < bytesPerColumn()) return;
  for (int p = 0; p < band.planeCount; ++p) {
    if (band.planeCount == 3) {
      out.put(kEsc);
      out.put('r');
      out.put(kInkColours[p]);
    }
    pass(out, band, p);
  }
  // The ribbon would otherwise stay on the last ink.
  if (band.planeCount == 3) {
    out.put(kEsc);
    out.put('r');
    out.put(kBlack);
  }
  feed(out, band.rows);
}

void EscpModule::feed(ModuleOutput& out, int rows) {
  if (settings_.verticalDpi == 0) return;
  int units = int(long(rows) * settings_.feedUnits / settings_.verticalDpi);
  while (units > 0 && !out.stopped()) {
    // ESC J takes a single byte, so 600 units go as 255, 255 and 90.
    const int step = std::min(units, kLongestFeed);
    out.put(kEsc);
    out.put('J');
    out.put(uint8_t(step));
    units -= step;
  }
}

void EscpModule::skip(ModuleOutput& out, int rows) { feed(out, rows); }

void EscpModule::eject(ModuleOutput& out) { out.put(kFormFeed); }

}  // namespace machine::printer
