// Build-time generator of the program's font files.
//
//   fontfiles OUT_DIR TTF_DIR
//
// Renders Debian's free TrueType fonts (fonts-dejavu-core) with FreeType into the two
// kinds of font file the program reads:
//   OUT_DIR/monofont/NAME.Mnn  one-colour fonts as HP PCL bitmap soft fonts, codes 32-126;
//                              SYSTEM.M12 is the larger interface font and also carries the
//                              code page 437 symbols below 32 that the menus show;
//   OUT_DIR/clrfont/NAME.Cnn   multi-colour fonts: "CF", version 1, the font record's first
//                              34 bytes, 129 locations and spacing entries, 16 colours and
//                              the glyph strip with 4 bits a pixel (anti-aliased, 0 clear).
// Every family comes in the nine sizes of the font menu; a size is the cell height.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "fonts/cp437.h"

namespace {

constexpr int kMenuSizes[] = {8, 12, 18, 24, 36, 48, 56, 72, 96};
constexpr int kSystemSize = 12;
constexpr uint8_t kEsc = 27;
constexpr int kDescriptorBytes = 64;
constexpr int kCharHeaderBytes = 16;
constexpr int kColourChars = 128;   // the colour file keeps locations of 0-128
constexpr int kLevels = 7;          // ink levels 1-7 of the colour fonts

struct Family {
  const char* file;     // DOS name before the extension
  const char* ttf;
  bool fixedPitch;
  uint32_t ink;         // colour fonts: the full-coverage colour, 0x00RRGGBB
};

constexpr Family kMonoFamilies[] = {
    {"SANS", "DejaVuSans.ttf", false, 0},
    {"SERIF", "DejaVuSerif.ttf", false, 0},
    {"MONO", "DejaVuSansMono.ttf", true, 0},
};
constexpr Family kColourFamilies[] = {
    {"SANS", "DejaVuSans-Bold.ttf", false, 0x00102080},
    {"SERIF", "DejaVuSerif-Bold.ttf", false, 0x00801010},
};
constexpr Family kSystemFamily = {"SYSTEM", "DejaVuSans.ttf", false, 0};

// One glyph as rendered: coverage 0-255 per pixel, placed against the pen and baseline.
struct Glyph {
  int left = 0;      // bitmap's first column from the pen
  int top = 0;       // rows above the baseline
  int width = 0;
  int rows = 0;
  int advance = 0;   // pixels
  std::vector<uint8_t> cover;
};

struct CellFont {
  int height = 0;    // the cell, also the size
  int baseline = 0;  // rows from the cell's top to the baseline
  std::vector<Glyph> glyphs = std::vector<Glyph>(128);
  std::vector<bool> present = std::vector<bool>(128, false);
};

struct Face {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  Face(const std::string& path) {
    if (FT_Init_FreeType(&library)) throw std::runtime_error("FreeType does not start");
    if (FT_New_Face(library, path.c_str(), 0, &face)) {
      FT_Done_FreeType(library);
      throw std::runtime_error("cannot read " + path);
    }
  }
  ~Face() {
    FT_Done_Face(face);
    FT_Done_FreeType(library);
  }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
};

// The pixel size whose ascender and descender together fill the cell.
int pixelsPerEm(FT_Face face, int cell) {
  const int span = face->ascender - face->descender;
  return std::max(1, cell * face->units_per_EM / span);
}

Glyph renderGlyph(FT_Face face, unsigned code, bool mono) {
  const FT_Int32 flags = FT_LOAD_RENDER | (mono ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_LIGHT);
  if (FT_Load_Char(face, code, flags)) throw std::runtime_error("glyph does not render");
  const FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& b = slot->bitmap;
  Glyph g;
  g.left = slot->bitmap_left;
  g.top = slot->bitmap_top;
  g.width = int(b.width);
  g.rows = int(b.rows);
  g.advance = int((slot->advance.x + 32) >> 6);
  g.cover.resize(size_t(g.width) * size_t(g.rows));
  for (int y = 0; y < g.rows; ++y) {
    const uint8_t* row = b.buffer + y * b.pitch;
    for (int x = 0; x < g.width; ++x) {
      const bool monoBitmap = b.pixel_mode == FT_PIXEL_MODE_MONO;
      const uint8_t v = monoBitmap ? ((row[x >> 3] >> (7 - (x & 7))) & 1 ? 255 : 0) : row[x];
      g.cover[size_t(y * g.width + x)] = v;
    }
  }
  return g;
}

// Rows above the cell's top or below its bottom are cut off.
void clipToCell(Glyph& g, int baseline, int cell) {
  const int firstRow = std::max(0, g.top - baseline);
  const int lastRow = std::min(g.rows, cell - baseline + g.top);
  if (lastRow <= firstRow || g.width == 0) {
    g.width = 0;
    g.rows = 0;
    g.cover.clear();
    return;
  }
  g.cover = std::vector<uint8_t>(g.cover.begin() + firstRow * g.width,
                                 g.cover.begin() + lastRow * g.width);
  g.top -= firstRow;
  g.rows = lastRow - firstRow;
}

CellFont renderFont(const std::string& path, int cell, bool mono) {
  Face f(path);
  if (FT_Set_Pixel_Sizes(f.face, 0, FT_UInt(pixelsPerEm(f.face, cell)))) {
    throw std::runtime_error(path + ": size refused");
  }
  CellFont font;
  font.height = cell;
  font.baseline = int((f.face->size->metrics.ascender + 32) >> 6);
  font.baseline = std::min(font.baseline, cell);
  for (unsigned c = 32; c < 127; ++c) {
    Glyph g = renderGlyph(f.face, c, mono);
    clipToCell(g, font.baseline, cell);
    font.glyphs[c] = std::move(g);
    font.present[c] = true;
  }
  return font;
}

// Code page 437 symbols for the codes below 32: the middle 12 of the VGA glyph's 16 rows.
Glyph vgaSymbol(unsigned code, int baseline) {
  constexpr int kFirstRow = 2;
  Glyph g;
  g.width = 8;
  g.rows = kSystemSize;
  g.advance = 8;
  g.top = baseline;
  g.cover.resize(size_t(g.width * g.rows));
  for (int y = 0; y < g.rows; ++y) {
    const uint8_t bits = kCp437Font8x16[code * 16 + unsigned(y + kFirstRow)];
    for (int x = 0; x < 8; ++x) g.cover[size_t(y * 8 + x)] = (bits >> (7 - x)) & 1 ? 255 : 0;
  }
  return g;
}

// The interface's own glyphs: ellipsis halves and the directory mark (rows of 8 bits).
struct OwnGlyph {
  unsigned code;
  uint8_t rows[kSystemSize];
};
constexpr OwnGlyph kOwnGlyphs[] = {
    {0x0E, {0, 0, 0, 0, 0, 0, 0, 0, 0xC6, 0xC6, 0, 0}},
    {0x0F, {0, 0, 0, 0, 0, 0, 0, 0, 0x18, 0x18, 0, 0}},
    {0x0C, {0, 0, 0x70, 0x88, 0xFE, 0x82, 0x82, 0x82, 0x82, 0xFE, 0, 0}},
};

// The interface font is drawn without a spacing table: every glyph's bitmap takes its
// whole advance, the side bearings as blank columns.
void fillAdvances(CellFont& font) {
  for (Glyph& g : font.glyphs) {
    const int width = std::max(g.advance, g.left + g.width);
    std::vector<uint8_t> cover(size_t(width) * size_t(g.rows), 0);
    for (int y = 0; y < g.rows; ++y) {
      for (int x = std::max(0, -g.left); x < g.width; ++x) {
        cover[size_t(y * width + g.left + x)] = g.cover[size_t(y * g.width + x)];
      }
    }
    if (g.rows == 0) {
      g.rows = 1;
      g.top = 0;
      cover.assign(size_t(width), 0);
    }
    g.cover = std::move(cover);
    g.width = width;
    g.advance = width;
    g.left = 0;
  }
}

void addSystemSymbols(CellFont& font) {
  for (unsigned c = 1; c < 32; ++c) {
    font.glyphs[c] = vgaSymbol(c, font.baseline);
    font.present[c] = true;
  }
  for (const OwnGlyph& own : kOwnGlyphs) {
    Glyph& g = font.glyphs[own.code];
    for (int y = 0; y < kSystemSize; ++y) {
      for (int x = 0; x < 8; ++x) g.cover[size_t(y * 8 + x)] = (own.rows[y] >> (7 - x)) & 1 ? 255 : 0;
    }
  }
}

void putWord(std::string& out, int v) {
  out += char((v >> 8) & 0xFF);
  out += char(v & 0xFF);
}

void putEscape(std::string& out, const char* lead, int number, char end) {
  out += char(kEsc);
  out += lead;
  out += std::to_string(number);
  out += end;
}

int widestGlyph(const CellFont& font) {
  int w = 1;
  for (const Glyph& g : font.glyphs) w = std::max(w, g.width);
  return w;
}

std::string softFontDescriptor(const CellFont& font, const char* name, bool fixedPitch) {
  std::string d(kDescriptorBytes, '\0');
  const auto word = [&](int at, int v) {
    d[size_t(at)] = char((v >> 8) & 0xFF);
    d[size_t(at + 1)] = char(v & 0xFF);
  };
  word(0, kDescriptorBytes);
  d[3] = 2;  // 8-bit font: every code may have a glyph
  word(6, font.baseline);
  word(8, widestGlyph(font));
  word(10, font.height);
  d[13] = fixedPitch ? 0 : 1;
  word(14, 341);  // symbol set 10U, PC-8
  word(16, font.glyphs['0'].advance * 4);
  word(18, font.height * 4);
  word(20, font.glyphs['x'].top * 4);
  std::string title = name;
  title.resize(16, ' ');
  d.replace(48, 16, title);
  return d;
}

std::string softFontCharacter(const Glyph& g, unsigned code) {
  const int rowBytes = (g.width + 7) / 8;
  std::string out;
  putEscape(out, "*c", int(code), 'E');
  putEscape(out, "(s", kCharHeaderBytes + rowBytes * g.rows, 'W');
  std::string h(kCharHeaderBytes, '\0');
  h[0] = 4;   // LaserJet format
  h[1] = 0;   // no continuation
  h[2] = 14;  // descriptor size
  h[3] = 1;   // bitmap
  std::string tail;
  putWord(tail, g.left);
  putWord(tail, g.top);
  putWord(tail, g.width);
  putWord(tail, g.rows);
  putWord(tail, g.advance * 4);
  h.replace(6, tail.size(), tail);
  out += h;
  for (int y = 0; y < g.rows; ++y) {
    for (int b = 0; b < rowBytes; ++b) {
      uint8_t bits = 0;
      for (int k = 0; k < 8; ++k) {
        const int x = b * 8 + k;
        if (x < g.width && g.cover[size_t(y * g.width + x)] >= 128) bits |= uint8_t(0x80 >> k);
      }
      out += char(bits);
    }
  }
  return out;
}

std::string softFont(const CellFont& font, const char* name, bool fixedPitch) {
  std::string out;
  const std::string descriptor = softFontDescriptor(font, name, fixedPitch);
  putEscape(out, ")s", int(descriptor.size()), 'W');
  out += descriptor;
  for (unsigned c = 0; c < font.glyphs.size(); ++c) {
    if (font.present[c]) out += softFontCharacter(font.glyphs[c], c);
  }
  return out;
}

void putLittle(std::string& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out += char((v >> (8 * i)) & 0xFF);
}

uint32_t blend(uint32_t from, uint32_t to, int level) {
  uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int a = int((from >> shift) & 0xFF), b = int((to >> shift) & 0xFF);
    out |= uint32_t(a + (b - a) * level / kLevels) << shift;
  }
  return out;
}

