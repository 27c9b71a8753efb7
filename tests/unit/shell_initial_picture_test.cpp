// The start-up picture's colours: the screen shows them with the first and the last kept
// apart, while the document keeps the file's own, so that saving the picture writes back
// every CMAP entry it was loaded with.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "display/palette.h"
#include "display/palette_commands.h"
#include "display/palette_slots.h"
#include "files/load_save.h"
#include "page/page_document.h"
#include "unit/files/iff_test_support.h"

namespace {
using namespace iff_test;

constexpr int kWidth = 16;  // two bytes a plane row
constexpr int kHeight = 2;

// Colours as the 6-bit hardware keeps them (components 0 or 4k + 3), so that reading a
// CMAP leaves them as they are.
PaletteEntry someColour(int i) {
  auto c = [](int v) { return v % 64 ? uint32_t(v % 64 * 4 + 3) : 0u; };
  return c(i * 37 + 5) << 16 | c(i * 11 + 9) << 8 | c(i * 23 + 1);
}

Bytes cmapBytes(const std::vector<PaletteEntry>& colours) {
  Bytes b;
  for (PaletteEntry e : colours) append(b, {uint8_t(e >> 16), uint8_t(e >> 8), uint8_t(e)});
  return b;
}

// An uncompressed ILBM of kWidth x kHeight with just enough planes for the colours.
Bytes ilbm(const std::vector<PaletteEntry>& colours) {
  unsigned planes = 0;
  while ((1u << planes) < colours.size()) ++planes;
  Bmhd h;
  h.w = kWidth;
  h.h = kHeight;
  h.planes = planes;
  Bytes body;
  for (unsigned i = 0; i < kHeight * planes * 2; ++i) body.push_back(uint8_t(0x5A ^ (i * 29)));
  return form("ILBM", bmhd(h) + chunk("CMAP", cmapBytes(colours)) + chunk("BODY", body));
}

// The entries of the file's CMAP chunk.
std::vector<PaletteEntry> cmapOf(const Bytes& file) {
  for (size_t at = 12; at + 8 <= file.size();) {
    const size_t size = size_t(file[at + 4]) << 24 | size_t(file[at + 5]) << 16 |
                        size_t(file[at + 6]) << 8 | file[at + 7];
    if (std::memcmp(&file[at], "CMAP", 4) == 0) {
      std::vector<PaletteEntry> out;
      for (size_t i = 0; i + 3 <= size && at + 8 + i + 3 <= file.size(); i += 3) {
        const uint8_t* p = &file[at + 8 + i];
        out.push_back(PaletteEntry(p[0]) << 16 | PaletteEntry(p[1]) << 8 | p[2]);
      }
      return out;
    }
    at += 8 + ((size + 1) & ~size_t(1));
  }
  return {};
}

struct LoadCase {
  Layout layout;
  int fileColours;
  PaletteEntry first, last;  // the file's first and last entries
  PaletteEntry shownLast;    // the screen's last colour
};

TEST(ShellInitialPicture, ScreenKeepsContrastAndSavingKeepsEveryCmapEntry) {
  const LoadCase cases[] = {
      {k2, 2, 0xFFFFFF, 0xF3F3F3, 0x000000},
      {k2, 2, 0x000000, 0x131313, 0xFFFFFF},
      // A white-background drawing in a 16-colour format: the default white of entry 15
      // is shown black, and the picture's white stays white.
      {k16, 2, 0xFFFFFF, 0x000000, 0x000000},
      {k16, 16, 0x070707, 0x0B0B0B, 0xFFFFFF},
      {k16, 16, 0xFBFBFB, 0xEFEFEF, 0x000000},
      {k256, 256, 0x070707, 0x000000, 0xFFFFFF},
      {k256, 256, 0xFFFFFF, 0xF7F7FB, 0x000000},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.layout.name << ", " << c.fileColours << " in the file, first "
                                    << std::hex << c.first);
    IffMachine m(c.layout);
    const int count = pixelLayout.colourCount;
    std::vector<PaletteEntry> colours;
    for (int i = 0; i < c.fileColours; ++i) colours.push_back(someColour(i));
    colours.front() = c.first;
    colours.back() = c.last;
    m.put("PIC.LBM", ilbm(colours));

    paletteState = PaletteState{};
    pageDocumentReset();
    paletteAttach(picture.palette);
    pageSetScreen(320, 200, false);
    ASSERT_EQ(pageSetSize(320, 200, pixelLayout.planeCount, false), PAGE_OK);
    paletteDefaultEntries(picture.palette, count);
    std::vector<PaletteEntry> expected(picture.palette, picture.palette + count);
    std::copy(colours.begin(), colours.end(), expected.begin());
    ASSERT_TRUE(loadNamedPicture("PIC.LBM"));

    EXPECT_EQ(std::vector<PaletteEntry>(picture.palette, picture.palette + count), expected);
    EXPECT_EQ(paletteState.hardwarePalette[0], c.first);
    EXPECT_EQ(paletteState.hardwarePalette[count - 1], c.shownLast);

    ASSERT_TRUE(savePictureNow()) << "saved under the name it was loaded with";
    EXPECT_EQ(cmapOf(m.get("PIC.LBM")), expected);
    pageRelease();
  }
  paletteState = PaletteState{};
}

