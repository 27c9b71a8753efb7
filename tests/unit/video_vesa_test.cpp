// The VESA BIOS of the Super-VGA: controller and mode information, mode sets that fit or
// do not fit the memory, and the windows: one 64 KB window, 4 KB granularity, two 32 KB
// windows, and separate read and write windows, set by 4F05h or the window function.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "machine/machine.h"
#include "unit/video_test_support.h"

namespace {

using machine::Frame;
using machine::Machine;
using machine::Regs;
using machine::vga::SuperVgaConfig;
using machine::vga::WindowLayout;
using video_test::int10;
using video_test::scan;

// Information blocks are written to 0200:0000, linear 2000h.
constexpr uint16_t kBufferSeg = 0x0200;
constexpr uint32_t kBuffer = uint32_t(kBufferSeg) << 4;
constexpr uint32_t kA000 = 0xA0000;

uint16_t word(Machine& m, uint32_t at) { return m.memory().read16(at); }
// A far pointer is stored offset first, segment second: the words 0010h, C000h give C0010h.
uint32_t farLinear(Machine& m, uint32_t at) { return (uint32_t(word(m, at + 2)) << 4) + word(m, at); }

// BX carries only the window number, so BH is 0, which means "set". DX is the position in
// granularity units, not in bytes.
Regs setWindow(Machine& m, uint8_t window, uint16_t position) { return int10(m, 0x4F05, window, 0, position); }

// The tests call this before their first BIOS call, so information and mode sets both see the
// chosen card.
void useCard(Machine& m, const SuperVgaConfig& card) { m.video().configureSuperVga(card); }

TEST(VideoVesa, ControllerInformation) {
  Machine m;
  ASSERT_EQ(int10(m, 0x4F00, 0, 0, 0, kBufferSeg).ax, 0x004F);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(m.memory().pointer(kBuffer)), 4), "VESA");
  // The version has the major number in the high byte: 1.2.
  EXPECT_EQ(word(m, kBuffer + 4), 0x0102);
  EXPECT_EQ(word(m, kBuffer + 18), 16);  // 1 MB in 64 KB units
  std::string oem;
  // The OEM name is a zero-terminated string reached through the far pointer at offset 6.
  for (uint32_t at = farLinear(m, kBuffer + 6); m.memory().read8(at) != 0; ++at) oem += char(m.memory().read8(at));
  EXPECT_FALSE(oem.empty());
  std::vector<uint16_t> modes;
  // The list ends with FFFFh; the limit of 64 entries stops the loop if that end mark is not
  // there.
  for (uint32_t at = farLinear(m, kBuffer + 14); word(m, at) != 0xFFFF && modes.size() < 64; at += 2) {
    modes.push_back(word(m, at));
  }
  EXPECT_EQ(modes, (std::vector<uint16_t>{0x100, 0x101, 0x102, 0x103, 0x104, 0x105, 0x06A}));
  // The pointers lead into the card's ROM, which outlives the caller's buffer.
  EXPECT_EQ(word(m, kBuffer + 16), 0xC000);
}

// Expected contents of one mode information block. Bytes per line count a single plane, so the
// 4-plane modes have width / 8: 800 pixels give 100.
struct ModeInfoCase {
  uint16_t mode;
  uint16_t width, height, bytesPerLine;
  uint8_t planes, bits, model;
};

class VideoVesaModeInfo : public ::testing::TestWithParam<ModeInfoCase> {};

// No mode is set first: the block must describe the mode asked for in CX, not the current one.
TEST_P(VideoVesaModeInfo, DescribesTheModeAndTheDefaultWindow) {
  const ModeInfoCase& c = GetParam();
  Machine m;
  ASSERT_EQ(int10(m, 0x4F01, 0, c.mode, 0, kBufferSeg).ax, 0x004F);
  EXPECT_EQ(word(m, kBuffer) & 0x1B, 0x1B);  // supported, extended information, colour, graphics
  EXPECT_EQ(m.memory().read8(kBuffer + 2), 0x07);  // window A exists, reads, writes
  EXPECT_EQ(m.memory().read8(kBuffer + 3), 0x00);
  // Granularity and then window size, both in KB; equal values mean that positions step by whole
  // windows.
  EXPECT_EQ(word(m, kBuffer + 4), 64);
  EXPECT_EQ(word(m, kBuffer + 6), 64);
  EXPECT_EQ(word(m, kBuffer + 8), 0xA000);
  EXPECT_NE(word(m, kBuffer + 14), 0);  // window function segment
  EXPECT_EQ(word(m, kBuffer + 0x10), c.bytesPerLine);
  EXPECT_EQ(word(m, kBuffer + 0x12), c.width);
  EXPECT_EQ(word(m, kBuffer + 0x14), c.height);
  EXPECT_EQ(m.memory().read8(kBuffer + 0x18), c.planes);
  EXPECT_EQ(m.memory().read8(kBuffer + 0x19), c.bits);
  EXPECT_EQ(m.memory().read8(kBuffer + 0x1B), c.model);
}

