// A machine of 640 KB of conventional memory and no expanded memory (unless asked), its
// default VGA with the VESA BIOS in a screen format (internal 0..24) and the screen raster
// built: for the tests and benchmarks that work on the screen.
#pragma once

#include <memory>

#include "display/mode_set.h"
#include "display/screen_setup.h"
#include "display/svga_cards.h"
#include "machine/machine.h"
#include "platform/machine_link.h"

// Null when the mode cannot be set. emsKb: an expanded-memory manager with that much.
inline std::unique_ptr<machine::Machine> machineInFormat(int format, unsigned emsKb = 0) {
  machine::MachineConfig cfg;
  cfg.conventionalKb = 640;
  cfg.emsKb = emsKb;
  auto m = std::make_unique<machine::Machine>(cfg);
  platformAttach(m.get());
  svgaCard = kSvgaCardVesa;
  if (modeSet(format) != 1) return nullptr;
  screenSetup(format);
  return m;
}
