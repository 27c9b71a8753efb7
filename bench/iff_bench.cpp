// Reading and writing a 1024 x 768 picture in 256 colours (in expanded memory, as such a
// page lives) as PBM and as ILBM, through the program's file channel and a host drive.
#include <benchmark/benchmark.h>

#include "../tests/interop/tools/iff_tool_machine.h"
#include "files/image_file.h"
#include "raster/raster_draw.h"

namespace {
constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// A machine with a picture of bands, noise and flat areas, so both run and literal
// packing get their share.
struct Rig {
  IffToolMachine machine;
  Raster picture;
  PaletteEntry palette[PALETTE_SIZE] = {};
  bool ok = false;

  explicit Rig(bool ilbm) {
    machine.setLayout(8, 1);
    imageFileOptions.olderLayout = ilbm;
    ok = IffToolMachine::allocate(picture, kWidth, kHeight);
    uint32_t noise = 12345;
    for (int y = 0; ok && y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        noise = noise * 1103515245u + 12345u;
        const int colour = x < 512 ? (x / 32 + y / 48) : x < 768 ? int(noise >> 24) : 7;
        setPixel(picture, x, y, colour & 0xFF);
      }
    }
    for (int i = 0; i < PALETTE_SIZE; ++i) palette[i] = PaletteEntry(i * 0x010203);
  }
  ~Rig() {
    rasterFree(&picture);
    imageFileOptions.olderLayout = false;
  }

  ImageFileInfo info() {
    ImageFileInfo i;
    i.raster = &picture;
    i.width = kWidth;
    i.pageWidth = kWidth;
    i.pageHeight = kHeight;
    return i;
  }
  bool write() {
    const std::string name = IffToolMachine::dosName("B.LBM");
    const int handle = dosCreate(name.c_str());
    ImageFileInfo i = info();
    const bool failed = writeImageFile(handle, i, palette, true);
    dosClose(handle);
    return !failed;
  }
  bool read() {
    const std::string name = IffToolMachine::dosName("B.LBM");
    const int handle = dosOpen(name.c_str(), DOS_READ);
    ImageFileInfo i = info();
    const bool failed = readImageFile(
        handle, i, palette, [](ImageFileInfo&, const BitmapHeader&) { return false; }, nullptr);
    dosClose(handle);
    return !failed;
  }
};

void benchWrite(benchmark::State& state, bool ilbm) {
  Rig rig(ilbm);
  if (!rig.ok) return state.SkipWithError("no memory for the picture");
  for (auto _ : state)
    if (!rig.write()) return state.SkipWithError("write failed");
  state.SetBytesProcessed(int64_t(state.iterations()) * kWidth * kHeight);
}

void benchRead(benchmark::State& state, bool ilbm) {
  Rig rig(ilbm);
  if (!rig.ok || !rig.write()) return state.SkipWithError("set-up failed");
  for (auto _ : state)
    if (!rig.read()) return state.SkipWithError("read failed");
  state.SetBytesProcessed(int64_t(state.iterations()) * kWidth * kHeight);
}

BENCHMARK_CAPTURE(benchWrite, pbm, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(benchWrite, ilbm, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(benchRead, pbm, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(benchRead, ilbm, true)->Unit(benchmark::kMillisecond);
}  // namespace
