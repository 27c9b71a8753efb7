// The palette on the machine's adapters: the DAC loaded through its ports and read back
// through 3C7/3C9, the 2-colour DAC format on the VGA and the MCGA, the identity attribute
// registers of the default 16-colour install, and the EGA palette registers in both EGA
// palette kinds; what the scan-out then shows.
#include <gtest/gtest.h>

#include "unit/palette_test_support.h"

namespace {
using namespace palettetest;

constexpr uint8_t kAttributeOverscan = 0x11;

struct DacCase {
  int format;
  int count;
};

TEST_F(PaletteMachine, DacLoadReadsBackThroughTheDacPorts) {
  const DacCase cases[] = {
      {FMT_VGA_640x480, 16}, {FMT_VGA_320x200, 16}, {FMT_MCGA_256, 256},
      {FMT_SVGA_640x400, 256}, {FMT_SVGA_800x600x2, 2}, {FMT_SVGA_1024x768x16, 16},
  };
  for (const DacCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "format " << c.format);
    start("vga-vesa", c.format, PALETTE_VGA);
    const PaletteEntry beyond = c.count < 256 ? dac(c.count) : 0;
    const std::vector<PaletteEntry> colours = someColours(c.count);
    paletteLoad(colours.data(), c.count);
    for (int i = 0; i < c.count; ++i) {
      ASSERT_EQ(dac(i), sixBit(colours[size_t(i)])) << i;
      ASSERT_EQ(paletteState.hardwarePalette[i], colours[size_t(i)]) << i;
    }
    if (c.count < 256) {
      EXPECT_EQ(dac(c.count), beyond);
    }
  }
}

TEST_F(PaletteMachine, OneEntryTouchesOnlyItsOwnAndGivesInterruptsBack) {
  start("vga", FMT_VGA_640x480, PALETTE_VGA);
  const PaletteEntry before4 = dac(4), before6 = dac(6);
  paletteSetEntry(5, 0x8040FC);
  EXPECT_EQ(dac(5), 0x20103Fu);
  EXPECT_EQ(dac(4), before4);
  EXPECT_EQ(dac(6), before6);
  EXPECT_EQ(paletteState.hardwarePalette[5], 0x8040FCu);
  const bool wasEnabled = interruptsDisable();
  interruptsRestore(wasEnabled);
  EXPECT_TRUE(wasEnabled);
}

struct TwoColourCase {
  const char* video;
  int dacOfColour1;
};

// The VGA shows colour 1 of its 640 x 480 2-colour mode through palette value 3Fh, the
// MCGA through DAC entry 15.
TEST_F(PaletteMachine, TwoColourDacFormatLoadsColourOneWhereTheModeShowsIt) {
  for (const TwoColourCase& c : {TwoColourCase{"vga", 63}, TwoColourCase{"mcga", 15}}) {
    SCOPED_TRACE(c.video);
    start(c.video, FMT_MCGA_2, PALETTE_VGA);
    const PaletteEntry dac1 = dac(1);
    const PaletteEntry colours[2] = {0x102030, 0xF0E0D0};
    paletteLoad(colours, 2);
    EXPECT_EQ(dac(0), sixBit(colours[0]));
    EXPECT_EQ(dac(c.dacOfColour1), sixBit(colours[1]));
    EXPECT_EQ(dac(1), dac1);
    EXPECT_EQ(paletteState.hardwarePalette[1], colours[1]);
    EXPECT_EQ(shownColour(1), shown(sixBit(colours[1])));
    EXPECT_EQ(shownColour(0), shown(sixBit(colours[0])));
  }
}

TEST_F(PaletteMachine, DefaultSixteenColoursOnTheDacGetIdentityAttributes) {
  start("vga", FMT_VGA_640x480, PALETTE_VGA);
  ASSERT_EQ(attribute(6), 0x14);  // the mode's own registers: brown is not DAC entry 6
  PaletteEntry palette[PALETTE_SIZE] = {};
  paletteInstallDefault(palette);
  for (uint8_t i = 0; i < 16; ++i) {
    SCOPED_TRACE(int(i));
    EXPECT_EQ(attribute(i), i);
    EXPECT_EQ(palette[i], standardColours[i]);
    EXPECT_EQ(dac(i), sixBit(standardColours[i]));
    EXPECT_EQ(shownColour(i), shown(sixBit(standardColours[i])));
  }
  EXPECT_EQ(paletteState.cycleRanges[0].low, 1);
  EXPECT_EQ(paletteState.cycleRanges[0].high, 3);
}

TEST_F(PaletteMachine, Default256ColoursFillTheWholeDac) {
  start("vga-vesa", FMT_SVGA_640x480, PALETTE_VGA);
  PaletteEntry palette[PALETTE_SIZE] = {};
  paletteInstallDefault(palette);
  PaletteEntry expected[PALETTE_SIZE];
  paletteDefaultEntries(expected, 256);
  for (int i = 0; i < 256; ++i) ASSERT_EQ(dac(i), sixBit(expected[i])) << i;
  EXPECT_EQ(paletteState.cycleRanges[3].low, 144);
}

