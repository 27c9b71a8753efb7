// Loading pictures as the load command does: the file's own format whatever its name, the
// page taking the picture's size (asked unless the page or the picture is screen-sized),
// the rest of the page and the raster's padding in the transparent colour, the file's
// colours, ranges and background; questions and failures by their messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "files/load_save.h"
#include "page/page_document.h"
#include "page/spare_page.h"
#include "page/page_window.h"
#include "raster/raster_draw.h"
#include "unit/files/load_save_support.h"
#include "unit/files/pcx_test_support.h"

namespace {
using namespace iff_test;
using namespace pcx_test;
using load_save_test::LoadSaveRig;
using load_save_test::told;
using Lines = std::vector<std::string>;

TEST(LoadPicture, PcxSixteenColoursFromTheHeaderWhateverTheName) {
  LoadSaveRig rig(k16);
  PcxSpec s;
  s.bits = 1;
  s.planes = 4;
  s.width = 5;
  s.height = 2;
  for (int i = 0; i < 48; ++i) s.palette[i] = uint8_t(i * 5 + 1);
  const auto pixels = samplePicture(s);
  rig.m.put("PIC.LBM", pcxFile(s, pixels));
  picture.palette[20] = 0x123456;
  ASSERT_TRUE(loadNamedPicture("PIC.LBM"));
  EXPECT_EQ(picture.requestedWidth, 5) << "a screen-sized page takes the picture's size";
  EXPECT_EQ(picture.pageRect.h, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(getPixel(picture.page, x, y), pixels[size_t(y)][size_t(x)]);
  EXPECT_EQ(getPixel(picture.page, 5, 0), 15) << "the padding is the transparent colour";
  EXPECT_EQ(getPixel(picture.page, 319, 1), 15);
  EXPECT_EQ(picture.palette[1], 0x10151Au);
  EXPECT_EQ(picture.palette[15], 0xE2E7ECu);
  EXPECT_EQ(picture.palette[20], 0u);
  EXPECT_EQ(picture.backgroundColour, 15);
  EXPECT_STREQ(picture.pictureName, "PIC.LBM");
  EXPECT_EQ(fileTypes.picture, FILE_TYPE_PCX) << "a later Save writes what was loaded";
  EXPECT_TRUE(told.lines.empty());
}

TEST(LoadPicture, PcxTwoHundredFiftySixColoursFromTheEnd) {
  LoadSaveRig rig(k256);
  PcxSpec s;
  s.width = 7;
  s.height = 3;
  const auto pixels = samplePicture(s);
  std::vector<PaletteEntry> colours;
  for (int i = 0; i < 256; ++i) colours.push_back(PaletteEntry(i) * 0x010101);
  rig.m.put("PIC.PCX", pcxFile(s, pixels) + endPalette(colours));
  ASSERT_TRUE(loadNamedPicture("PIC.PCX"));
  EXPECT_EQ(getPixel(picture.page, 6, 2), pixels[2][6]);
  EXPECT_EQ(getPixel(picture.page, 7, 2), 255);
  EXPECT_EQ(picture.palette[200], 0xC8C8C8u);
  EXPECT_EQ(picture.backgroundColour, 255);
}

// An old 8-bit file gives its own alert, then the load alert with an empty second line;
// a refused header only the load alert. Neither changes the page or the palette.
TEST(LoadPicture, PcxFailuresHaveAnEmptySecondLine) {
  LoadSaveRig rig(k256);
  const PaletteEntry before = picture.palette[3];
  PcxSpec s;
  s.version = 3;
  rig.m.put("OLD.PCX", pcxFile(s, samplePicture(s)));
  EXPECT_FALSE(loadNamedPicture("OLD.PCX"));
  s.version = 4;
  rig.m.put("V4.PCX", pcxFile(s, samplePicture(s)));
  EXPECT_FALSE(loadNamedPicture("V4.PCX"));
  EXPECT_EQ(told.lines, (Lines{kOldFormatAlert, "cAN't lOAd fILe:|", "cAN't lOAd fILe:|"}));
  EXPECT_EQ(picture.palette[3], before);
  EXPECT_EQ(picture.pageRect.w, 320);
  EXPECT_STREQ(picture.pictureName, kDefaultPictureName);
}

TEST(LoadPicture, IffPictureLandsOnTheClearedPage) {
  LoadSaveRig rig(k16);
  const Bytes cmap = chunk("CMAP", {0, 0, 0, 0xFF, 0, 0});
  rig.m.put("S.LBM", form("ILBM", bmhd({16, 2, 1, 0, 0, 3}) + cmap + chunk("BODY", {0xF0, 0x0F, 0x0F, 0xF0})));
  picture.palette[2] = 0x123456;
  EXPECT_TRUE(loadNamedPicture("S.LBM"));
  EXPECT_EQ(getPixel(picture.page, 0, 0), 1);
  EXPECT_EQ(getPixel(picture.page, 4, 0), 0);
  EXPECT_EQ(getPixel(picture.page, 0, 1), 0);
  EXPECT_EQ(getPixel(picture.page, 8, 1), 1);
  EXPECT_EQ(getPixel(picture.page, 12, 1), 0);
  EXPECT_EQ(getPixel(picture.page, 16, 0), 3);
  EXPECT_EQ(getPixel(picture.page, 300, 1), 3);
  EXPECT_EQ(picture.palette[1], 0xFF0000u);
  EXPECT_EQ(picture.palette[2], 0x123456u);
  EXPECT_EQ(picture.backgroundColour, 3);
  EXPECT_FALSE(loadNamedPicture("NONE.LBM"));
  rig.m.put("BAD.LBM", chunk("BMHD", Bytes(20, 0)));
  EXPECT_FALSE(loadNamedPicture("BAD.LBM"));
  EXPECT_EQ(told.lines, (Lines{"cAN't lOAd fILe:|I/O eRROr.", "cAN't lOAd fILe:|nOT aN IFF fILe."}));
}

// Transparent colours past the last index (the BMHD holds 16 bits) are the last index for
// the cleared page and the background colour alike.
TEST(LoadPicture, PageAndBackgroundTakeTheSameTransparentColour) {
  for (const Layout layout : {k2, k16, k16Packed, k256}) {
    for (const unsigned transparent : {1u, 255u, 256u, 257u, 300u, 0xFFFFu}) {
      LoadSaveRig rig(layout);
      const unsigned planes = unsigned(layout.bits * layout.planes);
      rig.m.put("T.LBM", form("ILBM", bmhd({16, 1, planes, 0, 0, transparent}) +
                                          chunk("BODY", Bytes(2 * planes, 0))));
      ASSERT_TRUE(loadNamedPicture("T.LBM"));
      const int expect = int(std::min(transparent, unsigned(pixelLayout.colourCount - 1)));
      EXPECT_EQ(getPixel(picture.page, 200, 0), expect) << layout.name << " " << transparent;
      EXPECT_EQ(picture.backgroundColour, expect) << layout.name << " " << transparent;
    }
  }
}

struct SizeCase {
  const char* name;
  int pageW, pageH;  // the page before, on a 320 x 200 screen
  int fileW, fileH;
  bool asked;
  bool answer;
  int requestedW, pageRows;  // the page after
};

// The page takes the picture's size at once when the page or the picture is the screen's
// size, or only the raster's padding differs; otherwise the question decides.
TEST(LoadPicture, PageSizeFollowsThePictureOrTheQuestion) {
  const SizeCase cases[] = {
      {"screen-sized page", 320, 200, 640, 480, false, true, 640, 480},
      {"screen-sized picture", 400, 300, 320, 200, false, true, 320, 200},
      {"other sizes, yEp", 400, 300, 640, 480, true, true, 640, 480},
      {"other sizes, Na", 400, 300, 640, 480, true, false, 400, 300},
      {"only the padding", 100, 50, 100, 50, false, true, 100, 50},
      {"same size", 400, 300, 400, 300, false, true, 400, 300},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.name);
    LoadSaveRig rig(k16);
    ASSERT_EQ(pageSetSize(c.pageW, c.pageH, pixelLayout.planeCount, false), PAGE_OK);
    told.answers = {c.answer};
    const unsigned rowBytes = unsigned(c.fileW + 15) / 16 * 2;
    rig.m.put("P.LBM", form("ILBM", bmhd({unsigned(c.fileW), unsigned(c.fileH), 4, 0, 0, 2}) +
                                        chunk("BODY", Bytes(rowBytes * 4 * unsigned(c.fileH), 0x55))));
    EXPECT_TRUE(loadNamedPicture("P.LBM"));
    EXPECT_EQ(told.lines, c.asked ? Lines{"?Change Page Size to match|picture being loaded?"} : Lines{});
    EXPECT_EQ(picture.requestedWidth, c.requestedW);
    EXPECT_EQ(picture.pageRect.h, c.pageRows);
    EXPECT_EQ(getPixel(picture.page, 1, 0), 15) << "0x55 in every plane";
  }
}

// Beside a spare page the page keeps its size: a larger picture gives the alert and is
// loaded clipped, a smaller one into the corner.
TEST(LoadPicture, TheSparePageKeepsThePageSize) {
  for (const unsigned w : {640u, 100u}) {
    LoadSaveRig rig(k16);
    sparePage.spareExists = 1;
    const unsigned rowBytes = (w + 15) / 16 * 2;
    rig.m.put("P.LBM", form("ILBM", bmhd({w, 50, 4, 0, 0, 2}) + chunk("BODY", Bytes(rowBytes * 4 * 50, 0x55))));
    EXPECT_TRUE(loadNamedPicture("P.LBM"));
    sparePage.spareExists = 0;
    EXPECT_EQ(told.lines, w > 320 ? Lines{"Delete spare page before|changing page size."} : Lines{}) << w;
    EXPECT_EQ(picture.pageRect, (Rect{0, 0, 320, 200})) << w;
    EXPECT_EQ(getPixel(picture.page, 1, 0), 15) << w;
    EXPECT_EQ(getPixel(picture.page, 1, 100), 2) << "the transparent colour below, " << w;
  }
}

// More colours than the screen shows: the question, whose cANCEl leaves everything.
TEST(LoadPicture, MoreColoursAskFirst) {
  LoadSaveRig rig(k16);
  rig.m.put("C.LBM", form("PBM ", bmhd({4, 1, 8, 0, 0, 0}) + chunk("BODY", {17, 18, 19, 20})));
  told.answers = {false};
  rasterFill(picture.page, 6);
  EXPECT_FALSE(loadNamedPicture("C.LBM"));
  EXPECT_EQ(told.lines, (Lines{"?pICTURe bEINg lOADEd hAs|256 cOLORz."}));
  EXPECT_EQ(getPixel(picture.page, 0, 0), 6);
  EXPECT_EQ(picture.pageRect.w, 320);
  told.lines.clear();
  EXPECT_TRUE(loadNamedPicture("C.LBM"));
  EXPECT_EQ(told.lines, (Lines{"?pICTURe bEINg lOADEd hAs|256 cOLORz."}));
  EXPECT_EQ(getPixel(picture.page, 0, 0), 1) << "the low 4 bits of 17";
}

// A name that starts with "_" leaves the picture as never saved.
TEST(LoadPicture, UnderscoreNamesLeaveTheDefaultName) {
  LoadSaveRig rig(k2);
  rig.m.put("_TMP.LBM", form("ILBM", bmhd({16, 1, 1}) + chunk("BODY", {0, 0})));
  markChanged();
  ASSERT_TRUE(loadNamedPicture("_TMP.LBM"));
  EXPECT_STREQ(picture.pictureName, kDefaultPictureName);
  EXPECT_FALSE(picture.changed);
}

// The load command asks about unsaved changes, then the requester gives the name.
TEST(LoadPicture, CommandAsksAboutChangesAndTakesTheRequestersName) {
  LoadSaveRig rig(k2);
  rig.m.put("NEXT.LBM", form("ILBM", bmhd({16, 1, 1}) + chunk("BODY", {0xFF, 0xFF})));
  markChanged();
  told.answers = {false};
  told.requested = "next.lbm";
  commandLoadPicture(0);
  EXPECT_EQ(told.lines, (Lines{"?save|lOADINg aNOTHEr pICTURe?"}));
  EXPECT_STREQ(picture.pictureName, kDefaultPictureName) << "cANCEl stops";
  told.lines.clear();
  commandLoadPicture(0);
  EXPECT_EQ(told.requestTitle, "lOAd pICTURe");
  EXPECT_STREQ(picture.pictureName, "next.lbm");
  EXPECT_EQ(getPixel(picture.page, 3, 0), 1);
}

}  // namespace

