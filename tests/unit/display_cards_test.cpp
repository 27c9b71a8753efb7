// The card-specific Super-VGA drivers on the machine's own cards: every kind's bank
// registers reach every bank of a 640 x 480 screen, straddling rows on cards with
// separate read and write banks leave every bank as it was, the mode rules of the card
// table (1024 x 768 in 256 colours, the ATI's 2-colour 1024 x 768, missing modes), and
// the memory check with its 256 KB failure and the Trident's extra step.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "display/adapter_drivers.h"
#include "display/adapter_state.h"
#include "display/bank_select.h"
#include "display/mode_set.h"
#include "display/screen_geometry.h"
#include "display/screen_setup.h"
#include "display/screen_state.h"
#include "display/svga_cards.h"
#include "machine/video/video.h"
#include "platform/video_bios.h"
#include "raster/far_span.h"
#include "raster/raster_address.h"
#include "raster/raster_draw.h"

namespace {

namespace vga = machine::vga;
constexpr uint32_t kBank = 0x10000;

struct DisplayCardDrivers : ::testing::Test {
  std::unique_ptr<machine::Machine> m;
  // The card of the card list with `letter` (a: the VESA BIOS), chosen for the drivers.
  void start(char letter, unsigned kb = 1024) {
    machine::MachineConfig cfg;
    cfg.conventionalKb = 640;
    cfg.emsKb = 0;
    cfg.video = letter == 'a' ? "vga-vesa" : std::string(1, letter);
    cfg.videoMemoryKb = kb;
    m = std::make_unique<machine::Machine>(cfg);
    platformAttach(m.get());
    svgaCard = letter - 'a';
  }
  ~DisplayCardDrivers() override {
    plotTarget = nullptr;
    rasterAdapterHooks = RasterAdapterHooks{};
    bankDriver = BankDriver{};
    adapterSelection = AdapterSelection{};
    svgaCard = kSvgaCardVesa;
  }
  int setUp(int format) {
    if (!modeSet(format) || !memoryCheck(format)) return 0;
    screenSetup(format);
    return 1;
  }
  const std::vector<uint8_t>& card() { return m->video().memory(); }
};

// A card of every kind: Paradise, ATI, Tseng 3000, Video 7, Trident, Tseng 4000.
struct DisplayCardKindsFixture : DisplayCardDrivers, ::testing::WithParamInterface<char> {};

TEST_P(DisplayCardKindsFixture, EveryRowLandsInItsBank) {
  start(GetParam());
  ASSERT_EQ(setUp(FMT_SVGA_640x480), 1);
  Raster& screen = screenState.screen;
  for (int y = 0; y < 480; y += 7) setPixel(screen, (y * 13) % 640, y, y % 251 + 1);
  for (int y = 0; y < 480; y += 7) {
    EXPECT_EQ(card()[size_t(y) * 640 + size_t((y * 13) % 640)], y % 251 + 1) << y;
    EXPECT_EQ(getPixel(screen, (y * 13) % 640, y), y % 251 + 1) << y;
  }
  EXPECT_EQ(adapterSelection.displayLock, 0);
}

INSTANTIATE_TEST_SUITE_P(Display, DisplayCardKindsFixture, ::testing::Values('l', 'e', 'g', 's', 'q', 'o'),
                         [](const auto& p) { return std::string(1, p.param); });

// Fills the first `banks` banks with a pattern through the window, bank by bank.
void fillBanks(int banks) {
  std::vector<uint8_t> bytes(kBank);
  for (int b = 0; b < banks; ++b) {
    for (uint32_t i = 0; i < kBank; ++i) bytes[i] = uint8_t(i * 7 + b * 31 + (i >> 9));
    bankSelect(uint8_t(b));
    writeLinear(0xA0000, bytes.data(), kBank);
  }
}

struct SeparateBanks {
  char card;  // a: the VESA BIOS with the arrangement below
  bool windowAReads;
};

struct DisplaySeparateBanks : DisplayCardDrivers, ::testing::WithParamInterface<SeparateBanks> {};

// Entering a straddling row of format 18 and leaving it leaves banks n and n + 1 and the
// spare bank 3 byte-identical (the spare bank's end shows no pixel).
TEST_P(DisplaySeparateBanks, StraddlingRowAssembledAndBanksLeftAsTheyWere) {
  start(GetParam().card);
  if (GetParam().card == 'a') {
    m->video().configureSuperVga(vga::SuperVgaConfig{1024, 64, vga::WindowLayout::readWriteSplit, GetParam().windowAReads});
  }
  ASSERT_EQ(setUp(FMT_SVGA_640x400), 1);
  ASSERT_NE(bankDriver.mapRead, nullptr);
  fillBanks(4);
  bankSelect(0);
  const std::vector<uint8_t> before = card();
  Raster& screen = screenState.screen;
  for (int row : {102, 204, 307}) {
    SCOPED_TRACE(row);
    const uint32_t start = uint32_t(row) * 640;
    const FarPtr at = rowAddress(screen, row, 0);
    ASSERT_EQ(adapterSelection.currentBank, (start >> 16) | kBankStraddle);
    std::vector<uint8_t> seen(640);
    for (int i = 0; i < 640; ++i) seen[size_t(i)] = peekByte(at.seg, uint16_t(at.off + i));
    EXPECT_TRUE(std::equal(seen.begin(), seen.end(), before.begin() + start));
    bankSelect(0);
    const uint32_t spare = 3 * kBank;
    const uint32_t screenEnd = 640 * uint32_t(screen.bounds.h);
    for (uint32_t i = 0; i < 4 * kBank; ++i) {
      if (i >= spare && i >= screenEnd) continue;
      ASSERT_EQ(card()[i], before[i]) << "bank " << i / kBank << " offset " << i % kBank;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Display, DisplaySeparateBanks,
                         ::testing::Values(SeparateBanks{'a', true}, SeparateBanks{'a', false},
                                           SeparateBanks{'g', true}, SeparateBanks{'o', true}),
                         [](const auto& p) {
                           return std::string(1, p.param.card) + (p.param.windowAReads ? "_AReads" : "_BReads");
                         });

struct ModeRule {
  char card;
  int format;
  int works;
};

TEST_F(DisplayCardDrivers, ModeSetFollowsTheCardTable) {
  const ModeRule rules[] = {
      {'i', FMT_SVGA_1024x768, 1},   {'o', FMT_SVGA_1024x768, 1},   {'g', FMT_SVGA_1024x768, 0},
      {'l', FMT_SVGA_1024x768, 0},   {'e', FMT_SVGA_1024x768x2, 0}, {'e', FMT_SVGA_1024x768x16, 1},
      {'k', FMT_SVGA_1024x768x2, 1}, {'b', FMT_SVGA_640x400, 0},    {'b', FMT_SVGA_800x600x2, 1},
      {'f', FMT_SVGA_800x600x16, 0}, {'r', FMT_SVGA_640x480, 1},    {'r', FMT_SVGA_800x600, 0},
      {'s', FMT_SVGA_800x600, 1},    {'q', FMT_SVGA_800x600, 1},
  };
  for (const ModeRule& r : rules) {
    SCOPED_TRACE(testing::Message() << r.card << " format " << r.format);
    start(r.card);
    EXPECT_EQ(modeSet(r.format), r.works);
  }
}

// The Video 7's modes go through its own call; the others are checked by function 0Fh.
TEST_F(DisplayCardDrivers, CardModesAreTheTablesNumbers) {
  const struct {
    char card;
    int format;
    uint8_t mode;
  } cases[] = {{'s', FMT_SVGA_800x600, 0x69}, {'m', FMT_SVGA_640x400, 0x2E}, {'p', FMT_SVGA_1024x768x16, 0x19},
               {'i', FMT_SVGA_1024x768, 0x38}, {'d', FMT_SVGA_800x600x16, 0x53}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.card);
    start(c.card);
    ASSERT_EQ(modeSet(c.format), 1);
    EXPECT_EQ(videoGetMode(), c.mode);
  }
}

TEST_F(DisplayCardDrivers, QuarterMegabyteCardsFailTheFormatsThatNeedHalf) {
  for (char letter : {'c', 'e', 'g', 'l', 'o', 'q', 's'}) {
    for (unsigned kb : {256u, 512u}) {
      SCOPED_TRACE(testing::Message() << letter << " " << kb << " KB");
      start(letter, kb);
      ASSERT_EQ(modeSet(FMT_SVGA_640x480), 1);
      EXPECT_EQ(memoryCheck(FMT_SVGA_640x480), kb >= 512 ? 1 : 0);
      EXPECT_EQ(memoryCheck(FMT_SVGA_640x400), 1);  // checked on card n only
    }
  }
  start('n', 256);
  ASSERT_EQ(modeSet(FMT_SVGA_640x400), 1);
  EXPECT_EQ(memoryCheck(FMT_SVGA_640x400), 0);
}

TEST_F(DisplayCardDrivers, TridentBanksWorkOnlyAfterTheExtraStep) {
  start('q');
  ASSERT_EQ(modeSet(FMT_SVGA_640x480), 1);
  EXPECT_FALSE(videoMemoryHolds512k());
  tridentExtendedRegisters();
  EXPECT_TRUE(videoMemoryHolds512k());
  start('q');
  ASSERT_EQ(modeSet(FMT_SVGA_640x480), 1);
  EXPECT_EQ(memoryCheck(FMT_SVGA_640x480), 1);
}

}  // namespace
