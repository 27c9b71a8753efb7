// The file requester over a directory of 300 pictures: listing it (find first and next
// through the emulated DOS, an item each, sorted), reading every picture's header with its
// thumbnail drawn (as the open requester does for the highlighted item), and both, as a
// user who opens the requester and walks down the whole list meets them. 320 x 200
// pictures in 256 colours, each with its 80 x 50 thumbnail. The emulated DOS trusts its
// reading of a directory only once the directory's stamps are more than 2 seconds old (a
// coarse file-system clock could hide a change), so the rig waits that long after making
// the pictures, as a user's picture directory is.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "files/body_rows.h"
#include "files/image_file.h"
#include "files/load_save.h"
#include "requesters/dialogs/file_list.h"
#include "tests/interop/tools/iff_tool_machine.h"

namespace {
constexpr int kPictures = 300;
constexpr int kWidth = 320;
constexpr int kHeight = 200;

std::string pictureName(int i) {
  char name[16];
  std::snprintf(name, sizeof name, "P%03d.LBM", i);
  return name;
}

struct Rig {
  IffToolMachine machine{1024};
  Raster screen;
  FileItems items;
  bool ok = false;

  Rig() {
    machine.setLayout(8, 1);
    Raster source;
    if (!IffToolMachine::allocate(source, kWidth, kHeight) || rasterAlloc(screen, 1, kWidth, kHeight) != 0) return;
    std::vector<uint8_t> row(kWidth);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) row[size_t(x)] = uint8_t(x / 8 + y);
      rasterRowPut(source, y, 0, 0, row.data(), kWidth);
    }
    PaletteEntry palette[PALETTE_SIZE] = {};
    ImageFileInfo info;
    info.raster = &source;
    info.width = kWidth;
    const int handle = dosCreate(IffToolMachine::dosName(pictureName(0)).c_str());
    const bool failed = writeImageFile(handle, info, palette, true);
    dosClose(handle);
    rasterFree(&source);
    if (failed) return;
    const std::vector<uint8_t> bytes = machine.get(pictureName(0));
    for (int i = 1; i < kPictures; ++i) machine.put(pictureName(i), bytes.data(), bytes.size());
    imagePreviewHooks.screen = &screen;
    std::this_thread::sleep_for(std::chrono::seconds(3));
    ok = fileItemsCreate(items);
  }
  ~Rig() {
    fileItemsFree(items);
    imagePreviewHooks = ImagePreviewHooks{};
    rasterFree(&screen);
  }

  bool list() {
    fileItemsList(items, "*.lbm", true);
    return items.count == kPictures;
  }
  bool previewAll() {
    for (int i = 0; i < items.count; ++i) {
      ImageFileInfo info;
      PaletteEntry palette[PALETTE_SIZE];
      ThumbnailRect thumb{0, 0, 80, 100};
      if (readFileHeader(itemName(items, i), info, palette, &thumb) || thumb.w != 80) return false;
    }
    return true;
  }
};

void run(benchmark::State& state, bool listing, bool previews) {
  static Rig rig;
  if (!rig.ok || !rig.list()) {
    state.SkipWithError("no pictures");
    return;
  }
  for (auto _ : state) {
    if ((listing && !rig.list()) || (previews && !rig.previewAll())) {
      state.SkipWithError("listing or preview failed");
      return;
    }
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * kPictures);
}

void BM_List300(benchmark::State& state) { run(state, true, false); }
void BM_Preview300(benchmark::State& state) { run(state, false, true); }
void BM_ListAndPreview300(benchmark::State& state) { run(state, true, true); }
BENCHMARK(BM_List300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Preview300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListAndPreview300)->Unit(benchmark::kMillisecond);

}  // namespace
