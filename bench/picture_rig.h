// A picture written once as a file and then written and read again, for the file benches:
// in a raster of its own or in the page (where a picture larger than memory lives in the
// page file), as IFF (PBM or ILBM) or PCX, in the layout of a screen format.
#pragma once

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/large_picture.h"
#include "files/body_rows.h"
#include "files/image_file.h"
#include "files/load_save.h"
#include "files/pcx_file.h"
#include "page/page_window.h"
#include "raster/raster_draw.h"
#include "tests/interop/tools/iff_tool_machine.h"

enum class BenchFormat { Pbm, Ilbm, Pcx };

// A row of one byte a pixel into a raster of one byte a pixel, or pixel by pixel.
inline void putRow(Raster& r, int y, const uint8_t* row) {
  if (pixelLayout.bitsPerPixel == 8) return rasterRowPut(r, y, 0, 0, row, r.bounds.w);
  for (int x = 0; x < r.bounds.w; ++x) setPixel(r, x, y, row[x]);
}

// Bands on the left half, noise on the next quarter, one flat colour on the rest, so both
// run and literal packing get their share; colours wrap at the layout's count.
inline void paintPattern(Raster& r) {
  const int w = r.bounds.w;
  const int colours = pixelLayout.colourCount;
  std::vector<uint8_t> row(size_t(w), 0);
  uint32_t noise = 12345;
  for (int y = 0; y < r.bounds.h; ++y) {
    for (int x = 0; x < w; ++x) {
      noise = noise * 1103515245u + 12345u;
      const int colour = x < w / 2 ? (x / 32 + y / 48) : x < w * 3 / 4 ? int(noise >> 24) : 7;
      row[size_t(x)] = uint8_t(colour % colours);
    }
    putRow(r, y, row.data());
  }
}

struct PictureRig {
  IffToolMachine machine{kBenchEmsKb};
  Raster source;
  BenchFormat format;
  bool onPage = false;
  PaletteEntry palette[PALETTE_SIZE] = {};
  const std::string name = IffToolMachine::dosName("B.PIC");
  bool ok = false;

  PictureRig(int width, int height, BenchFormat f, bool page, int bits = 8, int planes = 1)
      : format(f), onPage(page) {
    machine.setLayout(bits, planes);
    imageFileOptions.olderLayout = f == BenchFormat::Ilbm;
    for (int i = 0; i < PALETTE_SIZE; ++i) palette[i] = PaletteEntry(i * 0x010203);
    if (page) {
      ok = placeScreenPage() != PAGE_NONE && pageSetSize(width, height, planes, false) == PAGE_OK;
      if (ok) paintPattern(pageLoadMode());
      pageNormalMode();
    } else {
      ok = IffToolMachine::allocate(source, width, height);
      if (ok) paintPattern(source);
    }
    ok = ok && write();
  }
  ~PictureRig() {
    rasterFree(&source);
    pageRelease();
    imageFileOptions.olderLayout = false;
  }
  PictureRig(const PictureRig&) = delete;
  PictureRig& operator=(const PictureRig&) = delete;

  static ImageFileInfo info(Raster& r) {
    ImageFileInfo i;
    i.raster = &r;
    i.width = r.bounds.w;
    i.pageWidth = r.bounds.w;
    i.pageHeight = r.bounds.h;
    return i;
  }
  static bool accept(ImageFileInfo&, const BitmapHeader&) { return false; }

  bool write() {
    const int handle = dosCreate(name.c_str());
    ImageFileInfo i = info(onPage ? pageSaveMode() : source);
    const bool failed = format == BenchFormat::Pcx ? writePcxFile(handle, i, palette, false) != PCX_OK
                                                   : writeImageFile(handle, i, palette, true);
    if (onPage) pageNormalMode();
    dosClose(handle);
    return !failed;
  }
  bool read() {
    const int handle = dosOpen(name.c_str(), DOS_READ);
    ImageFileInfo i = info(source);
    const bool failed = format == BenchFormat::Pcx ? readPcxFile(handle, i, palette, accept) != PCX_OK
                                                   : readImageFile(handle, i, palette, accept, nullptr);
    dosClose(handle);
    return !failed;
  }
  // Into the page, as the load command loads a picture.
  bool load() { return loadNamedPicture(name.c_str()); }
};

using RigStep = bool (PictureRig::*)();

// One benchmark of a rig's step, with the picture's bytes (one a pixel) as the rate.
struct BenchCase {
  const char* name;
  int width;
  int height;
  BenchFormat format;
  bool page;  // the picture lives in the page
  RigStep step;
  int bits = 8;
  int planes = 1;
};

inline void benchPictureStep(benchmark::State& state, const BenchCase& c) {
  PictureRig rig(c.width, c.height, c.format, c.page, c.bits, c.planes);
  if (!rig.ok) return state.SkipWithError("set-up failed");
  if (c.page) state.SetLabel(benchPageLabel());
  for (auto _ : state)
    if (!(rig.*c.step)()) return state.SkipWithError("write or read failed");
  state.SetBytesProcessed(int64_t(state.iterations()) * c.width * c.height);
}

template <size_t N>
bool registerPictureBenches(const BenchCase (&cases)[N]) {
  for (const BenchCase& c : cases)
    benchmark::RegisterBenchmark(c.name, benchPictureStep, c)->Unit(benchmark::kMillisecond);
  return true;
}
