// PostScript (language level 2): every band becomes a 1-bit image, grey for one plane and
// RGB with the three ink planes inverted for colour, placed from the top left corner of the
// printable area of whatever page size the printer has. Any PostScript printer, and CUPS
// through lp, prints it.
#pragma once

#include "machine/printer/native_module.h"

namespace machine::printer {

class PostScriptModule : public NativeModule {
 public:
  void resetPass(ModuleOutput& out) override;
  void startPass(ModuleOutput& out) override;
  void band(ModuleOutput& out, const Band& band) override;
  void eject(ModuleOutput& out) override;
  void skip(ModuleOutput&, int rows) override { row_ += rows; }

 private:
  void prologue(ModuleOutput& out);
  bool started_ = false;
  bool pageOpen_ = false;
  int page_ = 0;
  int row_ = 0;  // dot rows from the top of the printable area
};

}  // namespace machine::printer
