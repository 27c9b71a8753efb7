// Printing tests: a machine whose C: holds the generated printer files, the printer port
// LPT1 writing into a file there, printing's records reset and the program directory C:\.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../device_test_support.h"
#include "../dos_test_support.h"
#include "machine/printer/printers.h"
#include "module_test_support.h"
#include "page/page_document.h"
#include "platform/alerts.h"
#include "platform/dos.h"
#include "platform/machine_link.h"
#include "print/print_settings.h"
#include "print/printer_module.h"

namespace print_test {

namespace fs = std::filesystem;

inline machine::MachineConfig printingConfig(const fs::path& c, const std::string& lpt1) {
  machine::MachineConfig cfg;
  cfg.drives['C'] = c.string();
  cfg.lpt1 = lpt1;
  return cfg;
}

struct PrintingMachine : ::testing::Test {
  explicit PrintingMachine(const std::string& lpt1 = "printed.prn")
      : m(printingConfig(dir.path(), lpt1.empty() || lpt1[0] == '|' ? lpt1 : (dir.path() / lpt1).string()),
          &host) {
    platformAttach(&m);
    criticalErrorHandlerInstall();
    for (const char* name : {"PRLIST.PSF", "PRDRIVER.PSF", "PRINTER0.BIN", "PRINTER1.BIN", "PRINTER2.BIN",
                             "PRINTER3.BIN"}) {
      fs::copy_file(programDir() / name, dir.path() / name);
    }
    printSettingsReset();
    printerModule = LoadedModule{};
    printEnvironment = PrintEnvironment{};
    printEnvironment.programDirectory = "c:\\";
    printEnvironment.screenAspect = Aspect{0, 0, 1, 1};
    alertFormsReset();
  }
  ~PrintingMachine() override { alertFormsReset(); }

  std::string printed() {
    m.printers().endJobs();
    const fs::path p = dir.path() / "printed.prn";
    return fs::exists(p) ? dos_test::readHost(p) : "";
  }

  dos_test::TempDir dir;
  testing_host::FakeHost host;
  machine::Machine m;
};

// What a fatal exit printed; the body must end in it.
template <typename Body>
std::string fatalOutput(Body body) {
  ::testing::internal::CaptureStdout();
  try {
    body();
  } catch (const machine::ProgramExit&) {
  }
  return ::testing::internal::GetCapturedStdout();
}

}  // namespace print_test
