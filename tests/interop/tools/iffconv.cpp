// iffconv: pictures between PPM/PGM and the program's IFF files, through the program's
// own reader and writer on an in-process machine.
//
//   iffconv toppm IN.lbm OUT.ppm [BITS PLANES]
//   iffconv toppm --page IN.lbm OUT.ppm
//   iffconv fromppm IN.ppm OUT.lbm [--ilbm] [--mask MASK.pgm] [--layout BITS PLANES]
//
// toppm writes the file's colours as RGB; with --page the picture is loaded as the program
// loads it at start-up, into the page of a 1024 x 768 screen in 256 colours (the page file
// for pictures larger than memory), and the page's rows are written. The layout defaults to the smallest that holds
// the file's planes (or the picture's colours); --ilbm asks for ILBM in 256 colours;
// --mask adds a mask plane from a PGM (nonzero = set).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "files/iff_result.h"
#include "files/image_file.h"
#include "files/image_file_save.h"
#include "files/picture_startup.h"
#include "page/page_document.h"
#include "page/page_window.h"
#include "tests/interop/tools/iff_tool_machine.h"
#include "tests/interop/tools/netpbm_files.h"

namespace {
using netpbm::Bytes;
using netpbm::readHostFile;
using netpbm::writeHostFile;

// Returns 1 so that a caller can report and leave with the exit status in one statement. Failures
// without a reader or writer result use the default.
int fail(const char* what, IffResult result = iff::Ok) {
  std::fprintf(stderr, "iffconv: %s %s\n", what, iffResultMessage(result));
  return 1;
}

// Answering false lets the reader go on to the pixels. Nothing is left to decide here, because
// toPpm has already allocated the raster from the first pass.
bool acceptHeader(ImageFileInfo&, const BitmapHeader&) { return false; }

// Reads the file twice: first without a raster, for the size and planes, then whole into a raster
// made to fit them.
int toPpm(int argc, char** argv) {
  IffToolMachine m;
  const Bytes file = readHostFile(argv[2]);
  m.put("IN.LBM", file.data(), file.size());
  const std::string name = IffToolMachine::dosName("IN.LBM");
  int bpp = 8, planes = 1;
  // A provisional 256-colour layout for the header pass; the file's planes are not known yet.
  m.setLayout(bpp, planes);
  ImageFileInfo info;
  int handle = dosOpen(name.c_str(), DOS_READ);
  if (readImageFile(handle, info, nullptr, nullptr, nullptr)) return fail("header:", takeReadResult());
  dosClose(handle);
  // Four planes give 1 bit in 4 planes, five give 8 bits in 1 plane, unless BITS PLANES were
  // typed.
  netpbm::layoutForFile(info.planes, argc, argv, bpp, planes);
  // Must come before the allocation, which takes its plane count from the current layout.
  m.setLayout(bpp, planes);
  Raster raster;
  if (!IffToolMachine::allocate(raster, info.width, info.height)) return fail("no memory");
  PaletteEntry palette[PALETTE_SIZE] = {};
  // Clears what the header pass filled in, so the second read starts from the defaults and sets
  // the size again.
  info = ImageFileInfo{};
  info.raster = &raster;
  handle = dosOpen(name.c_str(), DOS_READ);
  if (readImageFile(handle, info, palette, acceptHeader, nullptr)) return fail("read:", takeReadResult());
  dosClose(handle);
  const Bytes out = netpbm::ppmOf(raster, info.width, info.height, palette);
  rasterFree(&raster);
  return writeHostFile(argv[3], out) ? 0 : fail("cannot write the output");
}

// The picture's rows as the page holds them, with the palette the load installed.
Bytes pageRows() {
  // The size written here must match the bounds of the loops below, or the pixel data would not
  // fit the header.
  const std::string header =
      "P6\n" + std::to_string(picture.requestedWidth) + " " + std::to_string(picture.pictureHeight) + "\n255\n";
  Bytes out(header.begin(), header.end());
  Raster& page = pageSaveMode();
  for (int y = 0; y < picture.pictureHeight; ++y) {
    // The raster may hold only a window of a larger picture, so a picture row has to be turned
    // into a raster row before its pixels are read.
    const int row = pageRowToWindow(y);
    for (int x = 0; x < picture.requestedWidth; ++x) {
      const PaletteEntry c = picture.palette[getPixel(page, x, row)];
      // Red is in bits 16 to 23, green in 8 to 15, blue in 0 to 7: 0x102030 goes out as 10 20 30
      // hex.
      out.insert(out.end(), {uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)});
    }
  }
  pageNormalMode();
  return out;
}

// The order matters: the layout, then the screen and page sizes, then the load, which needs a page
// to load into.
int pageToPpm(const char* in, const char* out) {
  IffToolMachine m;
  const Bytes file = readHostFile(in);
  m.put("IN.LBM", file.data(), file.size());
  m.setLayout(8, 1);
  pageDocumentReset();
  pageSetScreen(1024, 768, false);
  if (pageSetSize(1024, 768, 1, false) == PAGE_NONE) return fail("no page");
  // The loader answers a message on failure and a null pointer on success.
  if (const char* failure = loadPictureAtStartup(IffToolMachine::dosName("IN.LBM").c_str())) {
    std::fprintf(stderr, "iffconv: load: %s\n", failure);
    return 1;
  }
  std::fprintf(stderr, "picture %dx%d, window %dx%d%s\n", picture.pictureWidth, picture.pictureHeight,
               picture.pageWindow.w, picture.pageWindow.h, picture.pageOnDisk ? " of the page file" : "");
  // Copies the pixels out while the page still exists; the release follows.
  const Bytes rows = pageRows();
  pageRelease();
  return writeHostFile(out, rows) ? 0 : fail("cannot write the output");
}

