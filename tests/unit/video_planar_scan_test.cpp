// Scan-out of the planar modes: a tiny literal grid through every 16-colour mode of the
// EGA and the VGA, start address and offset, plane enable, the 2-colour 640 x 480 mode of
// the VGA and the MCGA, and the EGA monitor's 64 colours and 200-line colours.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "machine/machine.h"
#include "unit/video_test_support.h"

namespace {

using machine::Frame;
using machine::Machine;
using video_test::corner;
using video_test::gcWrite;
using video_test::int10;
using video_test::scan;
using video_test::setDac;

constexpr uint32_t kA000 = 0xA0000;

// The 16 standard colours, keyed by their hexadecimal digit.
const std::vector<std::pair<uint32_t, char>> kStandard = {
    {0x000000, '0'}, {0x0000AA, '1'}, {0x00AA00, '2'}, {0x00AAAA, '3'}, {0xAA0000, '4'}, {0xAA00AA, '5'},
    {0xAA5500, '6'}, {0xAAAAAA, '7'}, {0x555555, '8'}, {0x5555FF, '9'}, {0x55FF55, 'A'}, {0x55FFFF, 'B'},
    {0xFF5555, 'C'}, {0xFF55FF, 'D'}, {0xFFFF55, 'E'}, {0xFFFFFF, 'F'}};

const std::vector<std::string> kGrid = {"01234567", "89ABCDEF", "F0F0E6E6"};

// One pixel through write mode 2 and the bit mask, as a driver plots.
void plot(Machine& m, uint32_t rowBytes, int x, int y, uint8_t colour) {
  gcWrite(m, 0x05, 0x02);
  gcWrite(m, 0x08, uint8_t(0x80 >> (x % 8)));
  const uint32_t at = kA000 + uint32_t(y) * rowBytes + uint32_t(x / 8);
  m.memory().read8(at);
  m.memory().write8(at, colour);
  gcWrite(m, 0x05, 0x00);
  gcWrite(m, 0x08, 0xFF);
}

void drawGrid(Machine& m, uint32_t rowBytes, int x0, int y0) {
  for (size_t y = 0; y < kGrid.size(); ++y) {
    for (size_t x = 0; x < kGrid[y].size(); ++x) {
      const auto colour = uint8_t(std::stoi(std::string(1, kGrid[y][x]), nullptr, 16));
      plot(m, rowBytes, x0 + int(x), y0 + int(y), colour);
    }
  }
}

struct PlanarMode {
  const char* kind;
  uint8_t mode;
  int width;
  int height;
};

class VideoPlanarScan : public ::testing::TestWithParam<PlanarMode> {};

TEST_P(VideoPlanarScan, TinyGridInTheStandardColours) {
  const PlanarMode& c = GetParam();
  Machine m(video_test::videoConfig(c.kind));
  int10(m, c.mode);
  const auto rowBytes = uint32_t(c.width / 8);
  drawGrid(m, rowBytes, 3, 1);  // across a byte boundary
  drawGrid(m, rowBytes, c.width - 8, c.height - 3);
  const Frame f = scan(m);
  ASSERT_EQ(f.width, c.width);
  ASSERT_EQ(f.height, c.height);
  EXPECT_EQ(f.aspectWidth * 3, f.aspectHeight * 4);
  const std::vector<std::string> framed = {"0000000000", "0000123456", "00089ABCDE", "000F0F0E6E"};
  EXPECT_EQ(corner(f, 0, 0, 10, 4, kStandard), framed);
  EXPECT_EQ(corner(f, c.width - 8, c.height - 3, 8, 3, kStandard), kGrid);
}

INSTANTIATE_TEST_SUITE_P(Video, VideoPlanarScan,
                         ::testing::Values(PlanarMode{"vga", 0x0D, 320, 200}, PlanarMode{"vga", 0x0E, 640, 200},
                                           PlanarMode{"vga", 0x10, 640, 350}, PlanarMode{"vga", 0x12, 640, 480},
                                           PlanarMode{"ega", 0x0D, 320, 200}, PlanarMode{"ega", 0x0E, 640, 200},
                                           PlanarMode{"ega", 0x10, 640, 350}));

TEST(VideoPlanarScan, StartAddressOffsetAndPlaneEnable) {
  Machine m;
  int10(m, 0x12);
  plot(m, 80, 0, 1, 0x0F);
  EXPECT_EQ(scan(m).rgb[size_t(640)], 0xFFFFFFu);
  m.portOut16(0x3D4, 0x500D);  // start at byte 80: row 1 comes first
  EXPECT_EQ(scan(m).rgb[0], 0xFFFFFFu);
  m.portOut16(0x3D4, 0x000D);
  m.portOut16(0x3D4, 0x2013);  // 64-byte rows: byte 80 is row 1 at x 128
  EXPECT_EQ(scan(m).rgb[size_t(640 + 128)], 0xFFFFFFu);
  m.portOut16(0x3D4, 0x2813);
  m.portIn(0x3DA);
  m.portOut(0x3C0, 0x32);  // colour plane enable: plane 0 only
  m.portOut(0x3C0, 0x01);
  EXPECT_EQ(scan(m).rgb[size_t(640)], 0x0000AAu);
}

// Palette register 1 holds 01h; colour select bits 2-3 become DAC index bits 6-7, and
// with the mode control's bit 7 bits 0-1 replace bits 4-5.
TEST(VideoPlanarScan, ColourSelectChoosesTheDacBlock) {
  Machine m;
  int10(m, 0x12);
  plot(m, 80, 0, 0, 0x01);
  setDac(m, 0x41, 0x3F, 0, 0);
  setDac(m, 0x61, 0, 0x3F, 0);
  auto attribute = [&m](uint8_t index, uint8_t value) {
    m.portIn(0x3DA);
    m.portOut(0x3C0, uint8_t(0x20 | index));
    m.portOut(0x3C0, value);
  };
  attribute(0x14, 0x04);
  EXPECT_EQ(scan(m).rgb[0], 0xFF0000u);
  attribute(0x10, 0x81);
  attribute(0x14, 0x06);
  EXPECT_EQ(scan(m).rgb[0], 0x00FF00u);
}

struct TwoColourCase {
  const char* kind;
  uint8_t dacEntry;  // the entry pixel value 1 shows
};

class VideoTwoColours : public ::testing::TestWithParam<TwoColourCase> {};

TEST_P(VideoTwoColours, Mode11ShowsBitsOfPlaneZero) {
  Machine m(video_test::videoConfig(GetParam().kind));
  int10(m, 0x11);
  m.memory().write8(kA000 + 80 * 479 + 79, 0x81);
  Frame f = scan(m);
  ASSERT_EQ(f.width, 640);
  ASSERT_EQ(f.height, 480);
  EXPECT_EQ(f.rgb[size_t(479 * 640 + 632)], 0xFFFFFFu);
  EXPECT_EQ(f.rgb[size_t(479 * 640 + 633)], 0u);
  setDac(m, GetParam().dacEntry, 0x3F, 0, 0);
  EXPECT_EQ(scan(m).rgb[size_t(479 * 640 + 639)], 0xFF0000u);
}

INSTANTIATE_TEST_SUITE_P(Video, VideoTwoColours,
                         ::testing::Values(TwoColourCase{"vga", 63}, TwoColourCase{"mcga", 15}));

struct EgaColourCase {
  uint8_t mode;
  uint8_t value;  // palette register 1
  uint32_t rgb;
};

class VideoEgaMonitor : public ::testing::TestWithParam<EgaColourCase> {};

// 350 lines: all six colour bits; 200 lines: bits 0-2 and intensity on bit 4.
TEST_P(VideoEgaMonitor, PaletteRegisterDrivesTheMonitor) {
  Machine m(video_test::videoConfig("ega"));
  int10(m, GetParam().mode);
  plot(m, 80, 0, 0, 0x01);
  int10(m, 0x1000, uint16_t(GetParam().value << 8 | 0x01));
  EXPECT_EQ(scan(m).rgb[0], GetParam().rgb);
}

INSTANTIATE_TEST_SUITE_P(Video, VideoEgaMonitor,
                         ::testing::Values(EgaColourCase{0x10, 0x3F, 0xFFFFFF}, EgaColourCase{0x10, 0x08, 0x000055},
                                           EgaColourCase{0x10, 0x14, 0xAA5500}, EgaColourCase{0x10, 0x06, 0xAAAA00},
                                           EgaColourCase{0x0E, 0x3F, 0xFFFFFF}, EgaColourCase{0x0E, 0x08, 0x000000},
                                           EgaColourCase{0x0E, 0x06, 0xAA5500}, EgaColourCase{0x0E, 0x16, 0xFFFF55}));

TEST(VideoEgaMonitor, AllPaletteRegistersAtOnceAndNoDac) {
  Machine m(video_test::videoConfig("ega"));
  int10(m, 0x10);
  plot(m, 80, 0, 0, 0x02);
  const uint8_t table[17] = {0, 0, 0x07, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  m.memory().writeBlock(0x1000, table, sizeof table);
  int10(m, 0x1002, 0, 0, 0x0000, 0x0100);
  EXPECT_EQ(scan(m).rgb[0], 0xAAAAAAu);
  setDac(m, 0x07, 0x3F, 0, 0);  // the EGA has no DAC to write
  EXPECT_EQ(scan(m).rgb[0], 0xAAAAAAu);
  EXPECT_EQ(m.portIn(0x3C8), 0xFF);
}

}  // namespace
