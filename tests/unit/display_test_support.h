// Shared rig of the display tests: a machine of its own, and a VESA BIOS of the test's own
// making (mode information built in memory, window positions logged, and, when asked, the
// banks of a single 64 KB window played by swapping host copies through the A000 window).
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "display/adapter_state.h"
#include "display/bank_select.h"
#include "display/svga_cards.h"
#include "display/vesa_windows.h"
#include "machine/machine.h"
#include "platform/machine_link.h"
#include "platform/video_bios.h"
#include "raster/raster_address.h"

namespace displaytest {

struct WindowSet {
  int window;
  int position;
  friend bool operator==(const WindowSet&, const WindowSet&) = default;
};

inline void PrintTo(const WindowSet& w, std::ostream* os) {
  *os << "window " << w.window << " at " << w.position;
}

inline constexpr uint32_t kBank = 0x10000;

struct FakeVesa {
  VesaModeInfo info{0x1B, 0x07, 0x00, 64, 64, 0xA000, 0};
  bool answerSetMode = true;
  std::vector<uint16_t> modesSet;
  std::vector<WindowSet> windows;
  // Single-window banks: 16 banks of host memory; the mapped one lives in the A000 window.
  bool playBanks = false;
  std::vector<uint8_t> banks = std::vector<uint8_t>(16 * kBank);
  int mapped = 0;
};

struct DisplayRig {
  explicit DisplayRig(FakeVesa* vesa = nullptr) {
    machine::MachineConfig cfg;
    cfg.conventionalKb = 640;
    cfg.emsKb = 0;
    m = std::make_unique<machine::Machine>(cfg);
    platformAttach(m.get());
    videoSetMode(0x13);  // A000 holds plain bytes
    if (vesa) installFake(*vesa);
  }
  ~DisplayRig() {
    rasterAdapterHooks = RasterAdapterHooks{};
    bankDriver = BankDriver{};
    adapterSelection = AdapterSelection{};
    displayPointerHooks = DisplayPointerHooks{};
    svgaCard = kSvgaCardVesa;
  }

  void installFake(FakeVesa& v) {
    const machine::FarAddr bios = m->getVector(0x10);
    machine::Machine* mm = m.get();
    m->setVector(0x10, m->registerNative([&v, bios, mm](machine::Regs& r) {
      if ((r.ax >> 8) != 0x4F) return mm->callFar(bios, r);
      serve(*mm, v, r);
    }));
  }

  static void serve(machine::Machine& mm, FakeVesa& v, machine::Regs& r) {
    switch (r.ax) {
      case 0x4F02:
        v.modesSet.push_back(r.bx);
        r.ax = v.answerSetMode ? 0x004F : 0x014F;
        return;
      case 0x4F01: {
        const uint32_t at = (uint32_t(r.es) << 4) + r.di;
        const VesaModeInfo& i = v.info;
        const uint8_t rec[12] = {uint8_t(i.modeAttributes), uint8_t(i.modeAttributes >> 8),
                                 i.winAAttributes, i.winBAttributes,
                                 uint8_t(i.winGranularity), uint8_t(i.winGranularity >> 8),
                                 uint8_t(i.winSize), uint8_t(i.winSize >> 8),
                                 uint8_t(i.winASegment), uint8_t(i.winASegment >> 8),
                                 uint8_t(i.winBSegment), uint8_t(i.winBSegment >> 8)};
        for (int k = 0; k < 12; ++k) mm.memory().write8(at + k, rec[k]);
        r.ax = 0x004F;
        return;
      }
      case 0x4F05:
        v.windows.push_back(WindowSet{r.bl(), r.dx});
        if (v.playBanks) mapBank(mm, v, r.dx / (64 / v.info.winGranularity));
        r.ax = 0x004F;
        return;
      default: r.ax = 0x014F;
    }
  }

  // The window's bytes go back to the bank they came from; the new bank comes in.
  static void mapBank(machine::Machine& mm, FakeVesa& v, int bank) {
    uint8_t* out = v.banks.data() + size_t(v.mapped) * kBank;
    mm.memory().readBlock(0xA0000, out, kBank);
    mm.memory().writeBlock(0xA0000, v.banks.data() + size_t(bank) * kBank, kBank);
    v.mapped = bank;
  }

  std::unique_ptr<machine::Machine> m;
};

// The bytes of the whole video memory as the fake holds it, the mapped bank included.
inline std::vector<uint8_t> videoMemory(machine::Machine& m, const FakeVesa& v) {
  std::vector<uint8_t> all = v.banks;
  m.memory().readBlock(0xA0000, all.data() + size_t(v.mapped) * kBank, kBank);
  return all;
}

}  // namespace displaytest
