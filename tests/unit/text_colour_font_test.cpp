// The multi-colour loader on files the tests write: record, locations, spacing, colours,
// the strip in a block or left in the open file; short, foreign and broken files.
#include "text/colour_font.h"

#include <string>

#include "text_font_test_support.h"

namespace {

// The defaults make a valid file: 4 bytes a row at 4 bits a pixel hold 8 columns, and 3 such rows
// are the 12 bytes of kStrip. Each test changes just the field it is about.
struct ColourSpec {
  std::string signature = "CF";
  int version = 1;
  int rowBytes = 4;
  int height = 3;
  int bitsPerPixel = 4;
  int glyphEnd = 5;  // characters 'A' (columns 0-2) and 'B' (3-4)
};

// Low byte first. Bytes past the fourth are written as 0, because shifting a 32-bit value by 32 or
// more is undefined; the 6-byte filler relies on this.
void le(std::string& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out += char(i < 4 ? (v >> (8 * i)) & 0xFF : 0);
}

// Builds the header in file order: 38 bytes of record, 258 of locations, 258 of spacing and 64 of
// colours, 618 in all before the strip. A field of another width would shift everything after it.
std::string colourFile(const ColourSpec& s, const std::string& strip) {
  std::string out = s.signature;
  le(out, uint32_t(s.version), 2);
  std::string name = "Glow";
  name.resize(18, '\0');
  out += name;
  le(out, 24, 2);
  le(out, uint32_t(s.rowBytes), 2);
  le(out, uint32_t(s.height), 2);
  le(out, 2, 2);  // baseline
  le(out, 0, 6);
  out += char(s.bitsPerPixel);
  out += '\0';
  // A glyph's width is the next location minus its own, so 'A' gets 3 - 0 = 3 columns, 'B' gets 5
  // - 3 = 2 and the rest none. The 129th entry closes character 127.
  for (int c = 0; c <= 128; ++c) le(out, c <= 'A' ? 0 : c == 'B' ? 3 : uint32_t(s.glyphEnd), 2);
  for (int c = 0; c <= 128; ++c) {
    out += char(c == 'A' ? 4 : c == 'B' ? 3 : 0);
    out += char(c == 'B' ? 1 : 0);
  }
  for (int i = 0; i < 16; ++i) le(out, uint32_t(0x00100000 * i + i), 4);
  return out + strip;
}

// The lengths are given because the rows contain zero bytes, at which a plain C string would end.
const std::string kStrip = std::string("\x12\x30\x45\x00", 4) + std::string("\x00\x00\x00\x00", 4) +
                           std::string("\x77\x70\x01\x00", 4);

struct TextColourFont : dos_test::DosDrive {
  int load(const std::string& bytes) {
    dos_test::writeHost(dir.path() / "G.C24", bytes);
    // A marker in the slot of the file's colour 1: a load that succeeds replaces it, one that
    // fails must leave it.
    colours[225] = 0xABCDEF;
    return loadColourFont("G.C24", font, spacing, colours, kept);
  }
  Font font{};
  FontSpacing spacing[kFontLocations]{};
  uint32_t colours[256]{};
  // Starts at neither -1 nor a valid handle, so a -1 afterwards was set by the loader.
  int kept = -2;
};

TEST_F(TextColourFont, TheRecordLocationsSpacingColoursAndStrip) {
  ASSERT_EQ(load(colourFile(ColourSpec{}, kStrip)), FONT_OK);
  EXPECT_STREQ(font.name, "Glow");
  EXPECT_EQ(font.nominalSize, 24);
  EXPECT_EQ(font.rowBytes, 4);
  EXPECT_EQ(font.height, 3);
  EXPECT_EQ(font.baseline, 2);
  EXPECT_EQ(font.bitsPerPixel, 4);
  EXPECT_EQ(font.location['A'], 0);
  EXPECT_EQ(font.location['B'], 3);
  EXPECT_EQ(font.location['C'], 5);
  EXPECT_EQ(font.location[200], 5) << "above 128: no glyphs";
  EXPECT_EQ(spacing['A'].advance, 4);
  EXPECT_EQ(spacing['B'].leftOffset, 1);
  EXPECT_EQ(spacing[200].advance, 0);
  EXPECT_EQ(colours[224], 0u) << "colour 0 is not installed";
  EXPECT_EQ(colours[225], 0x00100001u);
  EXPECT_EQ(colours[231], 0x00700007u);
  EXPECT_EQ(colours[232], 0u) << "only colours 1-7";
  EXPECT_EQ(kept, -1) << "the strip is in a block; the file is closed";
  ASSERT_NE(font.stripSeg, 0);
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(peekByte(font.stripSeg, uint16_t(i)), uint8_t(kStrip[size_t(i)])) << i;
  }
  dosFree(font.stripSeg);
}

// 1000 bytes by 70 rows is 70000, over the limit. A stripSeg of 0 with a valid handle marks this
// case; the file is left positioned at the first strip byte, and the caller has to close it.
TEST_F(TextColourFont, AStripAbove65500BytesStaysInTheOpenFile) {
  ColourSpec big;
  big.rowBytes = 1000;
  big.height = 70;
  ASSERT_EQ(load(colourFile(big, std::string(70000, '\x11'))), FONT_OK);
  EXPECT_EQ(font.stripSeg, 0);
  ASSERT_GE(kept, 0);
  EXPECT_EQ(dosSeek(kept, 0, DOS_SEEK_CUR), int32_t(kColourStripOffset));
  dosClose(kept);
}

// FONT_NOT_READ covers files that are missing, foreign or too short; FONT_BAD_CONTENTS covers
// complete ones whose values cannot be used. The short header stops at byte 600, inside the colour
// table.
TEST_F(TextColourFont, ForeignShortAndBrokenFiles) {
  const std::string good = colourFile(ColourSpec{}, kStrip);
  ColourSpec v2, pcx, mono, past;
  v2.version = 2;
  pcx.signature = "\x0A\x05";
  mono.bitsPerPixel = 1;
  past.glyphEnd = 9;  // 4 bytes a row hold 8 columns
  struct Case {
    const char* what;
    std::string bytes;
    int result;
  } cases[] = {
      {"version 2", colourFile(v2, kStrip), FONT_NOT_READ},
      {"another signature", colourFile(pcx, kStrip), FONT_NOT_READ},
      {"empty", "", FONT_NOT_READ},
      {"short header", good.substr(0, 600), FONT_NOT_READ},
      {"short strip", good.substr(0, good.size() - 1), FONT_NOT_READ},
      {"1 bit per pixel", colourFile(mono, kStrip), FONT_BAD_CONTENTS},
      {"glyphs past the strip", colourFile(past, kStrip), FONT_BAD_CONTENTS},
  };
  // Measured around all the cases together, so a block left behind by any failing load shows up at
  // the end.
  const uint32_t before = dosFreeMemory();
  for (const Case& c : cases) {
    EXPECT_EQ(load(c.bytes), c.result) << c.what;
    EXPECT_EQ(kept, -1) << c.what;
    EXPECT_EQ(colours[225], 0xABCDEFu) << c.what << ": the colours stay";
  }
  EXPECT_EQ(dosFreeMemory(), before);
  EXPECT_EQ(loadColourFont("NONE.C24", font, spacing, colours, kept), FONT_NOT_READ);
}

}  // namespace
