// The colour index commands in every pixel layout: exchanging the background and foreground
// colours twice gives the picture back, replacing paints the background in the foreground
// colour, remapping to the palette the picture already has changes nothing (and a second
// remap nothing either), and the brush follows its own palette to the current one.
#include "unit/brush/brush_test_support.h"

#include "brush/brush_size.h"
#include "display/palette_commands.h"
#include "files/colour_remap.h"
#include "input/commands_codes.h"

namespace brushtest {
namespace {

// Gives each test a picture whose pattern, palette and palette slots agree, with colour 0 as
// background and 1 as foreground, the two colours that exchange and replace work on.
struct ColourRemap : ::testing::TestWithParam<Layout>, BrushRig {
  ColourRemap() : BrushRig(GetParam()) {
    paletteAttach(picture.palette);
    // Every index gets a colour of its own (1 is 0x010203, 2 is 0x020406), so the nearest match in
    // an unchanged palette is the index itself.
    for (int c = 0; c < PALETTE_SIZE; ++c) picture.palette[c] = PaletteEntry(c * 0x010203);
    paletteSlotsCreate(picture.palette);
    paintPattern();
    picture.backgroundColour = 0;
    picture.foregroundColour = 1;
  }
  // The attached palette is global state, so it is detached again for the next test.
  ~ColourRemap() override { paletteAttach(nullptr); }
  std::vector<int> page() {
    std::vector<int> v;
    for (int y = 0; y < picture.page.bounds.h; ++y)
      for (int x = 0; x < picture.page.bounds.w; ++x) v.push_back(rig.onPage(x, y));
    return v;
  }
  static std::vector<int> swapped(std::vector<int> v, int a, int b) {
    // Both directions are decided in one expression from the old value; two passes would turn the
    // pixels just changed from a to b straight back.
    for (int& c : v) c = c == a ? b : c == b ? a : c;
    return v;
  }
};

TEST_P(ColourRemap, ExchangingTwiceGivesThePictureBack) {
  const std::vector<int> before = page();
  commandExchangeColours(CMD_EXCHANGE_PICTURE);
  EXPECT_EQ(page(), swapped(before, 0, 1));
  // The page alone is not enough: the visible part has to be redrawn from it.
  EXPECT_EQ(rig.onScreen(3, 3), rig.onPage(3, 3));
  EXPECT_TRUE(picture.changed);
  commandExchangeColours(CMD_EXCHANGE_PICTURE);
  EXPECT_EQ(page(), before);
  // One warning for each of the two exchanges.
  ASSERT_EQ(alerts.shown.size(), 2u);
  EXPECT_EQ(alerts.shown[0], "Warning: This change|cannot be undone.?");
}

TEST_P(ColourRemap, ExchangingAColourWithItselfAndCancellingChangeNothing) {
  const std::vector<int> before = page();
  picture.foregroundColour = 0;
  commandExchangeColours(CMD_EXCHANGE_PICTURE);
  EXPECT_EQ(page(), before);
  picture.foregroundColour = 1;
  // From here on the warning is answered with no. The two colours differ again, so it is the
  // answer alone that keeps the page as it was.
  AlertLog no(false);
  commandExchangeColours(CMD_EXCHANGE_PICTURE);
  commandReplaceBackground(CMD_REPLACE_PICTURE);
  EXPECT_EQ(page(), before);
}

TEST_P(ColourRemap, ReplacingPaintsTheBackgroundInTheForegroundColour) {
  std::vector<int> want = page();
  for (int& c : want) c = c == 0 ? 1 : c;
  commandReplaceBackground(CMD_REPLACE_PICTURE);
  EXPECT_EQ(page(), want);
}

TEST_P(ColourRemap, UncommittedPaintingIsRemappedToo) {
  // The dot is painted on the screen raster, not on the page, and in the background colour. The
  // page can show colour 1 there only if the command first commits the waiting painting and then
  // remaps it.
  setPixel(*picture.screen, 5 + surface.offsetX, 5 + surface.offsetY, 0);
  damageNotify(Rect{5, 5, 1, 1});
  beginPermanent();
  damageNotify(Rect{5, 5, 1, 1});
  endPermanent();
  commandReplaceBackground(CMD_REPLACE_PICTURE);
  EXPECT_EQ(rig.onPage(5, 5), 1);
}

TEST_P(ColourRemap, RemappingToTheSamePaletteChangesNothing) {
  const std::vector<int> before = page();
  commandRemapPicture(CMD_REMAP_PICTURE);
  EXPECT_EQ(page(), before);
}

TEST_P(ColourRemap, RemappingFollowsTheColoursToTheirNewPlacesOnce) {
  // The test swaps entries 1 and 2, and a layout of two colours has no index 2.
  if (pixelLayout.colourCount < 4) GTEST_SKIP() << "two colours have no third to move to";
  const std::vector<int> before = page();
  // Keeps the palette the pixels were painted for. It has to come before the swap, since the remap
  // looks for the way from the remembered colours to the current ones.
  paletteRemember();
  std::swap(picture.palette[1], picture.palette[2]);
  commandRemapPicture(CMD_REMAP_PICTURE);
  EXPECT_EQ(page(), swapped(before, 1, 2));
  // The first remap must have made the new palette the remembered one; if not, this one would swap
  // the pixels a second time.
  commandRemapPicture(CMD_REMAP_PICTURE);
  EXPECT_EQ(page(), swapped(before, 1, 2));
}

TEST_P(ColourRemap, NearestColoursKeepTheLowestIndexOnTies) {
  PaletteEntry from[PALETTE_SIZE] = {}, to[PALETTE_SIZE] = {};
  // Black at index 0 and at index 1 are equally far from 0x101010, and 0x101011 at index 2 is
  // nearly equal to it. With more than two colours index 2 wins; with two, the tie goes to index
  // 0.
  from[1] = 0x101010;
  to[1] = 0x000000;  // as near as colour 0
  to[2] = 0x101011;
  uint8_t map[256];
  nearestColourMap(from, to, map);
  EXPECT_EQ(map[0], 0);
  EXPECT_EQ(map[1], pixelLayout.colourCount > 2 ? 2 : 0);
}

TEST_P(ColourRemap, TheBrushFollowsItsPaletteAndStaysTransparentWhereItWas) {
  if (pixelLayout.colourCount < 4) GTEST_SKIP() << "two colours have no third to move to";
  pickUpRect(3, 4, 12, 9);
  const PixelGrid before = brushPixels();
  // The opacity is noted before the remap because it must stay with the pixel's place, not with
  // its colour.
  std::vector<bool> opaque;
  for (int y = 0; y < before.h; ++y)
    for (int x = 0; x < before.w; ++x) opaque.push_back(brushOpaque(x, y));
  commandHalve(CMD_HALVE_BOTH);
  commandDouble(CMD_DOUBLE_BOTH);  // a base copy is held
  std::swap(picture.palette[1], picture.palette[2]);
  commandRemapBrush(CMD_REMAP_BRUSH);
  const auto check = [&] {
    const PixelGrid now = brushPixels();
    for (int y = 0; y < before.h; ++y) {
      for (int x = 0; x < before.w; ++x) {
        const int c = before.at(x, y);
        ASSERT_EQ(now.at(x, y), c == 1 ? 2 : c == 2 ? 1 : c) << x << "," << y;
        ASSERT_EQ(brushOpaque(x, y), opaque[size_t(y * before.w + x)]) << x << "," << y;
      }
    }
  };
  check();
  // The swap leaves entry 0 alone, so the transparent index stays 0.
  EXPECT_EQ(theCustomBrush().transparentColour, 0);
  // The base copy was remapped as well: the sizes made from it show the new colours.
  commandHalve(CMD_HALVE_BOTH);
  commandDouble(CMD_DOUBLE_BOTH);
  check();
  PaletteEntry kept[PALETTE_SIZE];
  // The palette kept for the brush has to move on to the current one, or the next remap would
  // start from colours the brush no longer uses.
  ASSERT_EQ(paletteSlotLoad(PALETTE_SLOT_BRUSH, kept), 0);
  EXPECT_EQ(kept[1], picture.palette[1]);
}

TEST_P(ColourRemap, TheBrushCommandsNeedACustomBrush) {
  commandRemapBrush(CMD_REMAP_BRUSH);
  commandExchangeColours(CMD_EXCHANGE_BRUSH);
  ASSERT_EQ(alerts.shown.size(), 2u);
  EXPECT_EQ(alerts.shown[0], "Must have custom brush.|");
  EXPECT_EQ(alerts.shown[1], "Can't transform built-in|brush.");
}

TEST_P(ColourRemap, ExchangingInTheBrushTwiceGivesItBack) {
  pickUpRect(3, 4, 12, 9);
  const std::string before = brushArt();
  commandExchangeColours(CMD_EXCHANGE_BRUSH);
  commandExchangeColours(CMD_EXCHANGE_BRUSH);
  EXPECT_EQ(brushArt(), before);
  // Unlike the exchange in the picture, the one in the brush gives no warning.
  EXPECT_TRUE(alerts.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Layouts, ColourRemap, ::testing::ValuesIn(painttest::kLayouts), layoutName);

}  // namespace
}  // namespace brushtest
