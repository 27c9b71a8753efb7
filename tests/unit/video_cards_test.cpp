// The card-specific Super-VGA cards as hardware: each kind of bank register reaches its
// bank through A000 (behind its lock where it has one), the Tseng kinds read one bank
// and write another, each card's BIOS knows its own modes (the Video 7's only through
// 6F05h), and the memory is as large as configured.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "machine/machine.h"
#include "unit/video_test_support.h"

namespace {

using machine::Machine;
using video_test::int10;

// Drives a complete emulated machine through ports and int 10h, as a DOS program would, then
// compares what went through the 64 KB window with the card's linear memory or with a scanned
// frame. One table of bank selectors serves both the window test and the mode-set test. The order
// of calls matters: a mode set puts the window back on bank 0, so the tests set the mode first and
// select a bank afterwards. Further tests cover locks, separate read and write banks, mode
// numbers, packed pixels and memory size.
constexpr uint32_t kA000 = 0xA0000;
constexpr uint32_t kBank = 0x10000;

// The default 1024 KB leaves room for the eight banks the tests select, which need 512 KB.
machine::MachineConfig card(const char* letter, unsigned kb = 1024) {
  machine::MachineConfig c = video_test::videoConfig(letter);
  c.videoMemoryKb = kb;
  return c;
}

void indexed(Machine& m, uint16_t port, uint8_t index, uint8_t value) {
  m.portOut(port, index);
  m.portOut(uint16_t(port + 1), value);
}

// Leaves the index selected and really reads the port, which matters where a read has a side
// effect, as with the Trident's register 0Bh.
uint8_t indexedIn(Machine& m, uint16_t port, uint8_t index) {
  m.portOut(port, index);
  return m.portIn(uint16_t(port + 1));
}

struct BankCase {
  const char* card;
  uint8_t mode;  // a 256-colour mode of the card
  // Must point both reading and writing at the bank, because the window test does both. It is
  // called with banks 0 to 7.
  std::function<void(Machine&, int)> select;
};

// Each kind as its documentation tells a program to select bank b.
const BankCase kBankCases[] = {
    {"l", 0x5F,
     [](Machine& m, int b) {
       indexed(m, 0x3CE, 0x0F, 0x05);
       // The register counts in sixteenths of a 64 KB bank, so bank 3 is 30h. The write has to sit
       // between the unlock (05h) and the relock (00h) of register 0Fh.
       indexed(m, 0x3CE, 0x09, uint8_t(b * 16));
       indexed(m, 0x3CE, 0x0F, 0x00);
     }},
    {"e", 0x62,
     [](Machine& m, int b) {
       // The port of the extended registers is not fixed here: it is read from a word in the
       // card's BIOS image.
       const uint16_t port = m.memory().read16(0xC0010);
       // The bank goes into bits 1-4 and the mask E1h keeps the other bits as they were. Bank 5
       // adds 0Ah.
       indexed(m, port, 0xB2, uint8_t((indexedIn(m, port, 0xB2) & 0xE1) | b << 1));
     }},
    {"g", 0x2E, [](Machine& m, int b) { m.portOut(0x3CD, uint8_t(0x40 + b * 8 + b)); }},
    {"o", 0x2E, [](Machine& m, int b) { m.portOut(0x3CD, uint8_t(b * 16 + b)); }},
    {"s", 0x67,
     [](Machine& m, int b) {
       indexed(m, 0x3C4, 0x06, 0xEA);
       // The bank number is split over three registers: bit 0 here, bit 1 in bit 5 of the
       // miscellaneous output register, and bit 2 in F6h. Bank 6 therefore writes 00h, sets bit 5
       // and writes 05h.
       indexed(m, 0x3C4, 0xF9, uint8_t(b & 1));
       // The register is read at 3CCh but written at 3C2h; the mask DFh clears only the bank bit,
       // so the clock and sync bits of the mode survive.
       m.portOut(0x3C2, uint8_t((m.portIn(0x3CC) & 0xDF) | (b & 2 ? 0x20 : 0)));
       indexed(m, 0x3C4, 0xF6, b & 4 ? 0x05 : 0x00);
       indexed(m, 0x3C4, 0x06, 0xAE);
     }},
    {"q", 0x5D,
     [](Machine& m, int b) {
       // Read for its side effect, with the value dropped: it switches to the register set in
       // which 0Eh selects a bank.
       indexedIn(m, 0x3C4, 0x0B);
       indexed(m, 0x3CE, 0x06, uint8_t((indexedIn(m, 0x3CE, 0x06) & 0xF3) | 0x04));
       // Bit 1 is inverted on the way in, so bank 5 is written as 07h and bank 0 as 02h.
       indexed(m, 0x3C4, 0x0E, uint8_t(b ^ 2));
     }},
};

// Cards with the 6F05h call take the mode number in BX; the others take it in AL with AH zero, the
// ordinary function 00h.
void setCardMode(Machine& m, uint8_t mode) {
  if (m.video().superVgaCard()->chip().modeCall6F) {
    int10(m, 0x6F05, mode);
  } else {
    int10(m, mode);
  }
}

class VideoCardBanks : public ::testing::TestWithParam<BankCase> {};

TEST_P(VideoCardBanks, EveryBankThroughTheWindow) {
  Machine m(card(GetParam().card));
  setCardMode(m, GetParam().mode);
  // The same offset is written in all eight banks before any is checked, so two banks that shared
  // memory would show as an overwritten value. Bank 3 must leave 43h at 31234h.
  for (int b = 0; b < 8; ++b) {
    GetParam().select(m, b);
    m.memory().write8(kA000 + 0x1234, uint8_t(0x40 + b));
  }
  for (int b = 0; b < 8; ++b) EXPECT_EQ(m.video().memory()[size_t(b) * kBank + 0x1234], 0x40 + b) << b;
  GetParam().select(m, 5);
  EXPECT_EQ(m.memory().read8(kA000 + 0x1234), 0x45);
}

// The card letter becomes the test's name, and GoogleTest needs these unique, so a card may appear
// only once in the table.
INSTANTIATE_TEST_SUITE_P(Video, VideoCardBanks, ::testing::ValuesIn(kBankCases),
                         [](const auto& p) { return std::string(p.param.card); });

TEST(VideoCards, ModeSetMapsBankZero) {
  for (const BankCase& c : kBankCases) {
    SCOPED_TRACE(c.card);
    Machine m(card(c.card));
    setCardMode(m, c.mode);
    // Leaves a bank other than 0 selected, so that without a reset by the second mode set the
    // write would land at 30007h instead of 7.
    c.select(m, 3);
    setCardMode(m, c.mode);
    m.memory().write8(kA000 + 7, 0x99);
    EXPECT_EQ(m.video().memory()[7], 0x99);
  }
}

TEST(VideoCards, LockedRegistersIgnoreWrites) {
  Machine paradise(card("l"));
  int10(paradise, 0x5F);
  // 30h would be bank 3 on an unlocked card; the byte written next must still arrive in bank 0.
  indexed(paradise, 0x3CE, 0x09, 0x30);  // no unlock first
  paradise.memory().write8(kA000, 0x11);
  EXPECT_EQ(paradise.video().memory()[0], 0x11);

  Machine video7(card("s"));
  int10(video7, 0x6F05, 0x67);
  // Would select bank 1 had EAh been written to register 06h before.
  indexed(video7, 0x3C4, 0xF9, 0x01);
  video7.memory().write8(kA000, 0x22);
  EXPECT_EQ(video7.video().memory()[0], 0x22);
}

TEST(VideoCards, TridentBanksNeedItsExtendedRegistersAndTheSmallMap) {
  Machine m(card("q"));
  int10(m, 0x5D);
  indexed(m, 0x3C4, 0x0E, 0x03 ^ 2);  // the old register set: no bank
  m.memory().write8(kA000, 0x33);
  EXPECT_EQ(m.video().memory()[0], 0x33);
  EXPECT_EQ(indexedIn(m, 0x3C4, 0x0B), 0x04);  // reading the version switches sets
  indexed(m, 0x3C4, 0x0E, 0x03 ^ 2);
  m.memory().write8(kA000 + 1, 0x44);
  EXPECT_EQ(m.video().memory()[1], 0x44);  // the 128 KB map still shows the start
  // Narrows the map to 64 KB at A000. The bank written before takes effect now without being
  // written again.
  indexed(m, 0x3CE, 0x06, uint8_t((indexedIn(m, 0x3CE, 0x06) & 0xF3) | 0x04));
  m.memory().write8(kA000 + 2, 0x55);
  EXPECT_EQ(m.video().memory()[3 * kBank + 2], 0x55);
}

TEST(VideoCards, TsengKindsReadOneBankAndWriteAnother) {
  for (const char* letter : {"g", "o"}) {
    SCOPED_TRACE(letter);
    Machine m(card(letter));
    int10(m, 0x2E);
    const bool et3000 = std::string(letter) == "g";
    // The two kinds differ in the place of the read bank: bits 3-5 with 40h added, or bits 4-7.
    // Reading 1 and writing 2 is 4Ah on the first and 12h on the second.
    auto banks = [&](int read, int write) {
      m.portOut(0x3CD, uint8_t(et3000 ? 0x40 + read * 8 + write : read * 16 + write));
    };
    banks(1, 1);
    m.memory().write8(kA000 + 9, 0x66);
    banks(1, 2);
    // The write bank is already 2, so finding 66h shows that reads follow the read field.
    EXPECT_EQ(m.memory().read8(kA000 + 9), 0x66);
    m.memory().write8(kA000 + 9, 0x77);
    EXPECT_EQ(m.video().memory()[2 * kBank + 9], 0x77);
    EXPECT_EQ(m.video().memory()[1 * kBank + 9], 0x66);
  }
}

struct CardMode {
  const char* card;
  uint8_t mode;
  bool known;
  int width;
  int height;
};

class VideoCardModes : public ::testing::TestWithParam<CardMode> {};

// Function 00h, checked by function 0Fh as a driver checks it; the scan-out has the size.
TEST_P(VideoCardModes, BiosKnowsItsOwnModes) {
  const CardMode& c = GetParam();
  Machine m(card(c.card));
  int10(m, c.mode);
  // For a mode the card does not know, the number reported must differ from the one asked for.
  EXPECT_EQ(int10(m, 0x0F00).al() == c.mode, c.known);
  // An unknown mode has no size to compare; its table entries hold zeros.
  if (!c.known) return;
  const machine::Frame f = video_test::scan(m);
  EXPECT_EQ(f.width, c.width);
  EXPECT_EQ(f.height, c.height);
}

INSTANTIATE_TEST_SUITE_P(
    Video, VideoCardModes,
    ::testing::Values(CardMode{"b", 0x29, true, 800, 600}, CardMode{"d", 0x53, true, 800, 560},
                      CardMode{"e", 0x65, true, 1024, 768}, CardMode{"f", 0x58, false, 0, 0},
                      CardMode{"g", 0x2D, true, 640, 350}, CardMode{"g", 0x38, false, 0, 0},
                      CardMode{"i", 0x38, true, 1024, 768}, CardMode{"l", 0x5C, true, 800, 600},
                      CardMode{"m", 0x2E, true, 640, 480}, CardMode{"p", 0x1B, true, 640, 350},
                      CardMode{"q", 0x5F, true, 1024, 768}, CardMode{"s", 0x69, false, 0, 0},
                      CardMode{"s", 0x12, true, 640, 480}, CardMode{"c", 0x13, true, 320, 200}),
    [](const auto& p) {
      char name[16];
      // The mode is part of the name because some cards appear more than once: "g" gives g_2D and
      // g_38.
      std::snprintf(name, sizeof name, "%s_%02X", p.param.card, p.param.mode);
      return std::string(name);
    });

TEST(VideoCards, Video7SetsItsModesThroughItsOwnCall) {
  Machine m(card("s"));
  int10(m, 0x6F05, 0x69);
  EXPECT_EQ(int10(m, 0x0F00).al(), 0x69);
  EXPECT_EQ(video_test::scan(m).width, 800);
  Machine other(card("l"));
  // 5Ch is a mode this card accepts through function 00h, so the refusal is down to the call and
  // not the number.
  int10(other, 0x6F05, 0x5C);
  EXPECT_EQ(int10(other, 0x0F00).al(), 0x03);  // no such call there
}

TEST(VideoCards, AtiPacksTwoPixelsAByte) {
  Machine m(card("e"));
  int10(m, 0x65);
  for (uint8_t i = 0; i < 16; ++i) int10(m, 0x1000, uint16_t(i << 8 | i));  // colour i: DAC entry i
  video_test::setDac(m, 0x0A, 0x3F, 0x00, 0x00);
  video_test::setDac(m, 0x03, 0x00, 0x3F, 0x00);
  // The mode is 1024 pixels wide at two pixels a byte, so a row takes 512 bytes. The high nibble
  // Ah is the left pixel, shown red, and the low nibble 3 the right one, shown green.
  m.memory().write8(kA000 + 512, 0xA3);  // row 1, pixels 0 and 1
  const machine::Frame f = video_test::scan(m);
  EXPECT_EQ(f.rgb[size_t(f.width)], 0xFF0000u);
  EXPECT_EQ(f.rgb[size_t(f.width) + 1], 0x00FF00u);
}

TEST(VideoCards, MemoryIsAsConfiguredAndWrapsBeyond) {
  for (unsigned kb : {256u, 512u, 1024u}) {
    SCOPED_TRACE(kb);
    Machine m(card("o", kb));
    EXPECT_EQ(m.video().memoryBytes(), kb * 1024);
    int10(m, 0x2E);
    // Both halves of the register are set, so reading and writing use bank 7. With 256 KB there
    // are four banks and 7 wraps to 3; with 512 KB bank 7 is the last real one.
    m.portOut(0x3CD, 0x77);
    m.memory().write8(kA000, 0x12);
    m.portOut(0x3CD, 0x33);
    EXPECT_EQ(m.memory().read8(kA000) == 0x12, kb == 256);  // banks 3 and 7 are one
  }
}

}  // namespace
