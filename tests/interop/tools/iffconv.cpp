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
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "files/iff_result.h"
#include "files/image_file.h"
#include "files/image_file_save.h"
#include "files/picture_startup.h"
#include "page/page_document.h"
#include "page/page_window.h"
#include "raster/raster_draw.h"
#include "tests/interop/tools/iff_tool_machine.h"

namespace {
using Bytes = std::vector<uint8_t>;

struct Netpbm {
  int width = 0;
  int height = 0;
  int channels = 0;  // 1 PGM, 3 PPM
  Bytes pixels;
};

Bytes readHostFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

bool writeHostFile(const char* path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return bool(out);
}

// The next header number, skipping white space and comments.
int headerNumber(const Bytes& b, size_t& at) {
  while (at < b.size() && (std::isspace(b[at]) || b[at] == '#')) {
    if (b[at] == '#')
      while (at < b.size() && b[at] != '\n') ++at;
    else
      ++at;
  }
  int v = 0;
  while (at < b.size() && std::isdigit(b[at])) v = v * 10 + (b[at++] - '0');
  return v;
}

bool parseNetpbm(const Bytes& b, Netpbm& out) {
  if (b.size() < 3 || b[0] != 'P' || (b[1] != '5' && b[1] != '6')) return false;
  out.channels = b[1] == '6' ? 3 : 1;
  size_t at = 2;
  out.width = headerNumber(b, at);
  out.height = headerNumber(b, at);
  if (headerNumber(b, at) != 255) return false;
  ++at;
  const size_t size = size_t(out.width) * size_t(out.height) * size_t(out.channels);
  if (b.size() < at + size) return false;
  out.pixels.assign(b.begin() + long(at), b.begin() + long(at + size));
  return true;
}

int fail(const char* what, IffResult result = iff::Ok) {
  std::fprintf(stderr, "iffconv: %s %s\n", what, iffResultMessage(result));
  return 1;
}

// Layout for n colours (or planes bits): 2, 4, 16 planar, 256.
void defaultLayout(int bits, int& bpp, int& planes) {
  bpp = bits <= 1 ? 1 : bits == 2 ? 2 : bits <= 4 ? 1 : 8;
  planes = bits > 2 && bits <= 4 ? 4 : 1;
}

bool acceptHeader(ImageFileInfo&, const BitmapHeader&) { return false; }

int toPpm(int argc, char** argv) {
  IffToolMachine m;
  const Bytes file = readHostFile(argv[2]);
  m.put("IN.LBM", file.data(), file.size());
  const std::string name = IffToolMachine::dosName("IN.LBM");
  int bpp = 8, planes = 1;
  m.setLayout(bpp, planes);
  ImageFileInfo info;
  int handle = dosOpen(name.c_str(), DOS_READ);
  if (readImageFile(handle, info, nullptr, nullptr, nullptr)) return fail("header:", takeReadResult());
  dosClose(handle);
  defaultLayout(info.planes, bpp, planes);
  if (argc >= 6) {
    bpp = std::atoi(argv[4]);
    planes = std::atoi(argv[5]);
  }
  m.setLayout(bpp, planes);
  Raster raster;
  if (!IffToolMachine::allocate(raster, info.width, info.height)) return fail("no memory");
  PaletteEntry palette[PALETTE_SIZE] = {};
  info = ImageFileInfo{};
  info.raster = &raster;
  handle = dosOpen(name.c_str(), DOS_READ);
  if (readImageFile(handle, info, palette, acceptHeader, nullptr)) return fail("read:", takeReadResult());
  dosClose(handle);
  std::string header = "P6\n" + std::to_string(info.width) + " " + std::to_string(info.height) + "\n255\n";
  Bytes out(header.begin(), header.end());
  for (int y = 0; y < info.height; ++y) {
    for (int x = 0; x < info.width; ++x) {
      const PaletteEntry c = palette[getPixel(raster, x, y)];
      out.insert(out.end(), {uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)});
    }
  }
  rasterFree(&raster);
  return writeHostFile(argv[3], out) ? 0 : fail("cannot write the output");
}

// The picture's rows as the page holds them, with the palette the load installed.
Bytes pageRows() {
  std::string header = "P6\n" + std::to_string(picture.requestedWidth) + " " + std::to_string(picture.pictureHeight) + "\n255\n";
  Bytes out(header.begin(), header.end());
  Raster& page = pageSaveMode();
  for (int y = 0; y < picture.pictureHeight; ++y) {
    const int row = pageRowToWindow(y);
    for (int x = 0; x < picture.requestedWidth; ++x) {
      const PaletteEntry c = picture.palette[getPixel(page, x, row)];
      out.insert(out.end(), {uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)});
    }
  }
  pageNormalMode();
  return out;
}

