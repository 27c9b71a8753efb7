// The start-up picture read as PCX: chosen by the file's first byte whatever its name,
// on a page cleared to the last colour, with the file's colours and that colour as the
// background; failures give an empty second line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/picture_startup.h"
#include "page/page_document.h"
#include "unit/files/pcx_test_support.h"

namespace {
using namespace iff_test;
using namespace pcx_test;

// Members are built before the constructor body, so m has set the layout when
// pixelLayout.planeCount sizes the page, and alerts has emptied the shared list. The destructor
// body runs before they go, releasing the page while the machine still exists.
struct StartupPage {
  explicit StartupPage(Layout layout) : m(layout) {
    pageDocumentReset();
    pageSetScreen(320, 200, false);
    EXPECT_EQ(pageSetSize(320, 200, pixelLayout.planeCount, false), PAGE_OK);
  }
  ~StartupPage() { pageRelease(); }
  IffMachine m;
  AlertCapture alerts;
};

TEST(PcxStartup, SixteenColoursFromTheHeader) {
  StartupPage page(k16);
  PcxSpec s;
  s.bits = 1;
  s.planes = 4;
  s.width = 5;
  s.height = 2;
  for (int i = 0; i < 48; ++i) s.palette[i] = uint8_t(i * 5 + 1);
  const auto pixels = samplePicture(s);
  page.m.put("PIC.LBM", pcxFile(s, pixels));
  // Set beforehand to a value other than 0, so the 0 expected below must come from the load
  // clearing colours past the header's 16.
  picture.palette[20] = 0x123456;
  ASSERT_EQ(loadPictureAtStartup("C:\\PIC.LBM"), nullptr);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(getPixel(picture.page, x, y), pixels[size_t(y)][size_t(x)]);
  // The file has zero bits for pixels 5 to 7 of its line, so 15 here shows that the picture's
  // width ends the drawing.
  EXPECT_EQ(getPixel(picture.page, 5, 0), 15);
  EXPECT_EQ(getPixel(picture.page, 100, 150), 15);
  // Palette bytes 3 to 5 are 16, 21 and 26, red first.
  EXPECT_EQ(picture.palette[1], 0x10151Au);
  EXPECT_EQ(picture.palette[15], 0xE2E7ECu);
  EXPECT_EQ(picture.palette[20], 0u);
  EXPECT_EQ(picture.backgroundColour, 15);
  EXPECT_TRUE(capturedAlerts.empty());
}

TEST(PcxStartup, TwoHundredFiftySixColoursFromTheEnd) {
  StartupPage page(k256);
  PcxSpec s;
  s.width = 7;
  s.height = 3;
  const auto pixels = samplePicture(s);
  std::vector<PaletteEntry> colours;
  for (int i = 0; i < 256; ++i) colours.push_back(PaletteEntry(i) * 0x010101);
  page.m.put("PIC.PCX", pcxFile(s, pixels) + endPalette(colours));
  ASSERT_EQ(loadPictureAtStartup("C:\\PIC.PCX"), nullptr);
  EXPECT_EQ(getPixel(picture.page, 6, 2), pixels[2][6]);
  // Lines are 8 bytes for 7 pixels; the eighth is 0xA5 padding and must not reach the page.
  EXPECT_EQ(getPixel(picture.page, 7, 2), 255);
  EXPECT_EQ(picture.palette[200], 0xC8C8C8u);
  EXPECT_EQ(picture.backgroundColour, 255);
}

TEST(PcxStartup, FailuresHaveNoSecondLine) {
  StartupPage page(k256);
  const PaletteEntry before = picture.palette[3];
  PcxSpec s;
  s.version = 3;
  page.m.put("OLD.PCX", pcxFile(s, samplePicture(s)));
  EXPECT_STREQ(loadPictureAtStartup("C:\\OLD.PCX"), "");
  EXPECT_EQ(capturedAlerts, std::vector<std::string>{kOldFormatAlert});
  s.version = 4;
  page.m.put("V4.PCX", pcxFile(s, samplePicture(s)));
  EXPECT_STREQ(loadPictureAtStartup("C:\\V4.PCX"), "");
  EXPECT_EQ(picture.palette[3], before);
  // Version 4 fails without an alert, so the count stays at the one from version 3.
  EXPECT_EQ(capturedAlerts.size(), 1u);
}
}  // namespace
