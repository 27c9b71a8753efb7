// What a native printer module sees: the settings of its driver record, the band the
// program hands over, and the way out for bytes, which is the program's own byte routine.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "machine/memory.h"

namespace machine {
class Machine;
}

namespace machine::printer {

// A driver record as our modules read it (module_file.h).
struct DriverSettings {
  uint16_t horizontalDpi = 0;
  uint16_t verticalDpi = 0;
  uint8_t widthEighths = 0;
  bool colour = false;
  uint8_t topMargin = 0;
  uint8_t leftMargin = 0;
  uint8_t pins = 0;
  uint8_t graphicsMode = 0;
  uint16_t feedUnits = 0;
};

DriverSettings parseDriverRecord(const uint8_t* record, uint16_t length);

// One band: planes of rows x bytesPerRow bytes, 8 dots a byte, leftmost dot in bit 7.
struct Band {
  std::array<std::vector<uint8_t>, 3> planes;
  int planeCount = 1;
  int rows = 0;
  int pins = 0;
  int bytesPerRow = 0;
  int leftSkip = 0;  // bytes of blank paper before each row

  bool dot(int plane, int row, int column) const {
    const uint8_t byte = planes[size_t(plane)][size_t(row * bytesPerRow + column / 8)];
    return byte & (0x80 >> (column % 8));
  }
};

// Bytes to the printer through the program's byte routine, whose far address the program
// wrote at offset 0 of the module. Once the routine answers a status that says stop, the
// rest of the call's bytes are dropped.
class ModuleOutput {
 public:
  ModuleOutput(Machine& m, uint16_t moduleSegment);
  void put(uint8_t byte);
  void bytes(const uint8_t* data, size_t count);
  void text(std::string_view s);
  void number(long value);  // decimal digits
  bool stopped() const { return stopped_; }

 private:
  Machine& m_;
  FarAddr routine_;
  bool stopped_ = false;
};

// The module's work area, when it asked for one.
struct WorkArea {
  FarAddr at;
  uint16_t bytes = 0;
};

class NativeModule {
 public:
  virtual ~NativeModule() = default;
  virtual void setup(const DriverSettings& s) { settings_ = s; }
  virtual void resetPass(ModuleOutput&) {}
  virtual void startPass(ModuleOutput&) {}
  virtual void band(ModuleOutput& out, const Band& band) = 0;
  virtual void eject(ModuleOutput&) {}
  virtual void skip(ModuleOutput&, int rows) = 0;
  virtual uint16_t workAreaBytes() const { return 0; }
  void setWorkArea(Machine& m, WorkArea area) {
    machine_ = &m;
    work_ = area;
  }

 protected:
  DriverSettings settings_;
  Machine* machine_ = nullptr;
  WorkArea work_;
};

// The native module of a module file's name; nullptr for a name we have none for.
std::unique_ptr<NativeModule> makeNativeModule(std::string_view name);

}  // namespace machine::printer
