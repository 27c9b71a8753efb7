// Far calls into printer module files. The program loads a module file into a DOS block and
// calls its entry offsets; when the block holds our header, the call goes to the native
// module the header names, one instance per block, created when the module is set up.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "machine/memory.h"
#include "machine/printer/native_module.h"
#include "machine/regs.h"

namespace machine {
class Machine;
}

namespace machine::printer {

class ModuleHost {
 public:
  explicit ModuleHost(Machine& m) : m_(m) {}
  // Serves a call at `routine`; false when no module file lies there.
  bool call(FarAddr routine, Regs& r);

 private:
  std::unique_ptr<NativeModule> createFor(uint16_t segment) const;
  void setup(uint16_t segment, Regs& r);
  void band(NativeModule& module, ModuleOutput& out, const Regs& r) const;

  Machine& m_;
  std::map<uint16_t, std::unique_ptr<NativeModule>> modules_;  // by block segment
};

}  // namespace machine::printer
