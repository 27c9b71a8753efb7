// The rig of the page tests: a machine of its own with C: on a fresh host directory (where
// the page file goes), optionally with a room cap, a pixel layout and a screen size, and
// the picture document fresh for a run.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <vector>

#include "dos_test_support.h"
#include "machine/machine.h"
#include "page/page_document.h"
#include "page/page_file.h"
#include "page/page_window.h"
#include "platform/machine_link.h"
#include "raster/ems_placement.h"
#include "raster/raster_draw.h"

namespace pagetest {

struct Layout {
  int bits;
  int planes;
};
inline constexpr Layout k256{8, 1};
inline constexpr Layout k16{1, 4};
inline constexpr Layout k2{1, 1};

struct Memory {
  unsigned conventionalKb = 560;
  unsigned emsKb = 4096;
  std::optional<unsigned> driveKb;  // C:'s room cap
};

class PageRig : public ::testing::Test {
 protected:
  void start(const Memory& memory, Layout layout, int screenW, int screenH) {
    machine::MachineConfig c;
    c.conventionalKb = memory.conventionalKb;
    c.emsKb = memory.emsKb;
    c.drives['C'] = dir.path().string();
    if (memory.driveKb) c.driveKb['C'] = *memory.driveKb;
    m = std::make_unique<machine::Machine>(c);
    platformAttach(m.get());
    criticalErrorHandlerInstall();
    pixelLayoutInit(layout.bits, layout.planes);
    pageDocumentReset();
    pageFileSetDrive(2);
    pageSetScreen(screenW, screenH, false);
    if (memory.emsKb) {
      ASSERT_EQ(emsInit(), 0);
    }
  }
  void TearDown() override {
    pageRelease();
    pageHooks = PageHooks{};
    emsRelease();
    rasterPlacement = RasterPlacement{};
  }

  int setSize(int w, int h) { return pageSetSize(w, h, pixelLayout.planeCount, false); }
  // A pixel of the picture written through the window code, as a commit would.
  static void put(int x, int y, int c) {
    pageFileColumnInWindow(x);
    const int row = pageRowToWindow(y);
    setPixel(picture.page, picture.pageOnDisk ? x - picture.pageWindow.x : x, row, c);
    picture.windowDirty = 1;
  }
  bool inEms() const { return picture.page.flags & RF_EMS; }
  std::filesystem::path pageFilePath() const { return dir.path() / "zu_pict.$$$"; }
  bool pageFileThere() const { return std::filesystem::exists(pageFilePath()); }
  std::vector<uint8_t> pageFileBytes() const {
    std::vector<uint8_t> bytes(std::filesystem::file_size(pageFilePath()));
    std::ifstream(pageFilePath(), std::ios::binary).read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
    return bytes;
  }

  dos_test::TempDir dir;
  std::unique_ptr<machine::Machine> m;
};

}  // namespace pagetest
