// The spare page in each of its homes (a conventional raster, expanded memory beside the
// page, a file), reached by the memory the machine has: exchanges keep both pictures
// exact with their palettes, ranges, names, colours and flags; copies, deletes, the move
// to disk and the questions before a changed spare is lost.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "display/cycle_ranges.h"
#include "display/palette_commands.h"
#include "display/palette_slots.h"
#include "page/spare_page.h"
#include "page_test_support.h"
#include "platform/alerts.h"
#include "raster/scratch.h"

namespace {

using pagetest::k16;
using pagetest::k256;
using pagetest::Layout;
using pagetest::Memory;

// Everything an exchange moves, as the program holds it for the page on show.
struct Picture {
  std::vector<uint16_t> pixels;
  std::vector<PaletteEntry> palette;
  std::vector<uint8_t> ranges;
  std::string name;
  uint16_t background = 0;
  uint8_t changed = 0;
  bool operator==(const Picture&) const = default;
};

Picture taken() {
  Picture p;
  Raster& page = picture.page;
  for (int y = 0; y < page.bounds.h; ++y)
    for (int x = 0; x < page.bounds.w; ++x) p.pixels.push_back(getPixel(page, x, y));
  p.palette.assign(picture.palette, picture.palette + PALETTE_SIZE);
  const auto* r = reinterpret_cast<const uint8_t*>(paletteState.cycleRanges);
  p.ranges.assign(r, r + sizeof paletteState.cycleRanges);
  p.name = picture.pictureName;
  p.background = picture.backgroundColour;
  p.changed = picture.changed;
  return p;
}

// A picture of its own: pixels, colours, ranges, name, background and change flag from a seed.
void paint(int seed) {
  Raster& page = picture.page;
  const int colours = pixelLayout.colourCount;
  for (int y = 0; y < page.bounds.h; ++y)
    for (int x = 0; x < page.bounds.w; ++x) setPixel(page, x, y, (x * seed + y * 3 + seed) % colours);
  PaletteEntry entries[PALETTE_SIZE];
  for (int i = 0; i < PALETTE_SIZE; ++i) entries[i] = PaletteEntry((i * 0x010101 * seed + seed) & 0xFFFFFF);
  paletteApply(entries);
  CycleRange ranges[CYCLE_RANGE_COUNT] = {};
  ranges[0] = CycleRange{0, int16_t(seed), 0, uint8_t(seed % colours), uint8_t(colours - 1)};
  cycleRangesSet(ranges);
  std::snprintf(picture.pictureName, kPictureNameBytes, "pic%d", seed);
  picture.backgroundColour = uint16_t(seed % colours);
  picture.changed = uint8_t(seed & 1);
}

struct Home {
  const char* name;
  Layout layout;
  unsigned emsKb;
  uint16_t kind;
};

class SparePageHomes : public pagetest::PageRig, public ::testing::WithParamInterface<Home> {
 protected:
  void SetUp() override {
    const Home& h = GetParam();
    start(Memory{560, h.emsKb, std::nullopt}, h.layout, 320, 200);
    paletteAttach(picture.palette);
    paletteSlotsCreate(picture.palette);
    sparePage = SparePage{};
    ASSERT_EQ(scratchAllocate(320, 200, false, h.emsKb != 0), 0);
    ASSERT_EQ(setSize(320, 200), PAGE_OK);
  }
  void TearDown() override {
    spareFree();
    scratchFree();
    paletteSlotsDelete();
    alertFormsReset();
    PageRig::TearDown();
  }
  bool spareFileThere() const { return std::filesystem::exists(dir.path() / "zu_spare.$$$"); }
};

TEST_P(SparePageHomes, ExchangingTwiceGivesBothPicturesBack) {
  paint(5);
  const Picture first = taken();
  spareExchange();
  ASSERT_TRUE(sparePage.spareExists);
  EXPECT_EQ(sparePage.spareKind, GetParam().kind);
  EXPECT_EQ(spareFileThere(), GetParam().kind == SPARE_DISK);
  // The new spare: the background everywhere, the page's colours, the default name.
  EXPECT_EQ(getPixel(picture.page, 319, 199), first.background);
  EXPECT_STREQ(picture.pictureName, kDefaultPictureName);
  EXPECT_FALSE(picture.changed);
  paint(6);
  const Picture second = taken();
  spareExchange();
  EXPECT_TRUE(taken() == first) << "j twice is the identity";
  spareExchange();
  EXPECT_TRUE(taken() == second);
  spareExchange();
  EXPECT_TRUE(taken() == first);
}

TEST_P(SparePageHomes, CopyOverTheSpareAsksWhenItHasChanges) {
  paint(3);
  spareCopyFromPage();
  ASSERT_TRUE(sparePage.spareExists);
  const Picture page = taken();
  spareExchange();
  Picture copy = taken();
  EXPECT_EQ(copy.pixels, page.pixels);
  EXPECT_EQ(copy.palette, page.palette);
  EXPECT_EQ(copy.ranges, page.ranges);
  EXPECT_EQ(copy.name, kDefaultPictureName);
  EXPECT_FALSE(copy.changed);

  // This page (the copy) changes and goes back to being the spare: a copy over it asks.
  setPixel(picture.page, 0, 0, 1);
  picture.changed = 1;
  spareExchange();
  static int asked = 0;
  asked = 0;
  AlertForms decline;
  decline.ask = [](const char*, const char*, const char*, const char*) { return ++asked, false; };
  alertFormsInstall(decline);
  spareCopyFromPage();
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(sparePage.spareChanged) << "declined: nothing changed";
  spareExchange();
  EXPECT_EQ(getPixel(picture.page, 0, 0), 1);
}

TEST_P(SparePageHomes, DeletingThePageShowsTheSpareAndFreesIt) {
  paint(7);
  spareExchange();
  paint(8);
  const Picture second = taken();
  spareExchange();
  deleteThisPage();
  EXPECT_FALSE(sparePage.spareExists);
  EXPECT_FALSE(spareFileThere());
  EXPECT_TRUE(taken() == second);
}

TEST_P(SparePageHomes, TheSpareMovesToDiskAndKeepsItsPicture) {
  paint(9);
  spareExchange();
  paint(10);
  const Picture second = taken();
  spareExchange();
  const Picture first = taken();
  EXPECT_EQ(spareToDisk(), GetParam().kind == SPARE_DISK ? 1 : 0);
  EXPECT_EQ(sparePage.spareKind, SPARE_DISK);
  EXPECT_TRUE(spareFileThere());
  spareExchange();
  EXPECT_TRUE(taken() == second);
  spareExchange();
  EXPECT_TRUE(taken() == first);
}

TEST_P(SparePageHomes, ANewPageSizeTakesTheSpareAlong) {
  spareExchange();
  spareExchange();
  ASSERT_EQ(setSize(320, 100), PAGE_OK);
  EXPECT_FALSE(sparePage.spareExists);
  EXPECT_FALSE(spareFileThere());
}

// A 320 x 200 page of 16 colours is 32000 bytes, small enough for a raster of its own;
// 256 colours make 64000 bytes, which go beside the page in expanded memory or to disk.
const Home kHomes[] = {
    {"Memory", k16, 0, SPARE_MEMORY},
    {"ExpandedMemory", k256, 4096, SPARE_EMS},
    {"Disk", k256, 0, SPARE_DISK},
    // The page takes all four pages of a 64 KB manager: the spare goes to disk.
    {"DiskBesideAnExpandedMemoryPage", k256, 64, SPARE_DISK},
};
std::string homeName(const ::testing::TestParamInfo<Home>& info) { return info.param.name; }
INSTANTIATE_TEST_SUITE_P(Spare, SparePageHomes, ::testing::ValuesIn(kHomes), homeName);

class SparePageRules : public pagetest::PageRig {
 protected:
  void TearDown() override {
    spareFree();
    scratchFree();
    PageRig::TearDown();
  }
};

TEST_F(SparePageRules, NoSpareBesideAPictureOnDisk) {
  start(Memory{560, 0, std::nullopt}, k256, 320, 200);
  sparePage = SparePage{};
  ASSERT_EQ(setSize(1000, 1700), PAGE_OK);
  ASSERT_TRUE(picture.pageOnDisk);
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(spareEnsure(), 1);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "dISK-BASEd pICTURe\n(lARGEr tHAn sCREEn),\nsPARe pAGe iS nOt aVAILABLe\n");
  EXPECT_FALSE(sparePage.spareExists);
}

