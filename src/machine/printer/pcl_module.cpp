#include "machine/printer/pcl_module.h"

namespace machine::printer {

namespace {

constexpr uint8_t kEsc = 0x1B;
constexpr uint8_t kFormFeed = 0x0C;

// ESC * <group> <value> <letter>
void command(ModuleOutput& out, char group, long value, char letter) {
  out.put(kEsc);
  out.put('*');
  out.put(uint8_t(group));
  out.number(value);
  out.put(uint8_t(letter));
}

}  // namespace

void PclModule::resetPass(ModuleOutput& out) {
  // A pass that ended without an eject (continuous paper) still owes its page.
  if (pageOpen_) eject(out);
  out.put(kEsc);
  out.put('E');
}

void PclModule::startPass(ModuleOutput& out) {
  command(out, 't', settings_.horizontalDpi, 'R');  // raster resolution
  if (settings_.colour) command(out, 'r', -3, 'U');  // three planes, CMY palette
  out.put(kEsc);
  out.text("*p0x0Y");                               // cursor to the top left corner
  command(out, 'r', 1, 'A');                         // raster graphics from the cursor
  pageOpen_ = true;
}

void PclModule::band(ModuleOutput& out, const Band& band) {
  const int rowBytes = band.leftSkip + band.bytesPerRow;
  for (int row = 0; row < band.rows && !out.stopped(); ++row) {
    for (int p = 0; p < band.planeCount; ++p) {
      // Every plane but the last of a row is sent with V, the last with W.
      command(out, 'b', rowBytes, p + 1 < band.planeCount ? 'V' : 'W');
      for (int i = 0; i < band.leftSkip; ++i) out.put(0);
      out.bytes(&band.planes[size_t(p)][size_t(row * band.bytesPerRow)], size_t(band.bytesPerRow));
    }
  }
}

void PclModule::skip(ModuleOutput& out, int rows) { command(out, 'b', rows, 'Y'); }

void PclModule::eject(ModuleOutput& out) {
  out.put(kEsc);
  out.text("*rB");
  out.put(kFormFeed);
  pageOpen_ = false;
}

}  // namespace machine::printer