namespace {
using namespace iff_test;
using load_save_test::LoadSaveRig;
using load_save_test::told;

// A picture larger than memory: into the page file behind a window; where the drive has
// no room for that file, the memory alert and the picture loaded into the screen-sized
// page as far as it goes.
Bytes bigPicture(unsigned w, unsigned h) {
  Bytes body;
  for (unsigned y = 0; y < h; ++y) {
    for (unsigned left = w; left > 0;) {
      const unsigned run = std::min(left, 128u);
      body.push_back(uint8_t(257 - run));  // ByteRun1: a run of `run` copies
      body.push_back(uint8_t(y));
      left -= run;
    }
  }
  return form("PBM ", bmhd({w, h, 8, 0, 1, 0}) + chunk("BODY", body));
}

TEST(LoadPicture, LargerThanMemoryGoesToThePageFile) {
  LoadSaveRig rig(k256);
  rig.m.put("BIG.LBM", bigPicture(2000, 2000));
  ASSERT_TRUE(loadNamedPicture("BIG.LBM"));
  EXPECT_TRUE(told.lines.empty());
  EXPECT_TRUE(picture.pageOnDisk);
  EXPECT_EQ(picture.pictureWidth, 2000);
  EXPECT_EQ(picture.pictureHeight, 2000);
  EXPECT_EQ(pageGetPixel(1999, 1999), 1999 & 0xFF);
  EXPECT_EQ(pageGetPixel(0, 1000), 1000 & 0xFF);
}

TEST(LoadPicture, NoRoomForThePageSizeLoadsWhatFits) {
  LoadSaveRig rig(k256, 320, 200, 64);
  rig.m.put("BIG.LBM", bigPicture(2000, 2000));
  loadNamedPicture("BIG.LBM");
  EXPECT_EQ(told.lines, (std::vector<std::string>{
                            "rEFEr To mANUAl: mANAGINg mEMORy.|nOt eNOUGh bASe mEMORy|to load entire picture."}));
  EXPECT_FALSE(picture.pageOnDisk);
  EXPECT_EQ(getPixel(picture.page, 319, 199), 199);
}

}  // namespace
