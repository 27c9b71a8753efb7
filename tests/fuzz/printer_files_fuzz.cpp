// Any bytes as one of the printer files in the program directory: an even first byte
// makes the rest the printer list, which is read with its names; an odd one the driver
// records, of which the record the second byte names is read. A corrupt list ends in
// its fatal exit, which comes back here as the program's exit.
#include <cstddef>
#include <cstdint>

#include "../interop/tools/iff_tool_machine.h"
#include "machine/host_link.h"
#include "print/print_settings.h"
#include "print/printer_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static IffToolMachine* machine = new IffToolMachine(0);
  if (size < 2) return 0;
  printEnvironment.programDirectory = "c:\\";
  if (data[0] % 2 == 0) {
    machine->put("PRLIST.PSF", data + 1, size - 1);
    PrinterList list{};
    try {
      if (printerListRead(list)) {
        char name[kPrinterNameChars + 1];
        for (int i = 0; i < list.count; ++i) printerListName(list, i, name);
      }
    } catch (const machine::ProgramExit&) {
    }
    printerListRelease(list);
    return 0;
  }
  machine->put("PRDRIVER.PSF", data + 2, size - 2);
  uint8_t record[kDriverRecordMax];
  uint16_t length = 0;
  driverRecordRead(data[1] % 64, record, &length);
  return 0;
}
