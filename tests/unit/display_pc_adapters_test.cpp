// The drivers of the CGA, Hercules, Tandy and Amstrad formats on the machine's own cards:
// the screen the block operations draw is what the card shows, the Amstrad's planes go
// through its plane ports and come back after the pointer, the CGA palette kind picks the
// background and palette the entries name, the Tandy's palette registers take the
// nearest standard colours, and the Tandy's graphics memory is kept from DOS.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/adapter_state.h"
#include "display/bank_select.h"
#include "display/glyph8.h"
#include "display/mode_set.h"
#include "display/palette.h"
#include "display/screen_formats.h"
#include "display/screen_geometry.h"
#include "display/screen_setup.h"
#include "display/screen_state.h"
#include "display/tandy_memory.h"
#include "machine/machine.h"
#include "machine/video/video.h"
#include "platform/dos.h"
#include "platform/machine_link.h"
#include "platform/video_bios.h"
#include "raster/raster_address.h"
#include "raster/raster_draw.h"

namespace {

struct DisplayPcAdapters : ::testing::Test {
  std::unique_ptr<machine::Machine> m;
  void start(const char* video, unsigned conventionalKb = 560) {
    machine::MachineConfig cfg;
    cfg.conventionalKb = conventionalKb;
    cfg.emsKb = 0;
    cfg.video = video;
    m = std::make_unique<machine::Machine>(cfg);
    platformAttach(m.get());
  }
  ~DisplayPcAdapters() override {
    plotTarget = nullptr;
    rasterAdapterHooks = RasterAdapterHooks{};
    adapterSelection = AdapterSelection{};
    paletteState = PaletteState{};
    screenState.screen = Raster{};
  }
  void setUp(int format) {
    ASSERT_EQ(modeSet(format), 1);
    screenSetup(format);
    paletteHardwareInit(modeFlags(format) >> MF_PALETTE_SHIFT);
  }
  uint32_t shown(int x, int y) {
    machine::Frame f;
    m->video().scanOut(f);
    return f.rgb[size_t(y * f.width + x)];
  }
  const std::vector<uint8_t>& card() { return m->video().memory(); }
};

// Pixels drawn by the block operations show at their place, in the colours the mode shows
// by default.
TEST_F(DisplayPcAdapters, PixelsShowWhereTheyAreDrawn) {
  const struct {
    const char* video;
    int format;
    int x, y, colour;
    uint32_t rgb;
  } cases[] = {
      {"cga", FMT_CGA_4, 5, 3, 2, 0xFF55FF},      {"vga", FMT_CGA_4, 319, 199, 3, 0xFFFFFF},
      {"ega", FMT_CGA_2, 639, 101, 1, 0xFFFFFF},  {"hercules", FMT_HERCULES, 719, 347, 1, 0xAAAAAA},
      {"hercules", FMT_HERCULES, 3, 6, 1, 0xAAAAAA}, {"tandy", FMT_TANDY, 7, 5, 12, 0xFF5555},
      {"tandy", FMT_PACKED_16, 639, 150, 6, 0xAA5500}, {"amstrad", FMT_AMSTRAD, 319, 77, 9, 0x5555FF},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.video << " format " << c.format);
    start(c.video);
    setUp(c.format);
    Raster& screen = screenState.screen;
    setPixel(screen, c.x, c.y, c.colour);
    EXPECT_EQ(getPixel(screen, c.x, c.y), c.colour);
    EXPECT_EQ(shown(c.x, c.y), c.rgb);
    EXPECT_EQ(shown(c.x == 0 ? 1 : c.x - 1, c.y), 0u);
  }
}

TEST_F(DisplayPcAdapters, HerculesModeSetClearsAndShowsPageZero) {
  start("hercules");
  m->memory().fill(0xB0000, 0xFF, 0x8000);
  setUp(FMT_HERCULES);
  for (uint32_t at : {0u, 0x2000u, 0x7FFFu}) EXPECT_EQ(card()[at], 0) << at;
  Raster& screen = screenState.screen;
  spanFill(screen, 0, 719, 4, colourPattern[1]);
  EXPECT_EQ(card()[90], 0xFF);  // row 4 starts 90 bytes on
  EXPECT_EQ(card()[89], 0x00);
  EXPECT_EQ(shown(700, 4), 0xAAAAAAu);
  EXPECT_EQ(shown(700, 3), 0u);
  videoSetMode(0x07);  // as videoRestoreState does on the way out
  EXPECT_TRUE(m->video().textMode());
}