int pageToPpm(const char* in, const char* out) {
  IffToolMachine m;
  const Bytes file = readHostFile(in);
  m.put("IN.LBM", file.data(), file.size());
  m.setLayout(8, 1);
  pageDocumentReset();
  pageSetScreen(1024, 768, false);
  if (pageSetSize(1024, 768, 1, false) == PAGE_NONE) return fail("no page");
  const IffResult result = loadPictureAtStartup(IffToolMachine::dosName("IN.LBM").c_str());
  if (result != iff::Ok) return fail("load:", result);
  std::fprintf(stderr, "picture %dx%d, window %dx%d%s\n", picture.pictureWidth, picture.pictureHeight,
               picture.pageWindow.w, picture.pageWindow.h, picture.pageOnDisk ? " of the page file" : "");
  const Bytes rows = pageRows();
  pageRelease();
  return writeHostFile(out, rows) ? 0 : fail("cannot write the output");
}

struct WriteOptions {
  bool ilbm = false;
  const char* mask = nullptr;
  int bpp = 0;
  int planes = 0;
};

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

// Indexes of the picture's colours, in order of first appearance.
bool indexColours(const Netpbm& p, std::vector<int>& indexes, PaletteEntry* palette, int& count) {
  std::map<PaletteEntry, int> seen;
  for (size_t i = 0; i < size_t(p.width) * size_t(p.height); ++i) {
    const uint8_t* px = &p.pixels[i * size_t(p.channels)];
    const PaletteEntry c = p.channels == 3 ? PaletteEntry(px[0] << 16 | px[1] << 8 | px[2])
                                           : PaletteEntry(px[0] * 0x010101);
    auto [it, added] = seen.try_emplace(c, int(seen.size()));
    if (added && it->second >= PALETTE_SIZE) return false;
    if (added) palette[it->second] = c;
    indexes.push_back(it->second);
  }
  count = int(seen.size());
  return true;
}

int bitsFor(int colours) {
  int bits = 1;
  while ((1 << bits) < colours) ++bits;
  return bits;
}

uint16_t maskBitmap(const char* path, int width, int height) {
  Netpbm mask;
  if (!parseNetpbm(readHostFile(path), mask) || mask.width != width || mask.height != height) return 0;
  const int stride = pixelLayout.chunky256 ? maskRowBytes(width) : rowBytes(width);
  const uint16_t segment = dosAlloc(uint32_t(stride) * uint32_t(height));
  for (int y = 0; y < height && segment; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!mask.pixels[(size_t(y) * size_t(width) + size_t(x)) * size_t(mask.channels)]) continue;
      const int bits = pixelLayout.chunky256 ? 1 : pixelLayout.bitsPerPixel;
      const int bit = x * bits;
      const uint16_t off = uint16_t(y * stride + bit / 8);
      const uint8_t ones = uint8_t(((1 << bits) - 1) << (8 - bits - bit % 8));
      pokeByte(segment, off, uint8_t(peekByte(segment, off) | ones));
    }
  }
  return segment;
}

int fromPpm(int argc, char** argv) {
  WriteOptions o;
  Netpbm picture;
  if (!parseWriteOptions(argc, argv, o)) return fail("bad options");
  if (!parseNetpbm(readHostFile(argv[2]), picture)) return fail("not a P5/P6 picture with maxval 255");
  IffToolMachine m;
  PaletteEntry palette[PALETTE_SIZE] = {};
  std::vector<int> indexes;
  int colours = 0;
  if (!indexColours(picture, indexes, palette, colours)) return fail("more than 256 colours");
  if (o.bpp == 0) defaultLayout(bitsFor(colours), o.bpp, o.planes);
  m.setLayout(o.bpp, o.planes);
  if (colours > pixelLayout.colourCount) return fail("too many colours for the layout");
  Raster raster;
  if (!IffToolMachine::allocate(raster, picture.width, picture.height)) return fail("no memory");
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      setPixel(raster, x, y, indexes[size_t(y) * size_t(picture.width) + size_t(x)]);
  CycleRange ranges[CYCLE_RANGE_COUNT] = {};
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
    info.mask = maskBitmap(o.mask, picture.width, picture.height);
    if (!info.mask) return fail("bad mask");
  }
  imageFileOptions.olderLayout = o.ilbm;
  const std::string name = IffToolMachine::dosName("OUT.LBM");
  const IffResult result = saveImageFile(name.c_str(), info, palette, true);
  if (result != iff::Ok) return fail("write:", result);
  rasterFree(&raster);
  dosFree(info.mask);
  return writeHostFile(argv[3], m.get("OUT.LBM")) ? 0 : fail("cannot write the output");
}
}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && !std::strcmp(argv[1], "toppm") && !std::strcmp(argv[2], "--page")) return pageToPpm(argv[3], argv[4]);
  if (argc >= 4 && !std::strcmp(argv[1], "toppm")) return toPpm(argc, argv);
  if (argc >= 4 && !std::strcmp(argv[1], "fromppm")) return fromPpm(argc, argv);
  std::fprintf(stderr,
               "usage: iffconv toppm IN.lbm OUT.ppm [BITS PLANES]\n"
               "       iffconv toppm --page IN.lbm OUT.ppm\n"
               "       iffconv fromppm IN.ppm OUT.lbm [--ilbm] [--mask MASK.pgm] "
               "[--layout BITS PLANES]\n");
  return 2;
}
