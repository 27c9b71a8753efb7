// pcxconv: pictures between PPM/PGM and PCX files, through the program's own PCX reader
// and writer on an in-process machine.
//
//   pcxconv toppm IN.pcx OUT.ppm [BITS PLANES]
//   pcxconv fromppm IN.ppm OUT.pcx [--layout BITS PLANES] [--map MAP.ppm] [--screen W H]
//
// toppm writes the file's colours as RGB (the fixed ones of CGA and black-and-white
// files). The layout defaults to the smallest that holds the file's bits (or the
// picture's colours). --map gives the colours' indexes: the map's pixels in order, other
// colours after them. --screen is the screen size the file records (640 x 480).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "files/pcx_file.h"
#include "tests/interop/tools/iff_tool_machine.h"
#include "tests/interop/tools/netpbm_files.h"

namespace {
using netpbm::Bytes;

int fail(const char* what, int result = PCX_OK) {
  std::fprintf(stderr, "pcxconv: %s (result %d)\n", what, result);
  return 1;
}

bool acceptHeader(ImageFileInfo&, const BitmapHeader&) { return false; }

// Reads the file once for its header, palette and pixel bits, or, given a raster, whole.
int readPcx(const std::string& name, ImageFileInfo& info, PaletteEntry* palette, Raster* raster) {
  info = ImageFileInfo{};
  info.raster = raster;
  const int handle = dosOpen(name.c_str(), DOS_READ);
  const int result = readPcxFile(handle, info, palette, raster ? acceptHeader : nullptr);
  dosClose(handle);
  return result;
}

int toPpm(int argc, char** argv) {
  IffToolMachine m;
  const Bytes file = netpbm::readHostFile(argv[2]);
  m.put("IN.PCX", file.data(), file.size());
  const std::string name = IffToolMachine::dosName("IN.PCX");
  int bpp = 8, planes = 1;
  m.setLayout(bpp, planes);
  ImageFileInfo info;
  PaletteEntry palette[PALETTE_SIZE] = {};
  int result = readPcx(name, info, palette, nullptr);
  if (result != PCX_OK) return fail("header", result);
  netpbm::layoutForFile(info.planes, argc, argv, bpp, planes);
  m.setLayout(bpp, planes);
  Raster raster;
  if (!IffToolMachine::allocate(raster, info.width, info.height)) return fail("no memory");
  result = readPcx(name, info, palette, &raster);
  if (result != PCX_OK) return fail("read", result);
  const Bytes out = netpbm::ppmOf(raster, info.width, info.height, palette);
  rasterFree(&raster);
  return netpbm::writeHostFile(argv[3], out) ? 0 : fail("cannot write the output");
}

struct WriteOptions {
  const char* map = nullptr;
  int bpp = 0;
  int planes = 0;
  int screenWidth = 640;
  int screenHeight = 480;
};

bool parseWriteOptions(int argc, char** argv, WriteOptions& o) {
  for (int i = 4; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--map") && i + 1 < argc) {
      o.map = argv[++i];
    } else if (!std::strcmp(argv[i], "--layout") && i + 2 < argc) {
      o.bpp = std::atoi(argv[++i]);
      o.planes = std::atoi(argv[++i]);
    } else if (!std::strcmp(argv[i], "--screen") && i + 2 < argc) {
      o.screenWidth = std::atoi(argv[++i]);
      o.screenHeight = std::atoi(argv[++i]);
    } else {
      return false;
    }
  }
  return true;
}

// The map picture's colours as indexes in reading order.
bool mapColours(const char* path, std::map<PaletteEntry, int>& seen) {
  netpbm::Picture map;
  if (!netpbm::parse(netpbm::readHostFile(path), map)) return false;
  for (size_t i = 0; i < size_t(map.width) * size_t(map.height); ++i)
    seen.try_emplace(netpbm::colourAt(map, i), int(seen.size()));
  return true;
}

int fromPpm(int argc, char** argv) {
  WriteOptions o;
  netpbm::Picture picture;
  if (!parseWriteOptions(argc, argv, o)) return fail("bad options");
  if (!netpbm::parse(netpbm::readHostFile(argv[2]), picture)) return fail("not a P5/P6 picture with maxval 255");
  std::map<PaletteEntry, int> seen;
  if (o.map && !mapColours(o.map, seen)) return fail("bad map");
  IffToolMachine m;
  PaletteEntry palette[PALETTE_SIZE] = {};
  Raster raster;
  if (const char* error = netpbm::indexedRaster(m, picture, o.bpp, o.planes, seen, palette, raster))
    return fail(error);
  ImageFileInfo info;
  info.raster = &raster;
  info.width = int16_t(picture.width);
  info.pageWidth = int16_t(o.screenWidth);
  info.pageHeight = int16_t(o.screenHeight);
  const std::string name = IffToolMachine::dosName("OUT.PCX");
  const int handle = dosCreate(name.c_str());
  const int result = writePcxFile(handle, info, palette, false);
  dosClose(handle);
  rasterFree(&raster);
  if (result != PCX_OK) return fail("write", result);
  return netpbm::writeHostFile(argv[3], m.get("OUT.PCX")) ? 0 : fail("cannot write the output");
}
}  // namespace

int main(int argc, char** argv) {
  constexpr char kUsage[] =
      "usage: pcxconv toppm IN.pcx OUT.ppm [BITS PLANES]\n"
      "       pcxconv fromppm IN.ppm OUT.pcx [--layout BITS PLANES] [--map MAP.ppm] "
      "[--screen W H]\n";
  return netpbm::converterMain(argc, argv, toPpm, fromPpm, kUsage);
}
