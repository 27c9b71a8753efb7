// Block operations on a 1024 x 768 picture in 256 colours (in expanded memory, as such a page
// lives) and on a 640 x 480 picture in 16 colours (four planes in conventional memory),
// beside memcpy of the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "machine/machine.h"
#include "platform/machine_link.h"
#include "raster/ems_placement.h"
#include "raster/raster.h"
#include "raster/raster_copy.h"
#include "raster/raster_draw.h"
#include "raster/raster_remap.h"

namespace {

struct Picture {
  int bits, planes, width, height;
};
const Picture kPictures[] = {{8, 1, 1024, 768}, {1, 4, 640, 480}};

// A machine with two pictures of one format: the page and a copy target.
struct Rig {
  explicit Rig(const Picture& p) {
    machine::MachineConfig cfg;
    cfg.conventionalKb = 640;
    cfg.emsKb = 4096;
    m = std::make_unique<machine::Machine>(cfg);
    platformAttach(m.get());
    pixelLayoutInit(p.bits, p.planes);
    emsInit();
    rasterPlacement.emsPlacement = p.planes == 1;
    ok = rasterAllocChained(src, p.planes, p.width, p.height) == 0 && rasterAllocChained(dst, p.planes, p.width, p.height) == 0;
    rasterPlacement.emsPlacement = false;
    for (int y = 0; ok && y < p.height; ++y) spanFill(src, 0, p.width - 1, y, colourPattern[y % pixelLayout.colourCount]);
  }
  ~Rig() {
    rasterFree(&src);
    rasterFree(&dst);
    emsRelease();
  }
  int64_t bytes() const { return int64_t(rasterPlaneBytes(src)) * src.planeCount; }
  std::unique_ptr<machine::Machine> m;
  Raster src, dst;
  bool ok = false;
};

template <class Op>
void run(benchmark::State& state, Op op) {
  const Picture& p = kPictures[state.range(0)];
  Rig rig(p);
  if (!rig.ok) {
    state.SkipWithError("allocation failed");
    return;
  }
  for (auto _ : state) op(rig, p);
  state.SetBytesProcessed(state.iterations() * rig.bytes());
  state.SetLabel(std::to_string(p.width) + "x" + std::to_string(p.height) + (p.planes == 1 ? " 8-bit" : " 4-plane"));
}

void memcpySameBytes(benchmark::State& state) {
  const Picture& p = kPictures[state.range(0)];
  const size_t bytes = size_t(p.width) * p.height * p.bits * p.planes / 8;
  std::vector<uint8_t> a(bytes, 1), b(bytes);
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), bytes);
    benchmark::DoNotOptimize(b.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}

void copyRealigned(benchmark::State& state) {
  // One pixel to the left: every row is realigned (in 8 bits a byte move).
  run(state, [](Rig& r, const Picture& p) { rasterCopy(r.src, 1, 0, r.dst, 0, 0, p.width - 1, p.height); });
}

void copyAligned(benchmark::State& state) {
  run(state, [](Rig& r, const Picture& p) { rasterCopyAligned(r.src, 0, 0, r.dst, 0, 0, p.width, p.height, false); });
}

void fillSpans(benchmark::State& state) {
  run(state, [](Rig& r, const Picture& p) {
    for (int y = 0; y < p.height; ++y) spanFill(r.dst, 0, p.width - 1, y, colourPattern[3]);
  });
}

void remap(benchmark::State& state) {
  uint8_t table[256];
  for (int c = 0; c < 256; ++c) table[c] = uint8_t(255 - c);
  run(state, [&table](Rig& r, const Picture&) { rasterRemap(r.dst, table); });
}

}  // namespace

BENCHMARK(memcpySameBytes)->Arg(0)->Arg(1);
BENCHMARK(copyRealigned)->Arg(0)->Arg(1);
BENCHMARK(copyAligned)->Arg(0)->Arg(1);
BENCHMARK(fillSpans)->Arg(0)->Arg(1);
BENCHMARK(remap)->Arg(0)->Arg(1);
