// iffread: reads one IFF picture in 256 colours and exits, for timing the program's reader
// beside other tools. Nothing is written.
//
//   iffread [-v] FILE
//
// The picture is loaded as the program loads it at start-up: the page of a 1024 x 768
// screen takes the picture's size (a picture larger than memory goes to the page file
// behind a window), is cleared and filled with every row. -v tells where the pixels went.
// FILE must have a DOS name (8.3).
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "bench/large_picture.h"
#include "files/picture_startup.h"
#include "tests/interop/tools/iff_tool_machine.h"

int main(int argc, char** argv) {
  const bool verbose = argc == 3 && !std::strcmp(argv[1], "-v");
  if (argc != 2 && !verbose) {
    std::fprintf(stderr, "usage: iffread [-v] FILE\n");
    return 2;
  }
  const std::filesystem::path path = std::filesystem::absolute(argv[argc - 1]);
  IffToolMachine m(kBenchEmsKb, path.parent_path().string());
  m.setLayout(8, 1);
  if (placeScreenPage() == PAGE_NONE) {
    std::fprintf(stderr, "iffread: no page\n");
    return 1;
  }
  const std::string name = "D:\\" + path.filename().string();
  const char* failure = loadPictureAtStartup(name.c_str());
  if (verbose) std::fprintf(stderr, "%s\n", benchPageLabel().c_str());
  pageRelease();
  if (!failure) return 0;
  std::fprintf(stderr, "iffread: read: %s\n", failure);
  return 1;
}
