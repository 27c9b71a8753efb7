// The CGA's graphics modes on every card that has them, the Hercules in graphics as a
// driver programs it, the Tandy's 16-colour modes and palette, and the Amstrad's four
// planes: tiny literal grids written into video memory, read back from the scan-out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "machine/machine.h"
#include "unit/video_test_support.h"

namespace {

using machine::Machine;
using video_test::corner;
using video_test::int10;
using video_test::scan;
using video_test::videoConfig;

constexpr uint32_t kB800 = 0xB8000;
constexpr uint32_t kB000 = 0xB0000;
constexpr uint32_t kA000 = 0xA0000;

// The 16 standard colours, keyed by their hexadecimal digit.
const std::vector<std::pair<uint32_t, char>> kStandard = {
    {0x000000, '0'}, {0x0000AA, '1'}, {0x00AA00, '2'}, {0x00AAAA, '3'}, {0xAA0000, '4'}, {0xAA00AA, '5'},
    {0xAA5500, '6'}, {0xAAAAAA, '7'}, {0x555555, '8'}, {0x5555FF, '9'}, {0x55FF55, 'A'}, {0x55FFFF, 'B'},
    {0xFF5555, 'C'}, {0xFF55FF, 'D'}, {0xFFFF55, 'E'}, {0xFFFFFF, 'F'}};

// Rows 0-3 of a 2-bit screen: each byte holds four pixels, leftmost in the high bits.
void writeFourColourRows(Machine& m) {
  m.memory().write8(kB800, 0x1B);           // row 0: 0 1 2 3
  m.memory().write8(kB800 + 0x2000, 0xE4);  // row 1: 3 2 1 0
  m.memory().write8(kB800 + 80, 0x55);      // row 2: 1 1 1 1
  m.memory().write8(kB800 + 0x2000 + 80, 0xAA);
}

class VideoCgaModes : public ::testing::TestWithParam<const char*> {};

TEST_P(VideoCgaModes, FourColoursInterleavedWithBackgroundAndPalette) {
  Machine m(videoConfig(GetParam()));
  int10(m, 0x0004);
  EXPECT_EQ(int10(m, 0x0F00).al(), 0x04);
  writeFourColourRows(m);
  machine::Frame f = scan(m);
  ASSERT_EQ(f.width, 320);
  ASSERT_EQ(f.height, 200);
  EXPECT_EQ(corner(f, 0, 0, 4, 4, kStandard), (std::vector<std::string>{"0BDF", "FDB0", "BBBB", "DDDD"}));
  // A blue background with the bright palette 0, then the same without intensity.
  int10(m, 0x0B00, 0x0011);
  int10(m, 0x0B00, 0x0100);
  f = scan(m);
  EXPECT_EQ(corner(f, 0, 0, 4, 2, kStandard), (std::vector<std::string>{"1ACE", "ECA1"}));
  int10(m, 0x0B00, 0x0001);
  f = scan(m);
  EXPECT_EQ(corner(f, 0, 0, 4, 1, kStandard), (std::vector<std::string>{"1246"}));
  EXPECT_EQ(video_test::bda8(m, 0x66), 0x01);
}

TEST_P(VideoCgaModes, TwoColoursInterleaved) {
  Machine m(videoConfig(GetParam()));
  int10(m, 0x0006);
  EXPECT_EQ(int10(m, 0x0F00).al(), 0x06);
  m.memory().write8(kB800, 0xA5);
  m.memory().write8(kB800 + 0x2000, 0x0F);
  const machine::Frame f = scan(m);
  ASSERT_EQ(f.width, 640);
  ASSERT_EQ(f.height, 200);
  EXPECT_EQ(corner(f, 0, 0, 8, 3, kStandard), (std::vector<std::string>{"F0F00F0F", "0000FFFF", "00000000"}));
}

INSTANTIATE_TEST_SUITE_P(Video, VideoCgaModes,
                         ::testing::Values("cga", "tandy", "amstrad", "ega", "vga", "mcga", "vga-vesa", "o"));

TEST(VideoCga, HighResolutionForegroundIsTheColourSelect) {
  Machine m(videoConfig("cga"));
  int10(m, 0x0006);
  m.memory().write8(kB800, 0xF0);
  int10(m, 0x0B00, 0x000C);
  EXPECT_EQ(corner(scan(m), 0, 0, 8, 1, kStandard), (std::vector<std::string>{"CCCC0000"}));
}

TEST(VideoCga, MemoryIsSixteenKilobytesSeenTwice) {
  Machine m(videoConfig("cga"));
  int10(m, 0x0004);
  m.memory().write8(kB800 + 0x4000 + 1, 0xC0);
  EXPECT_EQ(m.memory().read8(kB800 + 1), 0xC0);
  EXPECT_EQ(corner(scan(m), 4, 0, 1, 1, kStandard), (std::vector<std::string>{"F"}));
}

// The driver's sequence: graphics allowed, display off, the CRT controller, display on.
void herculesGraphics(Machine& m, uint8_t config, uint8_t mode) {
  const uint8_t crtc[12] = {0x35, 0x2D, 0x2E, 0x07, 0x5B, 0x02, 0x57, 0x57, 0x02, 0x03, 0x00, 0x00};
  m.portOut(0x3BF, config);
  m.portOut(0x3B8, 0x02);
  for (uint8_t i = 0; i < 12; ++i) {
    m.portOut(0x3B4, i);
    m.portOut(0x3B5, crtc[i]);
  }
  m.portOut(0x3B8, mode);
}

TEST(VideoHercules, GraphicsAre720By348InFourBanks) {
  Machine m(videoConfig("hercules"));
  herculesGraphics(m, 0x01, 0x0A);
  EXPECT_FALSE(m.video().textMode());
  m.memory().fill(kB000, 0, 0x8000);  // the text mode's blanks
  m.memory().write8(kB000, 0x80);           // row 0
  m.memory().write8(kB000 + 0x2000, 0x40);  // row 1
  m.memory().write8(kB000 + 0x6000, 0x20);  // row 3
  m.memory().write8(kB000 + 90, 0x10);      // row 4
  const machine::Frame f = scan(m);
  ASSERT_EQ(f.width, 720);
  ASSERT_EQ(f.height, 348);
  const std::vector<std::pair<uint32_t, char>> mono = {{0x000000, '.'}, {0xAAAAAA, '#'}};
  EXPECT_EQ(corner(f, 0, 0, 4, 5, mono), (std::vector<std::string>{"#...", ".#..", "....", "..#.", "...#"}));
}

TEST(VideoHercules, PageOneDisplayOffAndTheConfigurationSwitch) {
  Machine m(videoConfig("hercules"));
  herculesGraphics(m, 0x01, 0x8A);
  m.memory().fill(kB000, 0xFF, 0x8000);  // page 0; page 1, not mapped at B800 here, is clear
  const std::vector<std::pair<uint32_t, char>> mono = {{0x000000, '.'}, {0xAAAAAA, '#'}};
  EXPECT_EQ(corner(scan(m), 0, 0, 2, 1, mono), (std::vector<std::string>{".."}));
  herculesGraphics(m, 0x01, 0x02);  // display off
  const machine::Frame f = scan(m);
  EXPECT_EQ(f.width, 720);
  EXPECT_EQ(corner(f, 0, 0, 2, 1, mono), (std::vector<std::string>{".."}));
  // Without the switch the mode register stays in text.
  Machine text(videoConfig("hercules"));
  herculesGraphics(text, 0x00, 0x0A);
  EXPECT_TRUE(text.video().textMode());
}

TEST(VideoTandy, SixteenColoursInFourBanksThroughThePaletteRegisters) {
  Machine m(videoConfig("tandy"));
  int10(m, 0x0009);
  EXPECT_EQ(int10(m, 0x0F00).al(), 0x09);
  m.memory().write8(kB800, 0x01);           // row 0: 0 1
  m.memory().write8(kB800 + 0x2000, 0x23);  // row 1
  m.memory().write8(kB800 + 0x6000, 0x45);  // row 3
  m.memory().write8(kB800 + 160, 0xEF);     // row 4
  machine::Frame f = scan(m);
  ASSERT_EQ(f.width, 320);
  ASSERT_EQ(f.height, 200);
  EXPECT_EQ(corner(f, 0, 0, 2, 5, kStandard), (std::vector<std::string>{"01", "23", "00", "45", "EF"}));
  // Palette register 1 through the gate array, register 15 through the BIOS (an EGA
  // value keeps its low 4 bits).
  m.portOut(0x3DA, 0x11);
  m.portOut(0x3DE, 0x0C);
  int10(m, 0x1000, 0x3E0F);
  f = scan(m);
  EXPECT_EQ(corner(f, 0, 0, 2, 1, kStandard), (std::vector<std::string>{"0C"}));
  EXPECT_EQ(corner(f, 0, 4, 2, 1, kStandard), (std::vector<std::string>{"EE"}));
}

TEST(VideoTandy, SixHundredFortyDotsInLinearRowsAtA000) {
  Machine m(videoConfig("tandy"));
  int10(m, 0x000E);
  m.memory().write8(kA000 + 320, 0x9A);  // row 1
  m.memory().write8(kA000 + 63999, 0x07);
  const machine::Frame f = scan(m);
  ASSERT_EQ(f.width, 640);
  ASSERT_EQ(f.height, 200);
  EXPECT_EQ(corner(f, 0, 0, 2, 2, kStandard), (std::vector<std::string>{"00", "9A"}));
  EXPECT_EQ(corner(f, 638, 199, 2, 1, kStandard), (std::vector<std::string>{"07"}));
}

TEST(VideoTandy, GraphicsMemoryIsTheTopOfConventionalMemory) {
  Machine m(videoConfig("tandy"));
  int10(m, 0x0009);
  m.memory().write8(kB800 + 0x1234, 0x5A);
  EXPECT_EQ(m.memory().read8(0x98000 + 0x1234), 0x5A);
  m.memory().write8(0x9FFFF, 0xA5);
  EXPECT_EQ(m.memory().read8(kB800 + 0x7FFF), 0xA5);
  EXPECT_EQ(m.memory().read8(0x97FFF), 0x00);  // below it, plain memory
  // The mode set clears it, whatever DOS had there.
  int10(m, 0x0009);
  EXPECT_EQ(m.memory().read8(0x98000 + 0x1234), 0x00);
}

TEST(VideoAmstrad, FourPlanesThroughThePlanePortsShownThroughTheColourSelect) {
  Machine m(videoConfig("amstrad"));
  int10(m, 0x0006);
  m.portOut(0x3D9, 0x0F);
  const uint8_t planes[4] = {0xF0, 0xCC, 0xAA, 0x80};
  for (int p = 0; p < 4; ++p) {
    m.portOut(0x3DD, uint8_t(1 << p));
    m.memory().write8(kB800 + 0x2000, planes[p]);  // row 1
  }
  m.portOut(0x3DD, 0x0F);
  m.memory().write8(kB800, 0xC0);  // row 0, every plane
  for (uint8_t p = 0; p < 4; ++p) {
    m.portOut(0x3DE, p);
    EXPECT_EQ(m.memory().read8(kB800 + 0x2000), planes[p]) << int(p);
  }
  machine::Frame f = scan(m);
  ASSERT_EQ(f.width, 640);
  ASSERT_EQ(f.height, 200);
  EXPECT_EQ(corner(f, 0, 0, 8, 2, kStandard), (std::vector<std::string>{"FF000000", "F3516240"}));
  m.portOut(0x3D9, 0x03);  // only planes 0 and 1 shown
  f = scan(m);
  EXPECT_EQ(corner(f, 0, 1, 8, 1, kStandard), (std::vector<std::string>{"33112200"}));
}

}  // namespace