INSTANTIATE_TEST_SUITE_P(Video, VideoVesaModeInfo,
                         ::testing::Values(ModeInfoCase{0x100, 640, 400, 640, 1, 8, 4},
                                           ModeInfoCase{0x101, 640, 480, 640, 1, 8, 4},
                                           ModeInfoCase{0x102, 800, 600, 100, 4, 4, 3},
                                           ModeInfoCase{0x103, 800, 600, 800, 1, 8, 4},
                                           ModeInfoCase{0x104, 1024, 768, 128, 4, 4, 3},
                                           ModeInfoCase{0x105, 1024, 768, 1024, 1, 8, 4},
                                           ModeInfoCase{0x06A, 800, 600, 100, 4, 4, 3}));

// 014Fh is the VESA failure answer: AL = 4Fh says the function exists, AH = 1 that the call
// failed.
TEST(VideoVesa, UnknownModesFail) {
  Machine m;
  EXPECT_EQ(int10(m, 0x4F01, 0, 0x107, 0, kBufferSeg).ax, 0x014F);
  EXPECT_EQ(int10(m, 0x4F02, 0x107).ax, 0x014F);
  EXPECT_EQ(int10(m, 0x4F02, 0x0B).ax, 0x014F);
}

struct MemoryCase {
  uint32_t memoryKb;
  uint16_t mode;
  bool fits;
};

class VideoVesaMemory : public ::testing::TestWithParam<MemoryCase> {};

// Need is rows times bytes per line times planes. Mode 101h takes 640 * 480 = 307200 bytes, too
// much for 256 KB (262144); mode 102h takes 100 * 600 * 4 = 240000 and fits. Mode 105h takes
// 786432 and needs the full 1 MB.
TEST_P(VideoVesaMemory, ModesThatNeedMoreMemoryFail) {
  const MemoryCase& c = GetParam();
  Machine m;
  useCard(m, SuperVgaConfig{c.memoryKb});
  EXPECT_EQ(int10(m, 0x4F02, c.mode).ax, c.fits ? 0x004F : 0x014F);
  // The machine starts in a text mode, so still being in text mode shows that the refused set
  // changed nothing.
  EXPECT_EQ(m.video().textMode(), !c.fits);  // a failed set leaves the mode alone
  int10(m, 0x4F01, 0, c.mode, 0, kBufferSeg);
  // Bit 0 of the mode attributes tells whether the mode can be set with the memory present.
  EXPECT_EQ(word(m, kBuffer) & 1, c.fits ? 1 : 0);
  int10(m, 0x4F00, 0, 0, 0, kBufferSeg);
  EXPECT_EQ(word(m, kBuffer + 18), c.memoryKb / 64);
}

INSTANTIATE_TEST_SUITE_P(Video, VideoVesaMemory,
                         ::testing::Values(MemoryCase{256, 0x100, true}, MemoryCase{256, 0x101, false},
                                           MemoryCase{256, 0x102, true}, MemoryCase{256, 0x104, false},
                                           MemoryCase{512, 0x101, true}, MemoryCase{512, 0x103, true},
                                           MemoryCase{512, 0x104, true}, MemoryCase{512, 0x105, false},
                                           MemoryCase{1024, 0x105, true}));

TEST(VideoVesa, SetModeAndQueryIt) {
  Machine m;
  ASSERT_EQ(int10(m, 0x4F02, 0x105).ax, 0x004F);
  Regs r = int10(m, 0x4F03);
  EXPECT_EQ(r.ax, 0x004F);
  EXPECT_EQ(r.bx, 0x105);
  const Frame f = scan(m);
  EXPECT_EQ(f.width, 1024);
  EXPECT_EQ(f.height, 768);
  ASSERT_EQ(int10(m, 0x4F02, 0x12).ax, 0x004F);  // a standard mode through the VESA call
  EXPECT_EQ(int10(m, 0x4F03).bx, 0x12);
  EXPECT_EQ(scan(m).height, 480);
}