// A CRNG chunk: pad, rate in file units, flags, low, high.
Bytes crng(unsigned fileRate, unsigned flags, uint8_t low, uint8_t high) {
  Bytes b;
  appendBe16(b, 0);
  appendBe16(b, fileRate);
  appendBe16(b, flags);
  append(b, {low, high});
  return chunk("CRNG", b);
}

struct RangesCase {
  const char* name;
  Bytes extra;  // chunks after the CMAP
  uint8_t low0, high0, low1, high1;
  int16_t rate0;
};

// The file's ranges replace the picture's, clamped to the colours, in memory rate units;
// without CRNG chunks the defaults of the colour count stand. The palette and ranges
// before are kept for palette undo.
TEST(ShellInitialPicture, InstallsTheFileRangesAndKeepsThePreviousForUndo) {
  const RangesCase cases[] = {
      {"two ranges", crng(4916, 2, 1, 4) + crng(0, 0, 9, 40), 1, 4, 9, 15, 16384},
      {"none", {}, 1, 3, 0, 0, 0},
  };
  for (const RangesCase& c : cases) {
    SCOPED_TRACE(c.name);
    IffMachine m(k16);
    std::vector<PaletteEntry> colours;
    for (int i = 0; i < 16; ++i) colours.push_back(someColour(i));
    Bmhd h;
    h.w = kWidth;
    h.h = kHeight;
    h.planes = 4;
    m.put("PIC.LBM", form("ILBM", bmhd(h) + chunk("CMAP", cmapBytes(colours)) + c.extra +
                                      chunk("BODY", Bytes(kHeight * 4 * 2, 0))));
    paletteState = PaletteState{};
    pageDocumentReset();
    paletteAttach(picture.palette);
    paletteSlotsCreate(picture.palette);
    pageSetScreen(320, 200, false);
    ASSERT_EQ(pageSetSize(320, 200, pixelLayout.planeCount, false), PAGE_OK);
    paletteDefaultEntries(picture.palette, 16);
    const std::vector<PaletteEntry> before(picture.palette, picture.palette + PALETTE_SIZE);
    paletteState.cycleRanges[7].low = 2;
    paletteState.cycleRanges[7].high = 6;
    ASSERT_TRUE(loadNamedPicture("PIC.LBM"));

    const CycleRange* r = paletteState.cycleRanges;
    EXPECT_EQ(r[0].low, c.low0);
    EXPECT_EQ(r[0].high, c.high0);
    EXPECT_EQ(r[0].rate, c.rate0);
    EXPECT_EQ(r[1].low, c.low1);
    EXPECT_EQ(r[1].high, c.high1);
    EXPECT_EQ(r[7].high, 0) << "ranges the file lacks are the defaults";
    EXPECT_EQ(paletteState.savedRanges[7].high, 6);
    std::vector<PaletteEntry> undo(PALETTE_SIZE);
    ASSERT_EQ(paletteSlotLoad(PALETTE_SLOT_UNDO, undo.data()), 0);
    EXPECT_EQ(undo, before);
    EXPECT_EQ(std::vector<PaletteEntry>(picture.palette, picture.palette + 16), colours);
    pageRelease();
    paletteSlotsDelete();
  }
  paletteState = PaletteState{};
}

}  // namespace
