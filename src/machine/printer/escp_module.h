// ESC/P dot-matrix printers, 9-pin and 24-pin: each band goes across the paper as bit-image
// columns (ESC *), one pass per ink with the ribbon colour chosen by ESC r on colour
// printers, then the paper moves on by the band's rows (ESC J). The columns are put
// together in the work area the module asks for.
#pragma once

#include "machine/printer/native_module.h"

namespace machine::printer {

class EscpModule : public NativeModule {
 public:
  void resetPass(ModuleOutput& out) override;
  void band(ModuleOutput& out, const Band& band) override;
  void eject(ModuleOutput& out) override;
  void skip(ModuleOutput& out, int rows) override;
  uint16_t workAreaBytes() const override;

 private:
  void pass(ModuleOutput& out, const Band& band, int plane);
  void feed(ModuleOutput& out, int rows);
  int bytesPerColumn() const { return (settings_.pins + 7) / 8; }
};

}  // namespace machine::printer