TEST(VideoVesa, BankOneThroughTheWindowIsTheSecond64Kb) {
  Machine m;
  int10(m, 0x4F02, 0x101);
  ASSERT_EQ(setWindow(m, 0, 1).ax, 0x004F);
  // BH = 1 asks for the position instead of setting it; the answer comes in DX.
  EXPECT_EQ(int10(m, 0x4F05, 0x0100).dx, 1);
  uint8_t* window = m.memory().pointer(kA000);
  ASSERT_NE(window, nullptr);  // a bank is a plain pointer
  // Written straight through the pointer, the byte lands at 1 * 10000h + 10h of video memory.
  window[0x10] = 0x77;
  EXPECT_EQ(m.video().memory()[0x10010], 0x77);
  setWindow(m, 0, 0);
  // Back in bank 0 the same address shows another byte, which proves that the window moved.
  EXPECT_EQ(m.memory().read8(kA000 + 0x10), 0x00);
  // Byte 65552 is row 102, x 272, of 640-byte rows; colour 77h is entry 119 of the DAC.
  const Frame f = scan(m);
  // The colour is read back from the DAC so that the expectation does not depend on the default
  // table.
  const Regs dac = int10(m, 0x1015, 0x77);
  // Adding 31 before dividing by 63 rounds to the nearest value: 2Ah gives (42 * 255 + 31) / 63 =
  // 170, AAh.
  const uint32_t expected = uint32_t((dac.dh() * 255 + 31) / 63) << 16 | uint32_t((dac.ch() * 255 + 31) / 63) << 8 |
                            uint32_t((dac.cl() * 255 + 31) / 63);
  EXPECT_EQ(f.rgb[size_t(102 * 640 + 272)], expected);
}

TEST(VideoVesa, ModeSetClearsEveryBank) {
  Machine m;
  int10(m, 0x4F02, 0x105);
  // 1024 x 768 bytes are exactly 12 banks, so the last byte of bank 11 is the last pixel of the
  // screen.
  setWindow(m, 0, 11);
  m.memory().write8(kA000 + 0xFFFF, 0x55);
  // The window is left away from 0, so the final position check can only pass if the mode set
  // itself moves it back.
  setWindow(m, 0, 3);
  int10(m, 0x4F02, 0x105);
  EXPECT_EQ(m.video().memory()[11 * 0x10000 + 0xFFFF], 0);
  EXPECT_EQ(m.video().windowPosition(0), 0);
}

TEST(VideoVesa, FourKbGranularityCountsIn4KbSteps) {
  Machine m;
  useCard(m, SuperVgaConfig{1024, 4});
  int10(m, 0x4F01, 0, 0x101, 0, kBufferSeg);
  EXPECT_EQ(word(m, kBuffer + 4), 4);
  int10(m, 0x4F02, 0x101);
  // 48 steps of 4 KB are 192 KB, three times 64 KB; step 49 starts 1000h bytes later.
  setWindow(m, 0, 48);  // bank 3
  m.memory().write8(kA000, 0x31);
  setWindow(m, 0, 49);
  m.memory().write8(kA000, 0x32);
  EXPECT_EQ(m.video().memory()[3 * 0x10000], 0x31);
  EXPECT_EQ(m.video().memory()[3 * 0x10000 + 0x1000], 0x32);
  // The window now starts at 31000h, and 31000h + F000h = 40000h.
  EXPECT_EQ(m.memory().read8(kA000 + 0xF000), 0x00);  // the window's last 4 KB are bank 4's first
  m.memory().write8(kA000 + 0xF000, 0x40);
  EXPECT_EQ(m.video().memory()[4 * 0x10000], 0x40);
}

TEST(VideoVesa, TwoHalfWindowsAtA000AndA800) {
  Machine m;
  useCard(m, SuperVgaConfig{1024, 4, WindowLayout::twoHalves});
  int10(m, 0x4F01, 0, 0x103, 0, kBufferSeg);
  EXPECT_EQ(m.memory().read8(kBuffer + 2), 0x07);
  EXPECT_EQ(m.memory().read8(kBuffer + 3), 0x07);
  EXPECT_EQ(word(m, kBuffer + 6), 32);
  EXPECT_EQ(word(m, kBuffer + 8), 0xA000);
  EXPECT_EQ(word(m, kBuffer + 10), 0xA800);
  int10(m, 0x4F02, 0x103);
  // 32 * 4 KB = 20000h for the lower half, 40 * 4 KB = 28000h for the upper one. The two halves
  // then join into one unbroken bank, which the writes on both sides of A800 check.
  setWindow(m, 0, 32);  // bank 2 = 2 x 16
  setWindow(m, 1, 40);  // its second half: + 16 / 2
  m.memory().write8(kA000 + 0x7FFF, 0xA1);
  m.memory().write8(kA000 + 0x8000, 0xB1);
  EXPECT_EQ(m.video().memory()[0x20000 + 0x7FFF], 0xA1);
  EXPECT_EQ(m.video().memory()[0x20000 + 0x8000], 0xB1);
  // Only the upper half moves; it now shows the untouched start of video memory.
  setWindow(m, 1, 0);
  EXPECT_EQ(m.memory().read8(kA000 + 0x8000), 0x00);
}

