// The drivers on the machine's own adapters: the EGA/VGA/MCGA mode sets and their checks,
// the equipment word, and the VESA Super-VGA card in its window arrangements and sizes,
// seen through the card's video memory.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/adapter_drivers.h"
#include "display/bank_select.h"
#include "display/mode_set.h"
#include "display/screen_geometry.h"
#include "display/screen_setup.h"
#include "display/screen_state.h"
#include "display/video_state.h"
#include "display/vga_io.h"
#include "machine/video/video.h"
#include "platform/bios.h"
#include "platform/video_bios.h"
#include "raster/ems_placement.h"
#include "raster/far_span.h"
#include "raster/raster_copy.h"
#include "raster/raster_address.h"
#include "raster/raster_draw.h"
#include "unit/display_test_support.h"

namespace displaytest {
namespace {

namespace vga = machine::vga;

// Runs the display drivers against emulated video cards and checks what reaches the card. A test
// starts a machine with a named card, optionally rearranges its Super-VGA windows, sets the mode,
// and then sets up the screen raster that the drawing calls use. Results are read back through the
// drivers with getPixel and, in several tests, straight from the card's memory, so that a matching
// error in writing and reading cannot hide. The drivers keep their state in globals, which outlive
// a test and are reset by the destructor.
struct DisplayMachine : ::testing::Test {
  std::unique_ptr<machine::Machine> m;
  void start(const char* video, unsigned emsKb = 0) {
    machine::MachineConfig cfg;
    cfg.conventionalKb = 640;
    cfg.emsKb = emsKb;
    cfg.video = video;
    // Start may be called again within a test: the assignment destroys the previous machine, and
    // the attach must follow before any driver call. The drivers' globals are not reset here.
    m = std::make_unique<machine::Machine>(cfg);
    platformAttach(m.get());
  }
  // The body runs before the member m is destroyed, so the globals are back to their defaults
  // while the machine still exists.
  ~DisplayMachine() override {
    plotTarget = nullptr;
    rasterAdapterHooks = RasterAdapterHooks{};
    rasterPlacement = RasterPlacement{};
    bankDriver = BankDriver{};
    adapterSelection = AdapterSelection{};
    savedVideo = SavedVideo{};
  }
  const std::vector<uint8_t>& card() { return m->video().memory(); }
};

struct AdapterCase {
  const char* video;
  int format;
  int works;
};

TEST_F(DisplayMachine, ModeSetsSucceedOnlyWhereTheAdapterHasTheMode) {
  const AdapterCase cases[] = {
      {"ega", FMT_EGA_640x200, 1}, {"ega", FMT_EGA_640x350, 1}, {"ega", FMT_EGA_320x200, 1},
      {"ega", FMT_VGA_640x480, 0}, {"ega", FMT_MCGA_256, 0},    {"mcga", FMT_MCGA_2, 1},
      {"mcga", FMT_MCGA_256, 1},   {"mcga", FMT_VGA_640x480, 0}, {"vga", FMT_VGA_640x480, 1},
      {"vga", FMT_SVGA_640x480, 0}, {"vga-vesa", FMT_SVGA_640x480, 1},
      {"vga-vesa", FMT_CGA_4, 1},  {"ega", FMT_CGA_2, 1},        {"mcga", FMT_CGA_4, 1},
      {"cga", FMT_CGA_4, 1},       {"cga", FMT_CGA_2, 1},        {"cga", FMT_TANDY, 0},
      {"cga", FMT_PACKED_16, 0},   {"tandy", FMT_TANDY, 1},      {"tandy", FMT_PACKED_16, 1},
      {"tandy", FMT_CGA_4, 1},     {"amstrad", FMT_TANDY, 0},    {"hercules", FMT_CGA_4, 0},
      {"vga-vesa", 13, 0},
      // The Hercules's and the Amstrad's port sequences cannot tell another card.
      {"hercules", FMT_HERCULES, 1}, {"vga-vesa", FMT_HERCULES, 1}, {"amstrad", FMT_AMSTRAD, 1},
  };
  for (const AdapterCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.video << " format " << c.format);
    // A new machine for each case keeps a mode left by the case before from influencing the
    // answer.
    start(c.video);
    EXPECT_EQ(modeSet(c.format), c.works);
  }
}

TEST_F(DisplayMachine, PlanarModeStartsWithAllPlanesAndPlainWrites) {
  start("vga");
  ASSERT_EQ(modeSet(FMT_VGA_640x480), 1);
  EXPECT_EQ(videoGetMode(), 0x12);
  // Bits 4 and 5 of the equipment word give the initial video mode; 0x20 means 80-column colour.
  EXPECT_EQ(biosEquipmentWord() & 0x30, 0x20);
  EXPECT_EQ(adapterSelection.planeSelection.mapMask, 0x0F);
  EXPECT_EQ(adapterSelection.planeSelection.readMap, 0);
  screenSetup(FMT_VGA_640x480);
  Raster& screen = screenState.screen;
  // Pixel (9, 3) lies in byte 3 * 80 + 1 = 241 of a plane, at bit 0x80 >> 1 = 0x40. Colour 0x0B is
  // binary 1011, so planes 0, 1 and 3 get the bit and plane 2 stays 0.
  setPixel(screen, 9, 3, 0x0B);
  EXPECT_EQ(getPixel(screen, 9, 3), 0x0B);
  // Plane p of the card holds bit p of the colour.
  const size_t planeBytes = card().size() / 4;
  for (int p = 0; p < 4; ++p)
    EXPECT_EQ(card()[p * planeBytes + 3 * 80 + 1], (0x0B >> p) & 1 ? 0x40 : 0) << p;
}

TEST_F(DisplayMachine, SavedModeAndEquipmentComeBack) {
  start("vga");
  const uint16_t equipment = biosEquipmentWord();
  videoSaveState();
  ASSERT_EQ(modeSet(FMT_MCGA_256), 1);
  // Flipping a bit outside the video field makes the word differ from the saved one, so the later
  // comparison proves that the whole word was restored.
  biosSetEquipmentWord(uint16_t(equipment ^ 0x0100));
  videoRestoreState();
  EXPECT_EQ(videoGetMode(), 3);
  EXPECT_EQ(biosEquipmentWord(), equipment);
  // Sets a mode other than the saved one, so a second restore that still acted would be noticed.
  videoSetMode(0x13);
  videoRestoreState();  // once only
  EXPECT_EQ(videoGetMode(), 0x13);
}

TEST_F(DisplayMachine, TwoHalfWindowsReachTheWholeBank) {
  start("vga-vesa");
  m->video().configureSuperVga(vga::SuperVgaConfig{1024, 4, vga::WindowLayout::twoHalves, true});
  ASSERT_EQ(modeSet(FMT_SVGA_1024x768), 1);
  screenSetup(FMT_SVGA_1024x768);
  Raster& screen = screenState.screen;
  // A 64 KB bank holds 64 rows of 1024 bytes, so row 32 begins a second half at offset 32768. Row
  // 100 is in the second half of bank 1, row 767 in that of bank 11.
  const int rows[] = {0, 31, 32, 100, 767};  // first and second halves of banks 0, 1, 11
  // All rows are written before the first is read, in five different colours, so a write that
  // lands on another row's pixel is caught.
  for (int y : rows) setPixel(screen, 1000, y, y % 251 + 1);
  for (int y : rows) {
    EXPECT_EQ(card()[size_t(y) * 1024 + 1000], y % 251 + 1) << y;
    EXPECT_EQ(getPixel(screen, 1000, y), y % 251 + 1) << y;
  }
}

TEST_F(DisplayMachine, HalfAMegabyteIsThereOnlyWhenBanks3And7Differ) {
  // In 64 KB banks, 256 KB ends with bank 3 and 512 KB with bank 7; 512 is the smallest size that
  // must pass.
  for (uint32_t kb : {256u, 512u, 1024u}) {
    SCOPED_TRACE(kb);
    start("vga-vesa");
    m->video().configureSuperVga(vga::SuperVgaConfig{kb, 64, vga::WindowLayout::single, true});
    ASSERT_EQ(modeSet(FMT_SVGA_640x400), 1);
    EXPECT_EQ(videoMemoryHolds512k(), kb >= 512);
  }
}

TEST_F(DisplayMachine, OnePixelOnAPlanarScreenIsSetByTheControllerAndLeavesItPlain) {
  for (const char* video : {"vga", "ega"}) {
    SCOPED_TRACE(video);
    start(video);
    const int format = std::string(video) == "ega" ? FMT_EGA_640x350 : FMT_VGA_640x480;
    ASSERT_EQ(modeSet(format), 1);
    screenSetup(format);
    ASSERT_NE(rasterAdapterHooks.screenSetPixel, nullptr);
    Raster& screen = screenState.screen;
    // The background 0x0A and the 0x05 of pixel 13 are complements in four bits, so that pixel
    // needs bits both set and cleared. Pixels 0, 7 and 8 test both ends of a byte and the start of
    // the next.
    spanFill(screen, 0, 31, 3, colourPattern[0x0A]);
    for (int x : {0, 7, 8, 13}) setPixel(screen, x, 3, x == 13 ? 0x05 : 0x0F);
    const int expected[16] = {15, 10, 10, 10, 10, 10, 10, 15, 15, 10, 10, 10, 10, 5, 10, 10};
    for (int x = 0; x < 16; ++x) EXPECT_EQ(getPixel(screen, x, 3), expected[x]) << x;
    EXPECT_EQ(getPixel(screen, 13, 2), 0);
    if (std::string(video) == "ega") continue;  // the EGA's controller cannot be read back
    // A bit mask other than 0xFF or an enabled set/reset would alter later plain writes to the
    // planes, so setting a pixel must leave these registers neutral.
    EXPECT_EQ(gcRead(GC_BIT_MASK), 0xFF);
    EXPECT_EQ(gcRead(GC_ENABLE_SET_RESET), 0);
    EXPECT_EQ(gcRead(GC_SET_RESET), 0);
  }
}

TEST_F(DisplayMachine, BankedAndPackedScreensSetPixelsPlaneByPlane) {
  start("vga-vesa");
  for (int format : {FMT_SVGA_1024x768x16, FMT_SVGA_640x480, FMT_VGA_640x480}) {
    SCOPED_TRACE(format);
    ASSERT_EQ(modeSet(format), 1);
    screenSetup(format);
    // Of the three formats, the unbanked planar one alone gets the hook; the banked ones must have
    // it null.
    EXPECT_EQ(rasterAdapterHooks.screenSetPixel != nullptr, format == FMT_VGA_640x480);
  }
}

// Line and curve feedback draws through the plot port, which the set-up gives the screen.
TEST_F(DisplayMachine, SetUpPlotsAndDrawsLinesOnTheScreen) {
  start("vga-vesa");
  for (int format : {FMT_VGA_640x480, FMT_MCGA_256, FMT_SVGA_640x480}) {
    SCOPED_TRACE(format);
    // Cleared for each format, as the pointer left by the previous round would equal the expected
    // address and hide a set-up that did not assign it.
    plotTarget = nullptr;
    ASSERT_EQ(modeSet(format), 1);
    screenSetup(format);
    ASSERT_EQ(plotTarget, &screenState.screenPlot);
    Raster& screen = screenState.screen;
    rasterFill(screen, 1);
    plotTarget->colour = 5;
    plot(3, 4);
    EXPECT_EQ(getPixel(screen, 3, 4), 5);
    plotTarget->mode = PLOT_XOR;
    plotTarget->colour = 3;
    // Both end points belong to the line: 1 ^ 3 = 2 after the first pass, and 2 ^ 3 = 1 after the
    // second. On the 640-byte banked rows, row 150 starts at 96000, in bank 1.
    xorLine(0, 150, 20, 160);
    EXPECT_EQ(getPixel(screen, 0, 150), 1 ^ 3);
    EXPECT_EQ(getPixel(screen, 20, 160), 1 ^ 3);
    xorLine(0, 150, 20, 160);
    EXPECT_EQ(getPixel(screen, 20, 160), 1);
  }
}

TEST_F(DisplayMachine, BankedPlanarRowsAreInTheirPlanes) {
  start("vga-vesa");
  ASSERT_EQ(modeSet(FMT_SVGA_1024x768x16), 1);
  screenSetup(FMT_SVGA_1024x768x16);
  Raster& screen = screenState.screen;
  // Rows are 128 bytes per plane, so the byte is 700 * 128 + 1 = 89601, beyond the first 65536.
  setPixel(screen, 8, 700, 0x05);  // bank 1 of every plane
  EXPECT_EQ(getPixel(screen, 8, 700), 0x05);
  EXPECT_EQ(getPixel(screen, 8, 10), 0);
  // Reading row 10 last has brought bank 0 back.
  EXPECT_EQ(adapterSelection.currentBank, 0);
}

TEST_F(DisplayMachine, WholePictureCopiedToTheScreenLandsInTheCardsMemory) {
  for (int format : {FMT_SVGA_640x400, FMT_SVGA_800x600, FMT_SVGA_1024x768}) {
    SCOPED_TRACE(format);
    start("vga-vesa", 4096);
    ASSERT_EQ(modeSet(format), 1);
    screenSetup(format);
    emsInit();
    Raster& screen = screenState.screen;
    const int w = screen.bounds.w;
    const int h = screen.bounds.h;
    Raster page;
    // Placement in expanded memory is switched on for this allocation alone. The largest picture
    // takes 1024 * 768 = 786432 bytes, more than the 640 KB of conventional memory.
    rasterPlacement.emsPlacement = true;
    ASSERT_EQ(rasterAllocChained(page, 1, w, h), 0);
    rasterPlacement.emsPlacement = false;
    for (int y = 0; y < h; ++y) {
      spanFill(page, 0, w - 1, y, colourPattern[y % 256]);
      // One pixel per row moves right with y, so a sideways shift shows as well as a wrong row.
      // Its value 255 - v never equals the row's v, because their sum is odd.
      spanFill(page, y % w, y % w, y, colourPattern[255 - y % 256]);
    }
    rasterCopy(page, 0, 0, screen, 0, 0, w, h);
    bankSelect(0);  // the last straddling row goes home
    for (int y = 0; y < h; ++y) {
      // Rows follow each other without gaps at one byte per pixel. At 640 bytes a row, row 102
      // starts at 65280 and crosses into bank 1 after 256 bytes, while rows of 1024 bytes never
      // cross.
      const uint8_t* row = card().data() + size_t(y) * size_t(w);
      for (int x = 0; x < w; ++x) {
        const int expected = x == y % w ? 255 - y % 256 : y % 256;
        ASSERT_EQ(row[x], expected) << x << "," << y;
      }
    }
    // The page is freed before expanded memory is released, and both happen before the next round
    // replaces the machine.
    rasterFree(&page);
    emsRelease();
  }
}

}  // namespace
}  // namespace displaytest