struct EgaCase {
  const char* video;
  int format;
  int kind;
};

TEST_F(PaletteMachine, EgaKindsLoadThePaletteRegisters) {
  const EgaCase cases[] = {
      {"ega", FMT_EGA_640x350, PALETTE_EGA_64},
      {"ega", FMT_EGA_640x200, PALETTE_EGA_16},
      {"ega", FMT_EGA_320x200, PALETTE_EGA_16},
      {"vga", FMT_EGA_640x350, PALETTE_EGA_64},
  };
  for (const EgaCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.video << " format " << c.format);
    start(c.video, c.format, c.kind);
    const std::vector<PaletteEntry> colours = someColours(16);
    paletteLoad(colours.data(), 16);
    for (uint8_t i = 0; i < 16; ++i) {
      const PaletteEntry rgb = colours[i];
      const uint8_t value = c.kind == PALETTE_EGA_64 ? egaValue(rgb) : standardEgaValue(rgb);
      EXPECT_EQ(attribute(i), value) << int(i);
      EXPECT_EQ(paletteState.hardwarePalette[i], rgb);
    }
    paletteSetEntry(255, 0xFFFF55);
    EXPECT_EQ(attribute(kAttributeOverscan), 0x3E);  // the same in both kinds
  }
}

// On the EGA the default colours are the card's own default registers: no identity.
TEST_F(PaletteMachine, DefaultSixteenColoursOnTheEga) {
  const uint8_t egaDefault[16] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07,
                                  0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F};
  const uint8_t standardValues[16] = {0, 1, 2, 3, 4, 5, 6, 7, 56, 57, 58, 59, 60, 61, 62, 63};
  for (const EgaCase& c : {EgaCase{"ega", FMT_EGA_640x350, PALETTE_EGA_64},
                           EgaCase{"ega", FMT_EGA_640x200, PALETTE_EGA_16}}) {
    SCOPED_TRACE(c.format);
    start(c.video, c.format, c.kind);
    PaletteEntry palette[PALETTE_SIZE] = {};
    paletteInstallDefault(palette);
    const uint8_t* expected = c.kind == PALETTE_EGA_64 ? egaDefault : standardValues;
    for (uint8_t i = 0; i < 16; ++i) EXPECT_EQ(attribute(i), expected[i]) << int(i);
  }
}

struct ShowCase {
  int format;
  PaletteEntry first, last;
  PaletteEntry lastShown;
};

// The hardware gets the contrast rule, the picture's palette does not: a light first
// colour keeps its place and the last one is shown black; a dark first gets a white last.
TEST_F(PaletteMachine, ShowingKeepsContrastOnTheHardwareOnly) {
  const ShowCase cases[] = {
      {FMT_MCGA_2, 0xFFFFFF, 0xF8F8F8, 0x000000},
      {FMT_MCGA_2, 0x000000, 0x202020, 0xFFFFFF},
      {FMT_VGA_640x480, 0xFFFFFF, 0xFFFFFF, 0x000000},
      {FMT_VGA_640x480, 0x102030, 0x203040, 0xFFFFFF},
      {FMT_MCGA_256, 0xFCFCFC, 0xE0E0E0, 0x000000},
      {FMT_MCGA_256, 0x080808, 0x000000, 0xFFFFFF},
  };
  for (const ShowCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "format " << c.format << std::hex << " first " << c.first);
    start("vga", c.format, PALETTE_VGA);
    PaletteEntry startup[PALETTE_SIZE] = {};
    paletteInstallDefault(startup);  // as every format starts
    const int count = pixelLayout.colourCount;
    std::vector<PaletteEntry> colours = someColours(PALETTE_SIZE);
    colours[0] = c.first;
    colours[size_t(count - 1)] = c.last;
    const std::vector<PaletteEntry> before = colours;
    paletteShow(colours.data());
    EXPECT_EQ(colours, before);
    for (int i = 0; i < count - 1; ++i) ASSERT_EQ(paletteState.hardwarePalette[i], colours[size_t(i)]) << i;
    EXPECT_EQ(paletteState.hardwarePalette[count - 1], c.lastShown);
    EXPECT_EQ(shownColour(0), shown(sixBit(c.first)));
    EXPECT_EQ(shownColour(count - 1), shown(sixBit(c.lastShown)));
  }
}

TEST_F(PaletteMachine, KindsWithoutLoadingOnlyRecord) {
  start("vga", FMT_VGA_640x480, PALETTE_NONE);
  const PaletteEntry before = dac(3);
  paletteSetEntry(3, 0xFFFFFF);
  EXPECT_EQ(dac(3), before);
  EXPECT_EQ(paletteState.hardwarePalette[3], 0xFFFFFFu);
}

}  // namespace
