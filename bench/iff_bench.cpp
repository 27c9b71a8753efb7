// Reading and writing pictures in 256 colours through the program's file channel and a host
// drive: 1024 x 768 as PBM and as ILBM (in expanded memory, as such a page lives), and a
// 4000 x 4000 ILBM. No page holds 4000 x 4000 whole (16,000,000 bytes in one plane, over
// the 8,000,000-byte limit, and there is no page file), so that picture is timed twice: as
// the program handles it, in the page pageSetSize places for it (the label tells which),
// and whole, in the bench-only raster of large_picture.h.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/large_picture.h"
#include "files/body_rows.h"
#include "files/image_file.h"
#include "files/picture_startup.h"
#include "tests/interop/tools/iff_tool_machine.h"

namespace {
constexpr int kSmallWidth = 1024;
constexpr int kSmallHeight = 768;
constexpr int kLargeSide = 4000;

// Bands on the left half, noise on the next quarter, one flat colour on the rest, so both
// run and literal packing get their share.
void paintPattern(Raster& r) {
  const int w = r.bounds.w;
  std::vector<uint8_t> row(size_t(w), 0);
  uint32_t noise = 12345;
  for (int y = 0; y < r.bounds.h; ++y) {
    for (int x = 0; x < w; ++x) {
      noise = noise * 1103515245u + 12345u;
      const int colour = x < w / 2 ? (x / 32 + y / 48) : x < w * 3 / 4 ? int(noise >> 24) : 7;
      row[size_t(x)] = uint8_t(colour);
    }
    rasterRowPut(r, y, 0, 0, row.data(), w);
  }
}

bool accept(ImageFileInfo&, const BitmapHeader&) { return false; }

// A machine with the picture written once as B.LBM; `source` is the raster it came from.
struct Rig {
  IffToolMachine machine{kLargeEmsKb};
  Raster source;
  PaletteEntry palette[PALETTE_SIZE] = {};
  const std::string name = IffToolMachine::dosName("B.LBM");
  bool ok = false;

  Rig(int width, int height, bool ilbm) {
    machine.setLayout(8, 1);
    imageFileOptions.olderLayout = ilbm;
    ok = uint32_t(width) * uint32_t(height) <= kMaxPlaneBytes
             ? IffToolMachine::allocate(source, width, height)
             : allocateWholeInEms(source, width, height);
    for (int i = 0; i < PALETTE_SIZE; ++i) palette[i] = PaletteEntry(i * 0x010203);
    if (!ok) return;
    paintPattern(source);
    ok = write(source);
  }
  ~Rig() {
    rasterFree(&source);
    pageRelease();
    imageFileOptions.olderLayout = false;
  }

  static ImageFileInfo info(Raster& r) {
    ImageFileInfo i;
    i.raster = &r;
    i.width = r.bounds.w;
    i.pageWidth = r.bounds.w;
    i.pageHeight = r.bounds.h;
    return i;
  }
  bool write(Raster& r) {
    const int handle = dosCreate(name.c_str());
    ImageFileInfo i = info(r);
    const bool failed = writeImageFile(handle, i, palette, true);
    dosClose(handle);
    return !failed;
  }
  bool read(Raster& r) {
    const int handle = dosOpen(name.c_str(), DOS_READ);
    ImageFileInfo i = info(r);
    const bool failed = readImageFile(handle, i, palette, accept, nullptr);
    dosClose(handle);
    return !failed;
  }
  // The page the program gets for the picture, with the picture loaded as at start-up.
  bool loadPage(benchmark::State& state) {
    const int placed = placeBenchPage(source.bounds.w, source.bounds.h);
    state.SetLabel(benchPageLabel(source.bounds.w, source.bounds.h, placed));
    return placed != PAGE_NONE && loadPictureAtStartup(name.c_str()) == iff::Ok;
  }
};

void setBytes(benchmark::State& state, const Raster& r) {
  state.SetBytesProcessed(int64_t(state.iterations()) * r.bounds.w * r.bounds.h);
}

void benchWrite(benchmark::State& state, int width, int height, bool ilbm) {
  Rig rig(width, height, ilbm);
  if (!rig.ok) return state.SkipWithError("set-up failed");
  for (auto _ : state)
    if (!rig.write(rig.source)) return state.SkipWithError("write failed");
  setBytes(state, rig.source);
}

void benchRead(benchmark::State& state, int width, int height, bool ilbm) {
  Rig rig(width, height, ilbm);
  if (!rig.ok) return state.SkipWithError("set-up failed");
  for (auto _ : state)
    if (!rig.read(rig.source)) return state.SkipWithError("read failed");
  setBytes(state, rig.source);
}

// The 4000 x 4000 picture as the program holds it: read into its page, and the page saved.
void benchPageRead(benchmark::State& state) {
  Rig rig(kLargeSide, kLargeSide, true);
  if (!rig.ok || !rig.loadPage(state)) return state.SkipWithError("set-up failed");
  for (auto _ : state)
    if (loadPictureAtStartup(rig.name.c_str()) != iff::Ok) return state.SkipWithError("read failed");
  setBytes(state, picture.page);
}

void benchPageWrite(benchmark::State& state) {
  Rig rig(kLargeSide, kLargeSide, true);
  if (!rig.ok || !rig.loadPage(state)) return state.SkipWithError("set-up failed");
  for (auto _ : state)
    if (!rig.write(picture.page)) return state.SkipWithError("write failed");
  setBytes(state, picture.page);
}

BENCHMARK_CAPTURE(benchWrite, pbm, kSmallWidth, kSmallHeight, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(benchWrite, ilbm, kSmallWidth, kSmallHeight, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(benchRead, pbm, kSmallWidth, kSmallHeight, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(benchRead, ilbm, kSmallWidth, kSmallHeight, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(benchWrite, ilbm4000_whole, kLargeSide, kLargeSide, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(benchRead, ilbm4000_whole, kLargeSide, kLargeSide, true)->Unit(benchmark::kMillisecond);
BENCHMARK(benchPageWrite)->Name("benchWrite/ilbm4000_page")->Unit(benchmark::kMillisecond);
BENCHMARK(benchPageRead)->Name("benchRead/ilbm4000_page")->Unit(benchmark::kMillisecond);
}  // namespace
