/*
 * Checks the two places where a picture file ends up on show: a preview that draws the stored
 * thumbnail through imagePreviewHooks, and a start-up load that fills the global picture. Each
 * test builds its file inside an IffMachine set to one pixel layout, either through writeImageFile
 * or from hand-made chunks, and then reads it by name. The hooks, the call record and the picture
 * are globals, so they are set up before each read, and the hooks are emptied again after it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "files/image_file.h"
#include "files/picture_startup.h"
#include "page/page_document.h"
#include "raster/raster.h"
#include "raster/raster_draw.h"
#include "unit/files/iff_test_support.h"

namespace {
using namespace iff_test;

struct PaletteCalls {
  int shown = 0;
  int restored = 0;
  // Holds palette entry 1, not entry 0: entry 0 is black in the test palette and would look the
  // same as a record that was never set.
  PaletteEntry first = 0;
};
PaletteCalls calls;

void showPalette(PaletteEntry* entries) {
  ++calls.shown;
  calls.first = entries[1];
}
void restorePalette() { ++calls.restored; }

// The mask keeps the value within one byte, so it compares equal to a 256-colour pixel:
// sample(156, 4) is 488, stored as 232.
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
  // Width and height go in as the largest size allowed and come back as the size drawn, so 80 x
  // 100 becomes 40 x 2.
  ThumbnailRect rect{17, 10, 80, 100};
  ImageFileInfo in;
  handle = m.open("T.LBM");
  EXPECT_FALSE(readImageFile(handle, in, nullptr, nullptr, &rect));
  EXPECT_EQ(takeReadResult(), iff::Done);
  dosClose(handle);
  // The hooks hold a pointer to the local screen raster, so they must be emptied before it is
  // freed.
  imagePreviewHooks = ImagePreviewHooks{};
  EXPECT_EQ(in.width, 160);
  EXPECT_EQ(rect.w, 40);
  EXPECT_EQ(rect.h, 2);
  EXPECT_EQ(calls.shown, 1);
  // The hook gets the colour as converted on reading, so the 0x404040 that was saved arrives as
  // 0x434343.
  EXPECT_EQ(calls.first, 0x434343u);
  EXPECT_EQ(calls.restored, 0);
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 40; ++i) ASSERT_EQ(getPixel(screen, 17 + i, 10 + j), sample(4 * i, 4 * j)) << i;
  // Column 57 is 17 + 40 and row 12 is 10 + 2, the first pixels past the thumbnail, which must
  // stay untouched.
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

// The start-up load clears the page to the transparent colour and puts the picture in its
// corner, with the file's colours and background; a picture smaller than the screen keeps
// the screen-sized page.
TEST(IffStartup, PictureLandsOnTheClearedPage) {
  IffMachine m(k16);
  pageDocumentReset();
  pageSetScreen(320, 200, false);
  ASSERT_EQ(pageSetSize(320, 200, pixelLayout.planeCount, false), PAGE_OK);
  const Bytes cmap = chunk("CMAP", {0, 0, 0, 0xFF, 0, 0});
  // One plane, two bytes a row: F0 0F sets pixels 0-3 and 12-15 of row 0, and 0F F0 sets pixels
  // 4-11 of row 1. The last header value, 3, is the transparent colour.
  m.put("S.LBM", form("ILBM", bmhd({16, 2, 1, 0, 0, 3}) + cmap + chunk("BODY", {0xF0, 0x0F, 0x0F, 0xF0})));
  // The CMAP holds only entries 0 and 1, so this marker must survive the load.
  picture.palette[2] = 0x123456;
  EXPECT_EQ(loadPictureAtStartup("C:\\S.LBM"), nullptr);
  EXPECT_EQ(getPixel(picture.page, 0, 0), 1);
  // The page was cleared to 3, so a 0 here shows that the one-plane picture also replaces the
  // higher bits beneath it.
  EXPECT_EQ(getPixel(picture.page, 4, 0), 0);
  EXPECT_EQ(getPixel(picture.page, 0, 1), 0);
  EXPECT_EQ(getPixel(picture.page, 8, 1), 1);
  EXPECT_EQ(getPixel(picture.page, 12, 1), 0);
  EXPECT_EQ(getPixel(picture.page, 16, 0), 3);
  EXPECT_EQ(getPixel(picture.page, 100, 150), 3);
  EXPECT_EQ(picture.pageRect, (Rect{0, 0, 320, 200}));
  EXPECT_EQ(picture.palette[1], 0xFF0000u);
  EXPECT_EQ(picture.palette[2], 0x123456u);
  EXPECT_EQ(picture.backgroundColour, 3);
  EXPECT_STREQ(loadPictureAtStartup("C:\\NONE.LBM"), "I/O eRROr.");
  m.put("BAD.LBM", chunk("BMHD", Bytes(20, 0)));
  EXPECT_STREQ(loadPictureAtStartup("C:\\BAD.LBM"), "nOT aN IFF fILe.");
  pageRelease();
}

// Transparent colours past the last index (the BMHD holds 16 bits) are the last index for
// the cleared page and the background colour alike.
TEST(IffStartup, PageAndBackgroundTakeTheSameTransparentColour) {
  for (const Layout layout : {k2, k16, k16Packed, k256}) {
    // From 256 up, cutting the value to a byte would give a wrong index: 256 would become 0 and
    // 300 would become 44, where 256 colours need 255.
    for (const unsigned transparent : {1u, 255u, 256u, 257u, 300u, 0xFFFFu}) {
      IffMachine m(layout);
      pageDocumentReset();
      pageSetScreen(320, 200, false);
      ASSERT_EQ(pageSetSize(320, 200, pixelLayout.planeCount, false), PAGE_OK);
      const unsigned planes = unsigned(layout.bits * layout.planes);
      // Sixteen pixels take two bytes in each plane, hence 2 * planes bytes for the single
      // uncompressed row.
      m.put("T.LBM", form("ILBM", bmhd({16, 1, planes, 0, 0, transparent}) +
                                      chunk("BODY", Bytes(2 * planes, 0))));
      ASSERT_EQ(loadPictureAtStartup("C:\\T.LBM"), nullptr);
      const int expect = int(std::min(transparent, unsigned(pixelLayout.colourCount - 1)));
      EXPECT_EQ(getPixel(picture.page, 100, 150), expect) << layout.name << " " << transparent;
      EXPECT_EQ(picture.backgroundColour, expect) << layout.name << " " << transparent;
      pageRelease();
    }
  }
}
}  // namespace
