// Shared by the interop converters: host files, binary PGM and PPM pictures, their
// colours as indexes in a raster, and a raster written out as a PPM.
#pragma once

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "display/palette.h"
#include "tests/interop/tools/iff_tool_machine.h"
#include "raster/pixel_layout.h"
#include "raster/raster.h"
#include "raster/raster_draw.h"

namespace netpbm {

using Bytes = std::vector<uint8_t>;

struct Picture {
  int width = 0;
  int height = 0;
  int channels = 0;  // 1 PGM, 3 PPM
  Bytes pixels;
};

inline Bytes readHostFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

inline bool writeHostFile(const char* path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return bool(out);
}

// The next header number, skipping white space and comments.
inline int headerNumber(const Bytes& b, size_t& at) {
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

// P5 or P6 with maxval 255.
inline bool parse(const Bytes& b, Picture& out) {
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

inline PaletteEntry colourAt(const Picture& p, size_t i) {
  const uint8_t* px = &p.pixels[i * size_t(p.channels)];
  return p.channels == 3 ? PaletteEntry(px[0] << 16 | px[1] << 8 | px[2]) : PaletteEntry(px[0] * 0x010101);
}

// Indexes of the picture's colours: the map's order for colours of `seen` (when given),
// the others in order of first appearance after them. False past 256 colours.
inline bool indexColours(const Picture& p, std::vector<int>& indexes, PaletteEntry* palette, int& count,
                         std::map<PaletteEntry, int> seen = {}) {
  for (const auto& [colour, index] : seen) palette[index] = colour;
  for (size_t i = 0; i < size_t(p.width) * size_t(p.height); ++i) {
    const PaletteEntry c = colourAt(p, i);
    auto [it, added] = seen.try_emplace(c, int(seen.size()));
    if (added && it->second >= PALETTE_SIZE) return false;
    if (added) palette[it->second] = c;
    indexes.push_back(it->second);
  }
  count = int(seen.size());
  return true;
}

inline int bitsFor(int colours) {
  int bits = 1;
  while ((1 << bits) < colours) ++bits;
  return bits;
}

// Layout for n bits of colour: 2, 4, 16 planar, 256.
inline void defaultLayout(int bits, int& bpp, int& planes) {
  bpp = bits <= 1 ? 1 : bits == 2 ? 2 : bits <= 4 ? 1 : 8;
  planes = bits > 2 && bits <= 4 ? 4 : 1;
}

// fromppm's raster: the machine takes the layout asked for (bpp 0: the smallest that
// holds the picture's colours) and the raster the picture's colour indexes, `seen` giving
// the first ones; the palette gets the colours. Answers what went wrong, or nullptr.
inline const char* indexedRaster(IffToolMachine& m, const Picture& p, int bpp, int planes,
                                 const std::map<PaletteEntry, int>& seen, PaletteEntry* palette,
                                 Raster& raster) {
  std::vector<int> indexes;
  int colours = 0;
  if (!indexColours(p, indexes, palette, colours, seen)) return "more than 256 colours";
  if (bpp == 0) defaultLayout(bitsFor(colours), bpp, planes);
  m.setLayout(bpp, planes);
  if (colours > pixelLayout.colourCount) return "too many colours for the layout";
  if (!IffToolMachine::allocate(raster, p.width, p.height)) return "no memory";
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) setPixel(raster, x, y, indexes[size_t(y) * size_t(p.width) + size_t(x)]);
  return nullptr;
}

// toppm's layout: the one for the file's bits, or BITS PLANES after the two files.
inline void layoutForFile(int bits, int argc, char** argv, int& bpp, int& planes) {
  defaultLayout(bits, bpp, planes);
  if (argc < 6) return;
  bpp = std::atoi(argv[4]);
  planes = std::atoi(argv[5]);
}

// The raster's pixels in the palette's colours as a binary PPM.
inline Bytes ppmOf(Raster& raster, int width, int height, const PaletteEntry* palette) {
  const std::string header = "P6\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n";
  Bytes out(header.begin(), header.end());
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const PaletteEntry c = palette[getPixel(raster, x, y)];
      out.insert(out.end(), {uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)});
    }
  }
  return out;
}

using Command = int (*)(int argc, char** argv);

// The converters' command line: toppm or fromppm with two files and options, else usage.
inline int converterMain(int argc, char** argv, Command toPpm, Command fromPpm, const char* usage) {
  if (argc >= 4 && std::string(argv[1]) == "toppm") return toPpm(argc, argv);
  if (argc >= 4 && std::string(argv[1]) == "fromppm") return fromPpm(argc, argv);
  std::fputs(usage, stderr);
  return 2;
}

}  // namespace netpbm