// Left offsets start at 0: the smallest one is taken off all of them.
int smallestLeft(const CellFont& font) {
  int least = 0;
  for (unsigned c = 32; c < 127; ++c) least = std::min(least, font.glyphs[c].left);
  return least;
}

std::string colourFont(const CellFont& font, const Family& family) {
  std::vector<int> location(kColourChars + 1, 0);
  for (int c = 0; c < kColourChars; ++c) location[size_t(c + 1)] = location[size_t(c)] + font.glyphs[size_t(c)].width;
  const int total = location[kColourChars];
  const int rowBytes = ((total + 1) / 2 + 1) & ~1;
  std::string out = "CF";
  putLittle(out, 1, 2);
  std::string name(family.file);
  std::transform(name.begin() + 1, name.end(), name.begin() + 1, [](char c) { return char(c | 0x20); });
  name.resize(18, '\0');
  out += name;
  putLittle(out, uint32_t(font.height), 2);
  putLittle(out, uint32_t(rowBytes), 2);
  putLittle(out, uint32_t(font.height), 2);
  putLittle(out, uint32_t(font.baseline), 2);
  putLittle(out, 0, 2);      // strip segment: none in a file
  putLittle(out, 0, 4);
  out += char(4);            // bits per pixel
  out += char(0);
  for (int c = 0; c <= kColourChars; ++c) putLittle(out, uint32_t(location[size_t(c)]), 2);
  const int least = smallestLeft(font);
  for (int c = 0; c <= kColourChars; ++c) {
    const Glyph& g = font.glyphs[size_t(std::min(c, kColourChars - 1))];
    const bool shown = c < kColourChars && font.present[size_t(c)];
    out += char(shown ? std::min(255, std::max(g.advance, g.width)) : 0);
    out += char(shown ? g.left - least : 0);
  }
  for (int i = 0; i < 16; ++i) putLittle(out, i >= 1 && i <= kLevels ? blend(0xFFFFFF, family.ink, i) : 0, 4);
  std::vector<uint8_t> strip(size_t(rowBytes) * size_t(font.height), 0);
  for (int c = 32; c < kColourChars; ++c) {
    const Glyph& g = font.glyphs[size_t(c)];
    for (int y = 0; y < g.rows; ++y) {
      const int row = font.baseline - g.top + y;
      for (int x = 0; x < g.width; ++x) {
        const int level = (g.cover[size_t(y * g.width + x)] * kLevels + 127) / 255;
        const int column = location[size_t(c)] + x;
        uint8_t& byte = strip[size_t(row * rowBytes + column / 2)];
        byte |= uint8_t(column % 2 ? level : level << 4);
      }
    }
  }
  out.append(strip.begin(), strip.end());
  return out;
}

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::string fileName(const std::string& dir, const char* name, char kind, int size) {
  return dir + "/" + name + "." + kind + std::to_string(size);
}

void writeFamilies(const std::string& out, const std::string& ttfDir) {
  for (const Family& f : kMonoFamilies) {
    for (const int size : kMenuSizes) {
      const CellFont font = renderFont(ttfDir + "/" + f.ttf, size, true);
      writeFile(fileName(out + "/monofont", f.file, 'M', size), softFont(font, f.file, f.fixedPitch));
    }
  }
  for (const Family& f : kColourFamilies) {
    for (const int size : kMenuSizes) {
      const CellFont font = renderFont(ttfDir + "/" + f.ttf, size, false);
      writeFile(fileName(out + "/clrfont", f.file, 'C', size), colourFont(font, f));
    }
  }
  CellFont system = renderFont(ttfDir + "/" + kSystemFamily.ttf, kSystemSize, true);
  fillAdvances(system);
  addSystemSymbols(system);
  writeFile(fileName(out + "/monofont", kSystemFamily.file, 'M', kSystemSize),
            softFont(system, "System", false));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fontfiles OUT_DIR TTF_DIR\n");
    return 2;
  }
  try {
    writeFamilies(argv[1], argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fontfiles: %s\n", e.what());
    return 1;
  }
  return 0;
}
