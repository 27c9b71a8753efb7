// Font tests: soft-font and multi-colour files written by the test from glyphs drawn as
// text, a machine with C: on a fresh directory, and the alerts recorded.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "display/font_record.h"
#include "dos_test_support.h"
#include "platform/alerts.h"
#include "platform/dos.h"
#include "platform/machine_link.h"

namespace font_test {

// A glyph as rows of "#" (ink) and "." (blank), all as wide as the first.
struct TestGlyph {
  uint8_t code;
  std::vector<std::string> rows;
  int16_t left = 0;
  int16_t top = 0;     // rows above the baseline
  uint16_t advance = 0;  // pixels; 0: the width
  uint16_t width() const { return rows.empty() ? 0 : uint16_t(rows[0].size()); }
};

struct SoftFontShape {
  uint16_t baseline = 6;
  uint16_t cellWidth = 16;
  uint16_t cellHeight = 8;
  uint16_t quarterHeight = 32;
  std::string name = "Test Font       ";
};

inline void putWord(std::string& out, int v) {
  out += char((v >> 8) & 0xFF);
  out += char(v & 0xFF);
}

inline std::string escape(const char* lead, int number, char end) {
  return std::string("\x1b") + lead + std::to_string(number) + end;
}

inline std::string softDescriptor(const SoftFontShape& s) {
  std::string d(64, '\0');
  d[0] = 0;
  d[1] = 64;
  d[3] = 2;
  const auto word = [&d](size_t at, int v) {
    d[at] = char((v >> 8) & 0xFF);
    d[at + 1] = char(v & 0xFF);
  };
  word(6, s.baseline);
  word(8, s.cellWidth);
  word(10, s.cellHeight);
  word(18, s.quarterHeight);
  std::string name = s.name;
  name.resize(16, ' ');
  d.replace(48, 16, name);
  return escape(")s", 64, 'W') + d;
}

inline std::string softBitmap(const TestGlyph& g) {
  std::string out;
  const int rowBytes = (g.width() + 7) / 8;
  for (const std::string& row : g.rows) {
    for (int b = 0; b < rowBytes; ++b) {
      uint8_t bits = 0;
      for (int k = 0; k < 8; ++k) {
        const size_t x = size_t(b * 8 + k);
        if (x < row.size() && row[x] == '#') bits = uint8_t(bits | (0x80 >> k));
      }
      out += char(bits);
    }
  }
  return out;
}

inline std::string softCharacter(const TestGlyph& g) {
  const std::string bitmap = softBitmap(g);
  std::string h(6, '\0');
  h[0] = 4;
  h[2] = 14;
  h[3] = 1;
  putWord(h, g.left);
  putWord(h, g.top);
  putWord(h, g.width());
  putWord(h, int(g.rows.size()));
  putWord(h, (g.advance ? g.advance : g.width()) * 4);
  return escape("*c", g.code, 'E') + escape("(s", int(h.size() + bitmap.size()), 'W') + h + bitmap;
}

inline std::string softFont(const SoftFontShape& s, const std::vector<TestGlyph>& glyphs) {
  std::string out = softDescriptor(s);
  for (const TestGlyph& g : glyphs) out += softCharacter(g);
  return out;
}

// The strip's pixel at (column, row) of a one-colour font.
inline bool stripInk(const Font& f, int column, int row) {
  const uint8_t byte = peekByte(f.stripSeg, uint16_t(row * f.rowBytes + column / 8));
  return (byte >> (7 - column % 8)) & 1;
}

// A glyph of the strip as rows of "#" and ".".
inline std::vector<std::string> stripGlyph(const Font& f, uint8_t c) {
  std::vector<std::string> rows;
  for (int r = 0; r < f.height; ++r) {
    std::string row;
    for (int x = f.location[c]; x < f.location[c + 1]; ++x) row += stripInk(f, x, r) ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

// Alerts as "line2 / line3" (three-line ones as "line1 / line2 / line3"), newest last.
inline std::vector<std::string>& shownAlerts() {
  static std::vector<std::string> shown;
  return shown;
}

inline void recordAlerts() {
  shownAlerts().clear();
  AlertForms forms;
  forms.alert = [](const char* l2, const char* l3) {
    shownAlerts().push_back(std::string(l2) + " / " + l3);
  };
  forms.alert3 = [](const char* l1, const char* l2, const char* l3) {
    shownAlerts().push_back(std::string(l1) + " / " + l2 + " / " + l3);
  };
  alertFormsInstall(forms);
}

}  // namespace font_test