TEST_F(SparePageRules, DeletingTheOnlyPageIsRefused) {
  start(Memory{560, 0, std::nullopt}, k16, 320, 200);
  sparePage = SparePage{};
  ASSERT_EQ(setSize(320, 200), PAGE_OK);
  ::testing::internal::CaptureStdout();
  deleteThisPage();
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Can't delete only page.\n");
  EXPECT_TRUE(rasterHasMemory(picture.page));
}

TEST_F(SparePageRules, NoRoomOnTheDriveForTheFile) {
  start(Memory{560, 0, 10}, k256, 320, 200);
  sparePage = SparePage{};
  ASSERT_EQ(scratchAllocate(320, 200, false, false), 0);
  ASSERT_EQ(setSize(320, 200), PAGE_OK);
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(spareEnsure(), 1);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "Couldn't put spare page on drive\nindicated by Spare Page Prefs.\n");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "zu_spare.$$$"));
}

TEST_F(SparePageRules, TheFileGoesToTheDriveOfThePreferences) {
  start(Memory{560, 0, std::nullopt}, k256, 320, 200);
  sparePage = SparePage{};
  ASSERT_EQ(scratchAllocate(320, 200, false, false), 0);
  ASSERT_EQ(setSize(320, 200), PAGE_OK);
  sparePage.spareDrivePref = 0;  // A:, with nothing in it
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(spareEnsure(), 1);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "Couldn't put spare page on drive\nindicated by Spare Page Prefs.\n");
  sparePage.spareDrivePref = 2;
  EXPECT_EQ(spareEnsure(), 0);
  EXPECT_STREQ(sparePage.spareFileName, "c:\\zu_spare.$$$");
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "zu_spare.$$$"));
}

}  // namespace