struct WriteOptions {
  bool ilbm = false;
  const char* mask = nullptr;
  // 0 leaves the choice to indexedRaster, which takes the smallest default layout for the
  // picture's colours.
  int bpp = 0;
  int planes = 0;
};

// Options start after the command and the two file names. One that lacks its values falls through
// to the refusal: with "--layout 8" at the end, i is 4 and argc 6, so i + 2 < argc fails.
bool parseWriteOptions(int argc, char** argv, WriteOptions& o) {
  for (int i = 4; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--ilbm")) {
      o.ilbm = true;
    } else if (!std::strcmp(argv[i], "--mask") && i + 1 < argc) {
      o.mask = argv[++i];
    } else if (!std::strcmp(argv[i], "--layout") && i + 2 < argc) {
      o.bpp = std::atoi(argv[++i]);
      o.planes = std::atoi(argv[++i]);
    } else {
      return false;
    }
  }
  return true;
}

// Answers a DOS memory segment the caller must free, or 0 when the file does not parse, its size
// differs from the picture's or memory runs out.
uint16_t maskBitmap(const char* path, int width, int height) {
  netpbm::Picture mask;
  if (!netpbm::parse(readHostFile(path), mask) || mask.width != width || mask.height != height) return 0;
  const int stride = pixelLayout.chunky256 ? maskRowBytes(width) : rowBytes(width);
  const uint16_t segment = dosAlloc(uint32_t(stride) * uint32_t(height));
  for (int y = 0; y < height && segment; ++y) {
    for (int x = 0; x < width; ++x) {
      // Tests the first channel only, so in a PPM mask red alone decides.
      if (!mask.pixels[(size_t(y) * size_t(width) + size_t(x)) * size_t(mask.channels)]) continue;
      const int bits = pixelLayout.chunky256 ? 1 : pixelLayout.bitsPerPixel;
      const int bit = x * bits;
      const uint16_t off = uint16_t(y * stride + bit / 8);
      // Sets all the bits of one pixel, leftmost pixel in the highest bits. With 2 bits per pixel,
      // x = 5 starts at bit 10: byte 1, and 3 << 4 gives 0x30. In 256 colours the mask has one bit
      // per pixel.
      const uint8_t ones = uint8_t(((1 << bits) - 1) << (8 - bits - bit % 8));
      pokeByte(segment, off, uint8_t(peekByte(segment, off) | ones));
    }
  }
  return segment;
}

int fromPpm(int argc, char** argv) {
  WriteOptions o;
  netpbm::Picture picture;
  if (!parseWriteOptions(argc, argv, o)) return fail("bad options");
  if (!netpbm::parse(readHostFile(argv[2]), picture)) return fail("not a P5/P6 picture with maxval 255");
  IffToolMachine m;
  PaletteEntry palette[PALETTE_SIZE] = {};
  Raster raster;
  // Sets the machine's layout as well as the raster and palette, so whatever depends on
  // pixelLayout has to follow it. The empty map numbers colours by first appearance.
  if (const char* error = netpbm::indexedRaster(m, picture, o.bpp, o.planes, {}, palette, raster))
    return fail(error);
  CycleRange ranges[CYCLE_RANGE_COUNT] = {};
  // The last value is the highest colour index of the layout, 15 with 16 colours.
  ranges[0] = CycleRange{0, 60, 0, 1, uint8_t(pixelLayout.colourCount - 1)};
  PerspectiveSettings perspective;
  ImageFileInfo info;
  info.flags = IMF_HANDLE | IMF_RANGES;
  info.raster = &raster;
  info.width = int16_t(picture.width);
  info.xAspect = 1;
  info.yAspect = 1;
  info.pageWidth = int16_t(picture.width);
  info.pageHeight = int16_t(picture.height);
  info.handleX = int16_t(picture.width / 2);
  info.handleY = int16_t(picture.height / 2);
  info.ranges = ranges;
  info.rangeCount = CYCLE_RANGE_COUNT;
  info.perspective = &perspective;
  if (o.mask) {
    info.masking = MASK_PLANE;
    // Built after the layout is set, since row length and bits per pixel depend on it.
    info.mask = maskBitmap(o.mask, picture.width, picture.height);
    if (!info.mask) return fail("bad mask");
  }
  // A global option rather than an argument, so it has to be set before the save.
  imageFileOptions.olderLayout = o.ilbm;
  const std::string name = IffToolMachine::dosName("OUT.LBM");
  const IffResult result = saveImageFile(name.c_str(), info, palette, true);
  if (result != iff::Ok) return fail("write:", result);
  rasterFree(&raster);
  dosFree(info.mask);
  // The saved file lives in the machine's temporary directory, which goes with m, so it is copied
  // out here.
  return writeHostFile(argv[3], m.get("OUT.LBM")) ? 0 : fail("cannot write the output");
}
}  // namespace

int main(int argc, char** argv) {
  constexpr char kUsage[] =
      "usage: iffconv toppm IN.lbm OUT.ppm [BITS PLANES]\n"
      "       iffconv toppm --page IN.lbm OUT.ppm\n"
      "       iffconv fromppm IN.ppm OUT.lbm [--ilbm] [--mask MASK.pgm] "
      "[--layout BITS PLANES]\n";
  // Tested first because converterMain would also accept this line and take "--page" for the input
  // file's name.
  if (argc == 5 && !std::strcmp(argv[1], "toppm") && !std::strcmp(argv[2], "--page")) return pageToPpm(argv[3], argv[4]);
  return netpbm::converterMain(argc, argv, toPpm, fromPpm, kUsage);
}
