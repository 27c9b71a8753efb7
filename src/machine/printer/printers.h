// The printer side of the machine: the BIOS printer service (INT 17h) on the ports named by
// --lpt1 and --lpt2, and the native printer modules behind module files in memory.
#pragma once

#include <array>
#include <memory>

#include "machine/printer/module_host.h"
#include "machine/printer/printer_port.h"
#include "machine/regs.h"

namespace machine {

class Machine;

class Printers {
 public:
  explicit Printers(Machine& m);

  // A far call that no native routine serves: a printer module's entry, or nothing.
  bool callModule(FarAddr routine, Regs& r) { return modules_.call(routine, r); }
  // At safe points: ends jobs of ports that have been quiet long enough.
  void tick();
  void endJobs();

 private:
  void service(Regs& r);  // INT 17h

  Machine& m_;
  std::array<std::unique_ptr<printer::PrinterPort>, 2> ports_;
  printer::ModuleHost modules_;
};

}  // namespace machine
