// Loading and saving the custom brush: the image, the mask from the transparent colour,
// the file's mask plane or fully opaque, the handle from GRAB or the centre; a brush
// larger than the screen or with too many colours; saving needs a custom brush and the
// saved file loads back as the same brush.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/load_save.h"
#include "input/tool_state.h"
#include "paint/brush.h"
#include "paint/brush_select.h"
#include "paint/masked_blit.h"
#include "raster/raster_draw.h"
#include "unit/files/load_save_support.h"

namespace {
using namespace iff_test;
using load_save_test::LoadSaveRig;
using load_save_test::told;
using Lines = std::vector<std::string>;

// The brushes and the tool state are globals that outlive a test, so they are reset on both sides
// of it. The destructor's body runs before that of the base, so the rig still stands while the
// brush is dropped.
struct BrushRig : LoadSaveRig {
  explicit BrushRig(Layout layout) : LoadSaveRig(layout) {
    toolStateReset();
    brushesReset();
  }
  ~BrushRig() {
    brushesReset();
    toolStateReset();
  }
};

// Two big-endian words, x before y: grab(3, 1) puts 00 03 00 01 in the chunk.
Bytes grab(int x, int y) {
  Bytes b;
  appendBe16(b, unsigned(x));
  appendBe16(b, unsigned(y));
  return chunk("GRAB", b);
}

// 4 x 2 in 256 colours: row 0 is 5 7 5 9, row 1 is 7 5 5 5 (and the pad bytes).
Bytes pbmBrush(unsigned masking, unsigned transparent, const Bytes& more = {}) {
  // The fifth header field, the compression, is 0, so the body is the eight pixels as they stand.
  // Extra chunks go between the header and the body, so they have been met by the time the pixels
  // are read.
  return form("PBM ", bmhd({4, 2, 8, masking, 0, transparent}) + more +
                          chunk("BODY", {5, 7, 5, 9, 7, 5, 5, 5}));
}

// The custom brush's mask bit as the masked blit reads it.
bool maskBit(int x, int y) {
  // One bit is asked for, starting at pixel x, and it arrives in the top bit of the first byte
  // whatever x is.
  uint8_t bits[4] = {};
  EXPECT_TRUE(maskRowBits(*brushes.custom.mask, x, y, 1, bits));
  return bits[0] & 0x80;
}

TEST(BrushFiles, TheMaskComesFromTheTransparentColourAndTheHandleFromGrab) {
  BrushRig rig(k256);
  rig.m.put("B.BBM", pbmBrush(MASK_TRANSPARENT, 5, grab(3, 1)));
  told.requested = "b.bbm";
  commandLoadBrush(0);
  EXPECT_EQ(told.requestTitle, "lOAd bRUSh");
  ASSERT_TRUE(customBrushExists());
  EXPECT_EQ(brushes.current, &brushes.custom);
  const Brush& b = brushes.custom;
  EXPECT_EQ(b.image.bounds.w, 4);
  EXPECT_EQ(b.image.bounds.h, 2);
  EXPECT_EQ(getPixel(brushes.custom.image, 3, 0), 9);
  EXPECT_EQ(b.transparentColour, 5);
  EXPECT_EQ(b.handleX, 3);
  EXPECT_EQ(b.handleY, 1);
  // Pixels of colour 5 are the holes: 5 7 5 9 gives off, on, off, on, and 7 5 5 5 gives on and
  // three off.
  const bool expected[2][4] = {{false, true, false, true}, {true, false, false, false}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(maskBit(x, y), expected[y][x]) << x << "," << y;
  EXPECT_TRUE(told.lines.empty());
}

TEST(BrushFiles, WithoutMaskingOpaqueWithoutGrabCentred) {
  BrushRig rig(k256);
  // The header still names colour 5, but with no masking it must count for nothing, so the pixels
  // of 5 are opaque too.
  rig.m.put("B.BBM", pbmBrush(MASK_NONE, 5));
  told.requested = "b.bbm";
  commandLoadBrush(0);
  ASSERT_TRUE(customBrushExists());
  // Half of 4 by 2.
  EXPECT_EQ(brushes.custom.handleX, 2);
  EXPECT_EQ(brushes.custom.handleY, 1);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_TRUE(maskBit(x, y)) << x << "," << y;
}

TEST(BrushFiles, RefusalsTellTheUser) {
  BrushRig rig(k16);
  // 321 pixels round up to 21 words, which is 42 bytes for a row of one plane, times four planes.
  rig.m.put("BIG.BBM", form("ILBM", bmhd({321, 1, 4}) + chunk("BODY", Bytes(42 * 4, 0))));
  rig.m.put("DEEP.BBM", pbmBrush(MASK_NONE, 0));
  rig.m.put("TEXT.BBM", Bytes{'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'f', 'f'});
  for (const char* name : {"big.bbm", "deep.bbm", "text.bbm"}) {
    told.requested = name;
    // The answer is a no, set anew for each file. The question about 256 colours takes it, so that
    // brush is not loaded either.
    told.answers = {false};
    commandLoadBrush(0);
  }
  EXPECT_FALSE(customBrushExists());
  EXPECT_EQ(told.lines, (Lines{"Can't make a brush|larger than the screen.",
                               "?bRUSh bEINg lOADEd hAs|256 cOLORz.",
                               "cAN't lOAd fILe:|nOT aN IFF fILe."}));
  told.lines.clear();
  // None of the three loads left a brush, so the save has nothing to write and says so.
  told.requested = "x.bbm";
  commandSaveBrush(0);
  EXPECT_EQ(told.lines, (Lines{"Must have custom brush.|"}));
}

TEST(BrushFiles, SavedBrushLoadsBackTheSame) {
  for (const Layout layout : {k2, k16, k16Packed, k256}) {
    SCOPED_TRACE(layout.name);
    BrushRig rig(layout);
    // The handle (1, 0) differs from the centre (2, 1), so a handle lost on the way and replaced
    // by the centre would show.
    rig.m.put("B.BBM", pbmBrush(MASK_TRANSPARENT, 5, grab(1, 0)));
    told.requested = "b.bbm";
    commandLoadBrush(0);
    ASSERT_TRUE(customBrushExists());
    told.lines.clear();  // the colour question of the 256-colour file in fewer colours
    // Taken after the load, since a smaller layout has already reduced the file's colours; the
    // saved files are compared with what the brush really holds.
    std::vector<int> pixels;
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 4; ++x) pixels.push_back(getPixel(brushes.custom.image, x, y));
    for (const uint8_t type : {FILE_TYPE_IFF, FILE_TYPE_PCX}) {
      fileTypes.brush = type;
      told.requested = type == FILE_TYPE_PCX ? "saved.pcc" : "saved.bbm";
      commandSaveBrush(0);
      // The first save is offered fromquol.bbm although b.bbm was loaded, the second the name used
      // in the round before, so the order of the two types matters.
      EXPECT_EQ(told.requestName, type == FILE_TYPE_PCX ? "saved.bbm" : "fromquol.bbm");
      // Without this the old brush would still be there after a failed load, and the comparison
      // would pass on it.
      customBrushFree();
      commandLoadBrush(0);
      ASSERT_TRUE(customBrushExists());
      std::vector<int> back;
      for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) back.push_back(getPixel(brushes.custom.image, x, y));
      EXPECT_EQ(back, pixels);
      if (type == FILE_TYPE_IFF) {
        EXPECT_EQ(brushes.custom.handleX, 1) << "the handle goes along";
        EXPECT_EQ(brushes.custom.handleY, 0);
      }
    }
    EXPECT_TRUE(told.lines.empty());
  }
}

}  // namespace
