#include <gtest/gtest.h>

#include <algorithm>

#include "files/image_file.h"
#include "page/page_document.h"
#include "raster/raster.h"
#include "raster/raster_draw.h"
#include "unit/files/iff_test_support.h"

namespace {
using namespace iff_test;

struct PaletteCalls {
  int shown = 0;
  int restored = 0;
  PaletteEntry first = 0;
};
PaletteCalls calls;

void showPalette(PaletteEntry* entries) {
  ++calls.shown;
  calls.first = entries[1];
}
void restorePalette() { ++calls.restored; }

int sample(int x, int y) { return (x * 3 + y * 5) & 0xFF; }

// A 256-colour picture of 160 x 8 has a 40 x 2 thumbnail of every fourth pixel and row.
TEST(IffPreview, ThumbnailIsDrawnOnTheScreenClampedToItsSize) {
  IffMachine m(k256);
  Raster source, screen;
  ASSERT_EQ(rasterAlloc(source, 1, 160, 8), 0);
  ASSERT_EQ(rasterAlloc(screen, 1, 320, 200), 0);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 160; ++x) setPixel(source, x, y, sample(x, y));
  PaletteEntry palette[PALETTE_SIZE] = {0, 0x404040};
  ImageFileInfo out;
  out.raster = &source;
  out.width = 160;
  int handle = m.create("T.LBM");
  ASSERT_FALSE(writeImageFile(handle, out, palette, true));
  dosClose(handle);
  calls = PaletteCalls{};
  imagePreviewHooks = ImagePreviewHooks{&screen, showPalette, restorePalette};
  ThumbnailRect rect{17, 10, 80, 100};
  ImageFileInfo in;
  handle = m.open("T.LBM");
  EXPECT_FALSE(readImageFile(handle, in, nullptr, nullptr, &rect));
  EXPECT_EQ(takeReadResult(), iff::Done);
  dosClose(handle);
  imagePreviewHooks = ImagePreviewHooks{};
  EXPECT_EQ(in.width, 160);
  EXPECT_EQ(rect.w, 40);
  EXPECT_EQ(rect.h, 2);
  EXPECT_EQ(calls.shown, 1);
  EXPECT_EQ(calls.first, 0x434343u);
  EXPECT_EQ(calls.restored, 0);
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 40; ++i) ASSERT_EQ(getPixel(screen, 17 + i, 10 + j), sample(4 * i, 4 * j)) << i;
  EXPECT_EQ(getPixel(screen, 57, 10), 0);
  EXPECT_EQ(getPixel(screen, 17, 12), 0);
  rasterFree(&source);
  rasterFree(&screen);
}

TEST(IffPreview, FileWithoutThumbnailPutsTheProgramPaletteBack) {
  IffMachine m(k2);
  m.put("N.LBM", form("ILBM", bmhd({16, 1, 1}) + chunk("BODY", {0, 0})));
  calls = PaletteCalls{};
  imagePreviewHooks.restorePalette = restorePalette;
  ThumbnailRect rect{0, 0, 80, 100};
  ImageFileInfo in;
  const int handle = m.open("N.LBM");
  readImageFile(handle, in, nullptr, nullptr, &rect);
  dosClose(handle);
  imagePreviewHooks = ImagePreviewHooks{};
  EXPECT_EQ(takeReadResult(), iff::Done);
  EXPECT_EQ(calls.restored, 1);
  EXPECT_EQ(calls.shown, 0);
}

}  // namespace
