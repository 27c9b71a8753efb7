// The palette requester's colour arithmetic: HSV and back, the shown hue and percentages,
// and spreads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "display/palette.h"
#include "requesters/dialogs/colour_model.h"

namespace {

// What the hardware shows of a 6-bit colour: each component c as 4c, snapped.
PaletteEntry fromSix(int r, int g, int b) { return paletteSnap(4 * r, 4 * g, 4 * b); }

PaletteEntry snapped(PaletteEntry c) { return paletteSnap(redOf(c), greenOf(c), blueOf(c)); }

// A test palette mixing the default-like ramps, greys, primaries and odd colours.
std::vector<PaletteEntry> testPalette() {
  std::vector<PaletteEntry> p;
  for (int i = 0; i < 256; ++i) {
    const uint32_t x = uint32_t(i) * 2654435761u;
    p.push_back(i < 16 ? standardColours[i] : i < 32 ? PaletteEntry(0x111111 * (i - 16)) : x & 0xFFFFFF);
  }
  return p;
}

}  // namespace

TEST(PaletteColours, EverySixBitColourComesBackFromItsHsv) {
  for (int r = 0; r < 64; ++r) {
    for (int g = 0; g < 64; ++g) {
      for (int b = 0; b < 64; ++b) {
        const PaletteEntry c = fromSix(r, g, b);
        ASSERT_EQ(hsvToRgb(rgbToHsv(c)), c) << r << " " << g << " " << b;
      }
    }
  }
}

TEST(PaletteColours, TestPaletteKeepsAllItsChannels) {
  for (PaletteEntry c : testPalette()) {
    const PaletteEntry back = hsvToRgb(rgbToHsv(c));
    EXPECT_EQ(redOf(back), redOf(snapped(c))) << std::hex << c;
    EXPECT_EQ(greenOf(back), greenOf(snapped(c))) << std::hex << c;
    EXPECT_EQ(blueOf(back), blueOf(snapped(c))) << std::hex << c;
  }
}

TEST(PaletteColours, KnownColours) {
  struct Case {
    PaletteEntry rgb;
    int h, s, v;
  };
  const Case cases[] = {
      {0x000000, 0, 0, 0},       {0xFFFFFF, 0, 0, 255},     {0x808080, 0, 0, 131},
      {0xFF0000, 0, 255, 255},   {0xFFFF00, 256, 255, 255}, {0x00FF00, 512, 255, 255},
      {0x00FFFF, 768, 255, 255}, {0x0000FF, 1024, 255, 255}, {0xFF00FF, 1280, 255, 255},
      {0x040000, 0, 255, 7},     {0xFF8000, 132, 255, 255},
  };
  for (const Case& c : cases) {
    const Hsv hsv = rgbToHsv(c.rgb);
    EXPECT_EQ(hsv.h, c.h) << std::hex << c.rgb;
    EXPECT_EQ(hsv.s, c.s) << std::hex << c.rgb;
    EXPECT_EQ(hsv.v, c.v) << std::hex << c.rgb;
  }
}

// The grey axis: saturation 0 whatever the hue, and a grey of any hue is the same grey.
TEST(PaletteColours, GreysHaveNoSaturationAndIgnoreTheHue) {
  for (int c = 0; c < 64; ++c) {
    const PaletteEntry grey = fromSix(c, c, c);
    const Hsv hsv = rgbToHsv(grey);
    EXPECT_EQ(hsv.s, 0);
    EXPECT_EQ(hsv.h, 0);
    for (int h : {0, 300, 767, 1535}) EXPECT_EQ(hsvToRgb(Hsv{int16_t(h), 0, hsv.v}), grey);
  }
}

// The hue is a circle: the last steps before a full turn lie next to red, a hue past the
// turn is taken round, and the shown hue wraps to 0 rather than reaching 256.
TEST(PaletteColours, HueWrapsRoundTheCircle) {
  EXPECT_EQ(hsvToRgb(Hsv{1536 + 512, 255, 255}), hsvToRgb(Hsv{512, 255, 255}));
  EXPECT_EQ(hsvToRgb(Hsv{-512, 255, 255}), hsvToRgb(Hsv{1024, 255, 255}));
  EXPECT_EQ(redOf(hsvToRgb(Hsv{1535, 255, 255})), 0xFF);
  const std::pair<int, int> shownHues[] = {{0, 0}, {2, 0}, {3, 1}, {1529, 255}, {1532, 255}, {1533, 0}};
  for (const auto& [h, shown] : shownHues) EXPECT_EQ(hueShown(h), shown) << h;
  EXPECT_EQ(hueOfShown(255), 1530);
  // A magenta-red just short of the turn comes back exactly.
  const PaletteEntry c = fromSix(63, 0, 1);
  EXPECT_GT(rgbToHsv(c).h, 1500);
  EXPECT_EQ(hsvToRgb(rgbToHsv(c)), c);
}