TEST(VideoVesa, SeparateReadAndWriteWindows) {
  Machine m;
  useCard(m, SuperVgaConfig{1024, 64, WindowLayout::readWriteSplit, true});
  int10(m, 0x4F01, 0, 0x101, 0, kBufferSeg);
  // Bit 0 says the window exists, bit 1 that it can be read, bit 2 that it can be written.
  EXPECT_EQ(m.memory().read8(kBuffer + 2), 0x03);  // A reads
  EXPECT_EQ(m.memory().read8(kBuffer + 3), 0x05);  // B writes
  EXPECT_EQ(word(m, kBuffer + 10), 0xA000);
  int10(m, 0x4F02, 0x101);
  // Only the write window moves to bank 1; reads still come from bank 0.
  setWindow(m, 1, 1);
  // One plain pointer cannot serve two banks, so none is given while the windows differ, and
  // access has to go through read8 and write8.
  EXPECT_EQ(m.memory().pointer(kA000), nullptr);  // reads and writes land apart
  m.memory().write8(kA000 + 5, 0x66);
  EXPECT_EQ(m.memory().read8(kA000 + 5), 0x00);
  EXPECT_EQ(m.video().memory()[0x10005], 0x66);
  // With both windows on bank 1 reads and writes meet again, so the pointer returns and the byte
  // written earlier becomes readable.
  setWindow(m, 0, 1);
  EXPECT_NE(m.memory().pointer(kA000), nullptr);
  EXPECT_EQ(m.memory().read8(kA000 + 5), 0x66);
}

TEST(VideoVesa, WindowFunctionDoesWhat4F05Does) {
  Machine m;
  int10(m, 0x4F01, 0, 0x101, 0, kBufferSeg);
  // The block stores the offset at 0Ch and the segment at 0Eh, while FarAddr takes the segment
  // first.
  const machine::FarAddr function{word(m, kBuffer + 0x0E), word(m, kBuffer + 0x0C)};
  int10(m, 0x4F02, 0x101);
  Regs r;
  // The registers are those of 4F05h without AX: BH = 0 sets, BL = 0 is window A, DX is the
  // position.
  r.bx = 0x0000;
  r.dx = 5;
  m.callFar(function, r);
  EXPECT_EQ(m.video().windowPosition(0), 5);
  EXPECT_EQ(int10(m, 0x4F05, 0x0100).dx, 5);
}

// The default card has window A only. Asking for B must fail and leave its position at 0.
TEST(VideoVesa, MissingWindowFails) {
  Machine m;
  int10(m, 0x4F02, 0x101);
  EXPECT_EQ(setWindow(m, 1, 1).ax, 0x014F);
  EXPECT_EQ(m.video().windowPosition(1), 0);
}

// In a 4-plane mode a window position counts bytes within each plane, so bank 1 begins 65536 bytes
// into all four.
TEST(VideoVesa, PlanarModeBanksEveryPlane) {
  Machine m;
  ASSERT_EQ(int10(m, 0x4F02, 0x104).ax, 0x004F);
  setWindow(m, 0, 1);
  // The map mask lets writes reach plane 2 alone, and the read map below selects the same plane.
  // With both on one plane a plain pointer can stand for the window.
  video_test::seqWrite(m, 0x02, 0x04);
  video_test::gcWrite(m, 0x04, 0x02);
  uint8_t* window = m.memory().pointer(kA000);
  ASSERT_NE(window, nullptr);
  window[0] = 0x80;  // row 512 (65536 / 128), pixel 0, plane 2
  const Frame f = scan(m);
  ASSERT_EQ(f.width, 1024);
  ASSERT_EQ(f.height, 768);
  // A bit in plane 2 is worth 4 in the colour number, and bit 7 of a byte is its leftmost pixel,
  // so the neighbour stays black.
  EXPECT_EQ(f.rgb[size_t(512 * 1024)], 0xAA0000u);  // colour 4
  EXPECT_EQ(f.rgb[size_t(512 * 1024 + 1)], 0u);
}

// A plain VGA does not handle 4Fxxh: AX comes back as it went in, without the 4Fh in AL that marks
// a VESA BIOS.
TEST(VideoVesa, OnlyTheSuperVgaAnswers) {
  Machine m(video_test::videoConfig("vga"));
  EXPECT_EQ(int10(m, 0x4F02, 0x101).ax, 0x4F02);
  EXPECT_EQ(int10(m, 0x4F05, 0, 0, 1).ax, 0x4F05);
}

}  // namespace
