// Shared by the menu and key tests: a machine of their own with the built-in System font
// loaded, which the menus measure and draw their texts with.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "display/system_font.h"
#include "machine/machine.h"
#include "platform/machine_link.h"

namespace menustest {

struct FontRig {
  std::unique_ptr<machine::Machine> m;
  FontRig() {
    machine::MachineConfig cfg;
    cfg.conventionalKb = 640;
    cfg.emsKb = 0;
    m = std::make_unique<machine::Machine>(cfg);
    platformAttach(m.get());
    loadSystemFont(false, "");
  }
  ~FontRig() { releaseSystemFont(); }
};

}  // namespace menustest
