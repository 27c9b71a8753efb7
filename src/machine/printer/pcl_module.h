// PCL raster graphics (HP LaserJet and DeskJet): uncompressed rows, one plane for black or
// the three planes of the CMY palette for colour, from the top left corner of the logical
// page.
#pragma once

#include "machine/printer/native_module.h"

namespace machine::printer {

class PclModule : public NativeModule {
 public:
  void resetPass(ModuleOutput& out) override;
  void startPass(ModuleOutput& out) override;
  void band(ModuleOutput& out, const Band& band) override;
  void eject(ModuleOutput& out) override;
  void skip(ModuleOutput& out, int rows) override;

 private:
  bool pageOpen_ = false;  // started and not ejected
};

}  // namespace machine::printer