TEST_F(DisplayPcAdapters, AmstradPlanesGoThroughThePlanePortsAndComeBackAfterThePointer) {
  start("amstrad");
  setUp(FMT_AMSTRAD);
  Raster& screen = screenState.screen;
  setPixel(screen, 8, 1, 0x0D);  // row 1: the second half, byte 1
  const size_t planeBytes = card().size() / 4;
  for (int p = 0; p < 4; ++p) EXPECT_EQ(card()[p * planeBytes + 0x2000 + 1], (0x0D >> p) & 1 ? 0x80 : 0) << p;
  EXPECT_EQ(shown(8, 1), 0xFF55FFu);
  selectPlane(screen, 2);
  EXPECT_EQ(adapterSelection.planeSelection.mapMask, 0x04);
  EXPECT_EQ(adapterSelection.planeSelection.readMap, 2);
  adapterStateSave();
  selectPlane(screen, 0);
  adapterStateRestore();
  EXPECT_EQ(adapterSelection.planeSelection.readMap, 2);
  EXPECT_EQ(peekByte(0xB800, 0x2001), 0x80);  // plane 2 is read again
  pokeByte(0xB800, 0x2001, 0x00);             // and written alone
  EXPECT_EQ(getPixel(screen, 8, 1), 0x09);
}

TEST_F(DisplayPcAdapters, AmstradGlyphGoesToEveryPlaneAtOnce) {
  start("amstrad");
  setUp(FMT_AMSTRAD);
  const uint8_t* rows = glyph8Rows('A');
  drawGlyph8('A', 16, 3, false);
  const size_t planeBytes = card().size() / 4;
  for (int k = 0; k < 8; ++k) {
    const size_t at = size_t((3 + k) % 2) * 0x2000 + size_t((3 + k) / 2) * 80 + 2;
    for (int p = 0; p < 4; ++p) EXPECT_EQ(card()[p * planeBytes + at], rows[k]) << k << " plane " << p;
  }
  EXPECT_EQ(adapterSelection.planeSelection.mapMask, 0x0F);
}

// Colours as they come from a picture file (paletteSnap): the bright palette 0 over blue,
// then the default palette, the bright palette 1 over black.
TEST_F(DisplayPcAdapters, CgaPaletteIsTheOneTheEntriesName) {
  start("cga");
  setUp(FMT_CGA_4);
  Raster& screen = screenState.screen;
  for (int c = 0; c < 4; ++c) setPixel(screen, c, 0, c);
  const PaletteEntry fromFile[4] = {paletteSnap(0, 0, 0xAA), paletteSnap(0x55, 0xFF, 0x55),
                                    paletteSnap(0xFF, 0x55, 0x55), paletteSnap(0xFF, 0xFF, 0x55)};
  paletteLoad(fromFile, 4);
  const uint32_t palette0[4] = {0x0000AA, 0x55FF55, 0xFF5555, 0xFFFF55};
  for (int c = 0; c < 4; ++c) EXPECT_EQ(shown(c, 0), palette0[c]) << c;
  PaletteEntry defaults[PALETTE_SIZE] = {};
  paletteInstallDefault(defaults);
  const uint32_t palette1[4] = {0x000000, 0x55FFFF, 0xFF55FF, 0xFFFFFF};
  for (int c = 0; c < 4; ++c) EXPECT_EQ(shown(c, 0), palette1[c]) << c;
  EXPECT_EQ(paletteState.hardwarePalette[2], 0xFF55FFu);
}

TEST_F(DisplayPcAdapters, TandyPaletteTakesTheNearestStandardColours) {
  start("tandy");
  setUp(FMT_TANDY);
  Raster& screen = screenState.screen;
  for (int c = 0; c < 16; ++c) setPixel(screen, c, 9, c);
  PaletteEntry colours[16];
  for (int c = 0; c < 16; ++c) colours[c] = standardColours[15 - c] ^ 0x030201;  // near, not equal
  paletteLoad(colours, 16);
  for (int c = 0; c < 16; ++c) EXPECT_EQ(shown(c, 9), standardColours[15 - c]) << c;
}

TEST(DisplayTandyMemory, ReservedAreaStartsBelowTheTopOfKnownSizes) {
  const struct {
    uint16_t kb;
    uint16_t start;
  } cases[] = {{368, 0x57F0}, {384, 0x57F0}, {496, 0x77F0}, {512, 0x77F0}, {624, 0x97F0},
               {640, 0x97F0}, {752, 0xB7F0}, {768, 0xB7F0}, {256, 0x37F0}, {600, 0x8DF0}};
  for (const auto& c : cases) EXPECT_EQ(tandyReservedStart(c.kb), c.start) << c.kb;
}

TEST_F(DisplayPcAdapters, TandyGraphicsMemoryIsKeptFromDos) {
  start("tandy");
  ASSERT_TRUE(tandyMemoryReserve());
  uint16_t got = 0;
  const uint16_t seg = dosAllocUpto(0xFFFF, &got);
  ASSERT_NE(seg, 0);
  EXPECT_LE(uint32_t(seg) + got, 0x97F0u);  // everything DOS gives now ends below it
  // Free memory that starts inside the reserved area cannot be kept from DOS.
  start("tandy", 30);
  EXPECT_FALSE(tandyMemoryReserve());
}

}  // namespace
