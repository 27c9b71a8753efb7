// Build-time generator of the code page 437 glyph tables.
//
//   fontgen OUT.cpp OUT.h FONT.psf.gz...
//
// Reads gzipped PC Screen Fonts (version 1, with a Unicode table), picks the glyph of
// every code page 437 character by its Unicode code point and writes the 8x16 and 8x8
// tables plus the code-page-to-Unicode table as C++ source. Each font feeds the table of
// its height; for a character, the first font given that has it wins, so later fonts
// only fill gaps. A code that no font has stays blank.
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "cp437_unicode.h"

namespace {

constexpr uint8_t kPsf1Magic0 = 0x36;
constexpr uint8_t kPsf1Magic1 = 0x04;
constexpr uint8_t kPsf1Mode512 = 0x01;
constexpr uint8_t kPsf1ModeHasTable = 0x02;
constexpr uint16_t kPsf1Separator = 0xFFFF;
constexpr uint16_t kPsf1StartSequence = 0xFFFE;
constexpr size_t kPsf1HeaderBytes = 4;

struct Font {
  int height = 0;
  std::vector<uint8_t> glyphs;          // height bytes per glyph
  std::map<uint32_t, size_t> byUnicode;  // code point -> glyph index (first one wins)
};

std::vector<uint8_t> readGzip(const std::string& path) {
  gzFile file = gzopen(path.c_str(), "rb");
  if (!file) throw std::runtime_error("cannot open " + path);
  std::vector<uint8_t> data;
  uint8_t buffer[16384];
  int n = 0;
  while ((n = gzread(file, buffer, sizeof buffer)) > 0) data.insert(data.end(), buffer, buffer + n);
  const bool failed = n < 0;
  gzclose(file);
  if (failed) throw std::runtime_error("cannot decompress " + path);
  return data;
}

// The Unicode table: per glyph, 16-bit code points up to a separator; a sequence marker
// starts combining sequences, which a single code page character never needs.
void readUnicodeTable(Font& font, const std::vector<uint8_t>& data, size_t at, size_t count) {
  for (size_t glyph = 0; glyph < count; ++glyph) {
    bool inSequence = false;
    while (true) {
      if (at + 2 > data.size()) throw std::runtime_error("Unicode table cut short");
      const auto u = uint16_t(data[at] | (data[at + 1] << 8));
      at += 2;
      if (u == kPsf1Separator) break;
      if (u == kPsf1StartSequence) inSequence = true;
      if (!inSequence) font.byUnicode.emplace(u, glyph);
    }
  }
}

Font readPsf1(const std::string& path) {
  const std::vector<uint8_t> data = readGzip(path);
  if (data.size() < kPsf1HeaderBytes || data[0] != kPsf1Magic0 || data[1] != kPsf1Magic1) {
    throw std::runtime_error(path + ": not a version 1 PC Screen Font");
  }
  const uint8_t mode = data[2];
  Font font;
  font.height = data[3];
  if (font.height != 8 && font.height != 16) throw std::runtime_error(path + ": not 8 or 16 rows");
  if (!(mode & kPsf1ModeHasTable)) throw std::runtime_error(path + ": no Unicode table");
  const size_t count = (mode & kPsf1Mode512) ? 512 : 256;
  const size_t glyphBytes = count * size_t(font.height);
  if (data.size() < kPsf1HeaderBytes + glyphBytes) throw std::runtime_error(path + ": cut short");
  font.glyphs.assign(data.begin() + kPsf1HeaderBytes,
                     data.begin() + long(kPsf1HeaderBytes + glyphBytes));
  readUnicodeTable(font, data, kPsf1HeaderBytes + glyphBytes, count);
  return font;
}

// Fonts name a few shapes by a neighbouring code point.
uint16_t alternative(uint16_t u) {
  switch (u) {
    case 0x25BA: return 0x25B6;  // black right-pointing pointer / triangle
    case 0x25C4: return 0x25C0;  // black left-pointing pointer / triangle
    default: return 0;
  }
}

// The glyph index of a code point in one font, or -1.
long glyphIndex(const Font& font, uint16_t u) {
  for (const uint16_t wanted : {u, alternative(u)}) {
    const auto found = font.byUnicode.find(wanted);
    if (wanted != 0 && found != font.byUnicode.end()) return long(found->second);
  }
  return -1;
}

// Fonts with few glyph slots draw some characters with a look-alike (double box lines
// with single ones). A glyph that also serves another code page character is such a
// stand-in: a later font with a glyph of its own is preferred.
bool glyphOfItsOwn(const Font& font, uint16_t u, long glyph) {
  for (const uint16_t other : kCp437ToUnicode) {
    if (other != 0 && other != u && glyphIndex(font, other) == glyph) return false;
  }
  return true;
}

const uint8_t* findGlyph(const std::vector<Font>& fonts, int height, uint16_t u) {
  const uint8_t* standIn = nullptr;
  for (const Font& font : fonts) {
    if (font.height != height) continue;
    const long glyph = glyphIndex(font, u);
    if (glyph < 0) continue;
    const uint8_t* rows = &font.glyphs[size_t(glyph) * size_t(height)];
    if (glyphOfItsOwn(font, u, glyph)) return rows;
    if (!standIn) standIn = rows;
  }
  return standIn;
}

std::vector<uint8_t> cp437Table(const std::vector<Font>& fonts, int height) {
  const auto h = size_t(height);
  std::vector<uint8_t> table(256 * h, 0);
  for (size_t code = 0; code < 256; ++code) {
    const uint16_t u = kCp437ToUnicode[code];
    if (u == 0) continue;
    const uint8_t* glyph = findGlyph(fonts, height, u);
    if (!glyph) {
      std::fprintf(stderr, "fontgen: no 8x%d glyph for code 0x%02zX (U+%04X), left blank\n",
                   height, code, u);
      continue;
    }
    std::copy(glyph, glyph + h, table.begin() + long(code * h));
  }
  return table;
}

template <typename T>
void writeArray(std::ofstream& out, const char* declaration, const T* values, size_t count,
                size_t perLine, int digits) {
  out << declaration << " = {\n";
  for (size_t i = 0; i < count; ++i) {
    if (i % perLine == 0) out << "   ";
    char text[16];
    std::snprintf(text, sizeof text, " 0x%0*X,", digits, unsigned(values[i]));
    out << text;
    if (i % perLine == perLine - 1) out << "\n";
  }
  out << "};\n\n";
}

void writeHeader(const std::string& path) {
  std::ofstream out(path);
  out << "// Generated by tools/fontgen from the console fonts; do not edit.\n"
         "// Code page 437 glyphs: one byte per row, leftmost pixel in bit 7, ink as set bits.\n"
         "#pragma once\n\n"
         "#include <cstdint>\n\n"
         "extern const uint8_t kCp437Font8x16[256 * 16];\n"
         "extern const uint8_t kCp437Font8x8[256 * 8];\n"
         "// The Unicode code point of each code; 0 for NUL, which shows as a blank cell.\n"
         "extern const uint16_t kCp437Unicode[256];\n";
  if (!out) throw std::runtime_error("cannot write " + path);
}

void writeSource(const std::string& path, const std::vector<uint8_t>& font16,
                 const std::vector<uint8_t>& font8) {
  std::ofstream out(path);
  out << "// Generated by tools/fontgen from the console fonts; do not edit.\n"
         "#include \"fonts/cp437.h\"\n\n";
  writeArray(out, "const uint8_t kCp437Font8x16[256 * 16]", font16.data(), font16.size(), 16, 2);
  writeArray(out, "const uint8_t kCp437Font8x8[256 * 8]", font8.data(), font8.size(), 8, 2);
  writeArray(out, "const uint16_t kCp437Unicode[256]", kCp437ToUnicode, 256, 8, 4);
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: fontgen OUT.cpp OUT.h FONT.psf.gz...\n");
    return 2;
  }
  try {
    std::vector<Font> fonts;
    for (int i = 3; i < argc; ++i) fonts.push_back(readPsf1(argv[i]));
    const std::vector<uint8_t> font16 = cp437Table(fonts, 16);
    const std::vector<uint8_t> font8 = cp437Table(fonts, 8);
    writeHeader(argv[2]);
    writeSource(argv[1], font16, font8);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fontgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