TEST(PaletteColours, Percentages) {
  const std::pair<int, int> components[] = {{0, 0}, {3, 2}, {127, 50}, {255, 100}};
  for (const auto& [v, percent] : components) EXPECT_EQ(componentPercent(v), percent) << v;
  const std::pair<int, int> hues[] = {{0, 0}, {128, 50}, {255, 100}};
  for (const auto& [shown, percent] : hues) EXPECT_EQ(huePercent(shown), percent) << shown;
}

TEST(PaletteColours, SpreadOfOneHueIsMonotonicInEveryChannel) {
  struct Case {
    int from, to;
    PaletteEntry a, b;
  };
  const Case cases[] = {
      {16, 31, 0x100404, 0xFF4040},  // dark to light red
      {40, 32, 0xFC8000, 0x201000},  // downwards, orange
      {100, 163, 0x000000, 0x40C0FF},  // from black
      {0, 255, 0xFFFFFF, 0x000000},  // a grey ramp over the whole palette
  };
  for (const Case& c : cases) {
    std::vector<PaletteEntry> p(256, 0x123456);
    p[size_t(c.from)] = snapped(c.a);
    p[size_t(c.to)] = snapped(c.b);
    spreadColours(p.data(), c.from, c.to);
    const int step = c.to > c.from ? 1 : -1;
    EXPECT_EQ(p[size_t(c.from)], snapped(c.a));
    EXPECT_EQ(p[size_t(c.to)], snapped(c.b));
    for (auto channel : {redOf, greenOf, blueOf}) {
      const int sign = channel(p[size_t(c.to)]) >= channel(p[size_t(c.from)]) ? 1 : -1;
      for (int i = c.from; i != c.to; i += step) {
        EXPECT_GE(sign * (channel(p[size_t(i + step)]) - channel(p[size_t(i)])), 0)
            << "colours " << i << " and " << i + step << " of " << c.from << ".." << c.to;
      }
    }
    for (int i = 0; i < 256; ++i) {
      const bool inside = (i - c.from) * (i - c.to) <= 0;
      if (!inside) {
        EXPECT_EQ(p[size_t(i)], 0x123456u) << i;
      }
    }
  }
}

TEST(PaletteColours, SpreadFromGreyKeepsTheOtherEndsHue) {
  std::vector<PaletteEntry> p(256, 0);
  p[10] = snapped(0x808080);
  p[20] = snapped(0xFF0000);
  spreadColours(p.data(), 10, 20);
  for (int i = 11; i < 20; ++i) {
    const Hsv hsv = rgbToHsv(p[size_t(i)]);
    EXPECT_GT(hsv.s, 0) << i;
    EXPECT_EQ(greenOf(p[size_t(i)]), blueOf(p[size_t(i)])) << i;
    EXPECT_GT(redOf(p[size_t(i)]), greenOf(p[size_t(i)])) << i;
  }
}

// Hues of the run from hue a to hue b over ten steps; at full saturation the 6-bit
// components place a hue to within 4 steps.
std::vector<int> spreadHues(int a, int b) {
  std::vector<PaletteEntry> p(256, 0);
  p[0] = hsvToRgb(Hsv{int16_t(a), 255, 255});
  p[10] = hsvToRgb(Hsv{int16_t(b), 255, 255});
  spreadColours(p.data(), 0, 10);
  std::vector<int> hues;
  for (int i = 0; i <= 10; ++i) hues.push_back(rgbToHsv(p[size_t(i)]).h);
  return hues;
}

// 0 to 1400 is more than 896 apart: the run goes down through 1535 instead.
TEST(PaletteColours, SpreadShortensHueDifferencesAbove896) {
  const std::vector<int> hues = spreadHues(0, 1400);
  for (int i = 1; i < 10; ++i) {
    EXPECT_GE(hues[size_t(i)], 1400) << i;
    EXPECT_LE(std::abs(hues[size_t(i)] - (1536 - 136 * i / 10)), 4) << i;
  }
}

// 800 apart is not shortened: the run goes up through green and cyan, not through magenta.
TEST(PaletteColours, SpreadKeepsAHueDifferenceOf800) {
  const std::vector<int> hues = spreadHues(100, 900);
  for (int i = 1; i < 10; ++i) {
    EXPECT_GT(hues[size_t(i)], hues[size_t(i - 1)]) << i;
    EXPECT_LE(std::abs(hues[size_t(i)] - (100 + 80 * i)), 4) << i;
  }
}
