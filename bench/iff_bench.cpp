// Reading and writing pictures in 256 colours through the program's file channel and a host
// drive: 1024 x 768 as PBM and as ILBM (in expanded memory, as such a page lives), and a
// 4000 x 4000 ILBM in the page, where it lives in the page file (16,000,000 bytes in one
// plane are over the rasters' limit): written from it and loaded into it whole.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/large_picture.h"
#include "files/body_rows.h"
#include "files/image_file.h"
#include "files/picture_startup.h"
#include "page/page_window.h"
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

// A machine with the picture written once as B.LBM, from a raster of its own or from the
// page; the steps work on the same home.
struct Rig {
  IffToolMachine machine{kBenchEmsKb};
  Raster source;
  bool onPage = false;
  PaletteEntry palette[PALETTE_SIZE] = {};
  const std::string name = IffToolMachine::dosName("B.LBM");
  bool ok = false;

  Rig(int width, int height, bool ilbm, bool page) : onPage(page) {
    machine.setLayout(8, 1);
    imageFileOptions.olderLayout = ilbm;
    for (int i = 0; i < PALETTE_SIZE; ++i) palette[i] = PaletteEntry(i * 0x010203);
    if (page) {
      ok = placeScreenPage() != PAGE_NONE && pageSetSize(width, height, 1, false) == PAGE_OK;
      if (ok) paintPattern(pageLoadMode());
      pageNormalMode();
    } else {
      ok = IffToolMachine::allocate(source, width, height);
      if (ok) paintPattern(source);
    }
    ok = ok && write();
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
  bool write() {
    const int handle = dosCreate(name.c_str());
    ImageFileInfo i = info(onPage ? pageSaveMode() : source);
    const bool failed = writeImageFile(handle, i, palette, true);
    if (onPage) pageNormalMode();
    dosClose(handle);
    return !failed;
  }
  bool read() {
    const int handle = dosOpen(name.c_str(), DOS_READ);
    ImageFileInfo i = info(source);
    const bool failed = readImageFile(handle, i, palette, accept, nullptr);
    dosClose(handle);
    return !failed;
  }
  // Into the page, as the program loads a picture at start-up.
  bool load() { return loadPictureAtStartup(name.c_str()) == nullptr; }
};

using RigStep = bool (Rig::*)();

struct BenchCase {
  const char* name;
  int width;
  int height;
  bool ilbm;
  bool page;  // the picture lives in the page
  RigStep step;
};

const BenchCase kCases[] = {
    {"benchWrite/pbm", kSmallWidth, kSmallHeight, false, false, &Rig::write},
    {"benchWrite/ilbm", kSmallWidth, kSmallHeight, true, false, &Rig::write},
    {"benchRead/pbm", kSmallWidth, kSmallHeight, false, false, &Rig::read},
    {"benchRead/ilbm", kSmallWidth, kSmallHeight, true, false, &Rig::read},
    {"benchWrite/ilbm4000_page", kLargeSide, kLargeSide, true, true, &Rig::write},
    {"benchRead/ilbm4000_page", kLargeSide, kLargeSide, true, true, &Rig::load},
};

void benchStep(benchmark::State& state, const BenchCase& c) {
  Rig rig(c.width, c.height, c.ilbm, c.page);
  if (!rig.ok) return state.SkipWithError("set-up failed");
  if (c.page) state.SetLabel(benchPageLabel());
  for (auto _ : state)
    if (!(rig.*c.step)()) return state.SkipWithError("write or read failed");
  state.SetBytesProcessed(int64_t(state.iterations()) * c.width * c.height);
}

const bool kRegistered = [] {
  for (const BenchCase& c : kCases) benchmark::RegisterBenchmark(c.name, benchStep, c)->Unit(benchmark::kMillisecond);
  return true;
}();
}  // namespace
