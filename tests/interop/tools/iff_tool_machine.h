// An in-process machine for the command-line tools, the fuzz target and the benchmark: a
// temporary directory as drive C:, optionally a host directory as drive D:, expanded
// memory for large rasters, a pixel layout.
#pragma once

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "machine/machine.h"
#include "platform/dos.h"
#include "platform/machine_link.h"
#include "raster/ems_placement.h"
#include "raster/pixel_layout.h"
#include "raster/raster.h"
#include "raster/scratch.h"

class IffToolMachine {
 public:
  explicit IffToolMachine(unsigned emsKb = 8192, const std::string& driveD = {}) {
    static int serial = 0;
    dir_ = std::filesystem::temp_directory_path() /
           ("qp_iff_tool_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
    std::filesystem::create_directories(dir_);
    machine::MachineConfig config;
    config.emsKb = emsKb;
    config.drives['C'] = dir_.string();
    if (!driveD.empty()) config.drives['D'] = driveD;
    m_ = std::make_unique<machine::Machine>(config);
    platformAttach(m_.get());
    criticalErrorHandlerInstall();
    emsInit();
  }
  ~IffToolMachine() {
    scratchFree();
    emsRelease();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  IffToolMachine(const IffToolMachine&) = delete;
  IffToolMachine& operator=(const IffToolMachine&) = delete;

  void setLayout(int bitsPerPixel, int planes) {
    scratchFree();
    pixelLayoutInit(bitsPerPixel, planes);
    scratchAllocate(1024, 768, true, false);
  }
  // One of the five layouts (2, 4 packed, 16 planar, 16 packed, 256) chosen by any number,
  // as the fuzz targets choose by the input's length.
  void setLayoutFor(size_t n) {
    static constexpr int kLayouts[5][2] = {{1, 1}, {2, 1}, {1, 4}, {4, 1}, {8, 1}};
    setLayout(kLayouts[n % 5][0], kLayouts[n % 5][1]);
  }
  // In conventional memory when it fits, else in expanded memory.
  static bool allocate(Raster& r, int width, int height) {
    if (rasterAlloc(r, pixelLayout.planeCount, width, height) == 0) return true;
    rasterPlacement.emsPlacement = true;
    const bool ok = rasterAllocChained(r, pixelLayout.planeCount, width, height) == 0;
    rasterPlacement.emsPlacement = false;
    return ok;
  }

  void put(const std::string& name, const uint8_t* data, size_t size) const {
    std::ofstream out(dir_ / hostName(name), std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
  }
  std::vector<uint8_t> get(const std::string& name) const {
    std::ifstream in(dir_ / hostName(name), std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  }
  static std::string dosName(const std::string& name) { return "C:\\" + name; }
  // The drive keeps the files it creates under lower-case host names.
  static std::string hostName(std::string name) {
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    return name;
  }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<machine::Machine> m_;
};
