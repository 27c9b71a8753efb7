// iffread: reads one IFF picture in 256 colours and exits, for timing the program's reader
// beside other tools. Nothing is written.
//
//   iffread [--whole] [-v] FILE
//
// By default the picture is loaded as the program loads it: into the page that pageSetSize
// places for the picture's size on a 1024 x 768 screen, cleared first and filled with the
// rows that fit. --whole reads every row into a raster of the picture's whole size in
// expanded memory (see large_picture.h). -v tells where the pixels went. FILE must have a
// DOS name (8.3).
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "bench/large_picture.h"
#include "files/image_file.h"
#include "files/load_save.h"
#include "platform/dos.h"
#include "tests/interop/tools/iff_tool_machine.h"

namespace {

struct Options {
  bool whole = false;
  bool verbose = false;
  const char* file = nullptr;
};

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--whole"))
      o.whole = true;
    else if (!std::strcmp(argv[i], "-v"))
      o.verbose = true;
    else if (!o.file)
      o.file = argv[i];
    else
      return false;
  }
  return o.file != nullptr;
}

int fail(const char* what, IffResult result = iff::Ok) {
  std::fprintf(stderr, "iffread: %s %s\n", what, iffResultMessage(result));
  return 1;
}

bool acceptHeader(ImageFileInfo&, const BitmapHeader&) { return false; }

// The header only, as the file requester reads it.
bool readHeader(const std::string& name, ImageFileInfo& info) {
  const int handle = dosOpen(name.c_str(), DOS_READ);
  const bool failed = readImageFile(handle, info, nullptr, nullptr, nullptr);
  dosClose(handle);
  return !failed;
}

int readWhole(const std::string& name, const ImageFileInfo& header, bool verbose) {
  Raster raster;
  if (!allocateWholeInEms(raster, header.width, header.height)) return fail("no expanded memory for the picture");
  ImageFileInfo info;
  info.raster = &raster;
  PaletteEntry palette[PALETTE_SIZE] = {};
  const int handle = dosOpen(name.c_str(), DOS_READ);
  const bool failed = readImageFile(handle, info, palette, acceptHeader, nullptr);
  dosClose(handle);
  if (verbose) std::fprintf(stderr, "whole raster %dx%d in EMS\n", raster.bounds.w, raster.bounds.h);
  rasterFree(&raster);
  return failed ? fail("read:", takeReadResult()) : 0;
}

int readIntoPage(const std::string& name, const ImageFileInfo& header, bool verbose) {
  const int placed = placeBenchPage(header.width, header.height);
  if (placed == PAGE_NONE) return fail("no page");
  const bool loaded = loadNamedPicture(name.c_str());
  if (verbose) std::fprintf(stderr, "%s\n", benchPageLabel(header.width, header.height, placed).c_str());
  pageRelease();
  return loaded ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!parse(argc, argv, o)) {
    std::fprintf(stderr, "usage: iffread [--whole] [-v] FILE\n");
    return 2;
  }
  const std::filesystem::path path = std::filesystem::absolute(o.file);
  IffToolMachine m(kLargeEmsKb, path.parent_path().string());
  m.setLayout(8, 1);
  const std::string name = "D:\\" + path.filename().string();
  ImageFileInfo header;
  if (!readHeader(name, header)) return fail("header:", takeReadResult());
  return o.whole ? readWhole(name, header, o.verbose) : readIntoPage(name, header, o.verbose);
}
