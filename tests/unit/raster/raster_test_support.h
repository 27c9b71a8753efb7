// Shared rig for the raster tests: a machine with DOS and expanded memory, every pixel
// layout, and surfaces of every storage kind with a reference model of their pixels.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "machine/machine.h"
#include "platform/machine_link.h"
#include "raster/ems_placement.h"
#include "raster/raster.h"
#include "raster/raster_draw.h"

namespace rastertest {

struct Layout {
  int bits;
  int planes;
  const char* name;
};
inline const Layout kLayouts[] = {{1, 1, "Mono"}, {2, 1, "Bits2"}, {4, 1, "Bits4"}, {8, 1, "Bits8"}, {1, 4, "Planar"}};

enum class Kind { Memory, Chained, Ems };
inline const Kind kKinds[] = {Kind::Memory, Kind::Chained, Kind::Ems};
inline const char* kindName(Kind k) { return k == Kind::Memory ? "Memory" : k == Kind::Chained ? "Chained" : "Ems"; }

// Tests over every layout and storage kind.
using LayoutKind = std::tuple<Layout, Kind>;
inline std::string layoutKindName(const ::testing::TestParamInfo<LayoutKind>& info) {
  return std::string(std::get<0>(info.param).name) + kindName(std::get<1>(info.param));
}

// A machine of its own for every test, with the layout initialised.
struct MachineRig {
  explicit MachineRig(const Layout& layout, unsigned emsKb = 4096) {
    machine::MachineConfig cfg;
    cfg.conventionalKb = 640;
    cfg.emsKb = emsKb;
    m = std::make_unique<machine::Machine>(cfg);
    platformAttach(m.get());
    pixelLayoutInit(layout.bits, layout.planes);
    rasterPlacement = RasterPlacement{};
    if (emsKb) emsInit();
  }
  ~MachineRig() {
    emsRelease();
    rasterPlacement = RasterPlacement{};
  }
  std::unique_ptr<machine::Machine> m;
};

// Pixels (x0 + i, y0 + j) of a raster, with the model of what they should hold. Chained
// and expanded-memory surfaces are wide rasters (3000-byte rows) whose origin lies a few
// rows above a block boundary, so that small blocks cross it (and, in one plane of
// expanded memory, a row that straddles two 16 KB pages).
struct Surface {
  Raster r;
  int x0 = 0, y0 = 0, w = 0, h = 0;
  std::vector<int> model;

  int& at(int i, int j) { return model[size_t(j * w + i)]; }
  void set(int i, int j, int c) {
    setPixel(r, x0 + i, y0 + j, c);
    at(i, j) = c;
  }
  int read(int i, int j) { return getPixel(r, x0 + i, y0 + j); }
};

// Allocates a surface of w x h model pixels; false when the storage is not available.
bool makeSurface(Surface& s, Kind kind, int w, int h);
void freeSurface(Surface& s);
// Fills the model area with pseudo-random colours (seeded).
void scramble(Surface& s, unsigned seed);
// "" when the raster matches the model, else the first difference.
std::string mismatch(Surface& s);
int colours();

}  // namespace rastertest
