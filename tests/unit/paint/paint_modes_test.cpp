// The painting modes on the working surface, in every pixel layout: the built-in brush
// draws Paint and Replace as Single-Color, the custom brush keeps its transparent pixels in
// Paint and not in Replace, Shade steps colours only inside the range, Smear's first stamp
// leaves the picture alone and later ones drag it along, Smooth averages but leaves the
// page clip's edge, Multi-Cycle moves the custom brush's colours, and the modes' alerts
// come once a stroke.
#include <string>
#include <vector>

#include "display/cycle_ranges.h"
#include "display/palette.h"
#include "paint/colour_range.h"
#include "paint/line_routines.h"
#include "paint/mode_routines.h"
#include "paint/nearest_colour.h"
#include "paint/stamp.h"
#include "platform/dos.h"
#include "unit/paint/paint_test_support.h"

namespace painttest {
namespace {

int pattern(int x, int y) { return (x * 3 + y * 5 + x * y / 7) % pixelLayout.colourCount; }
// A brush whose outer ring is colour 0 (transparent) around colours of its own.
int ringed(int x, int y) {
  const bool edge = x == 0 || y == 0 || x == 6 || y == 4;
  return edge ? 0 : 1 + (x + y) % (pixelLayout.colourCount - 1);
}

struct PaintModes : ::testing::TestWithParam<Layout> {
  PaintModes() : rig(GetParam()) {
    patternScreen();
    // A grey ramp, so that averages have near colours.
    const int n = pixelLayout.colourCount;
    for (int i = 0; i < n; ++i) {
      const uint32_t v = uint32_t(i * 255 / (n - 1));
      picture.palette[i] = v << 16 | v << 8 | v;
    }
    alerts.clear();
    alertFormsInstall(kRecording);
    beginPermanent();
  }
  ~PaintModes() override {
    endPermanent();
    choose(MODE_PAINT);
    alertFormsReset();
    paletteState = PaletteState{};
  }
  void patternScreen() {
    for (int y = 0; y < rig.screen.bounds.h; ++y)
      for (int x = 0; x < rig.screen.bounds.w; ++x) setPixel(rig.screen, x, y, pattern(x, y));
  }
  // The colour the pattern has at a page point.
  int before(int x, int y) { return pattern(x + surface.offsetX, y + surface.offsetY); }
  // As the menu chooses it: kept through brush changes.
  void choose(int mode) {
    paintModes.remembered = uint8_t(mode);
    applyRememberedMode();
  }
  void setRange(int low, int high) {
    CycleRange ranges[CYCLE_RANGE_COUNT] = {};
    ranges[0] = CycleRange{0, 0, 0, uint8_t(low), uint8_t(high)};
    cycleRangesSet(ranges);
    paletteState.currentRange = 0;
  }
  PaintRig rig;
};

TEST_P(PaintModes, TheBuiltInBrushDrawsPaintAndReplaceAsSingleColor) {
  picture.foregroundColour = uint16_t(pixelLayout.colourCount - 1);
  std::vector<std::vector<int>> shots;
  for (const int mode : {MODE_SINGLE_COLOR, MODE_PAINT, MODE_REPLACE}) {
    patternScreen();
    for (const BrushCode code : {BrushCode(0x1004), BrushCode(0x2003), BrushCode(0)}) {
      selectBrush(code);
      setPaintMode(mode);  // in force, not as the menu would apply it
      stampAt(20 + code % 7, 15);
    }
    shots.push_back(rig.screenPixels());
  }
  EXPECT_NE(shots[0], (std::vector<int>()));
  EXPECT_EQ(shots[1], shots[0]);
  EXPECT_EQ(shots[2], shots[0]);
}

TEST_P(PaintModes, TheCustomBrushInPaintReplaceAndErasing) {
  picture.backgroundColour = uint16_t(pixelLayout.colourCount - 1);
  makeCustomBrush(7, 5, ringed, 0);
  const int x0 = 20 - 3, y0 = 15 - 2;
  struct Case {
    int mode;
    bool erase;
  };
  for (const Case c : {Case{MODE_PAINT, false}, Case{MODE_REPLACE, false}, Case{MODE_PAINT, true},
                       Case{MODE_REPLACE, true}}) {
    patternScreen();
    setPaintMode(c.mode);
    if (c.erase) beginErase();
    stampAt(20, 15);
    if (c.erase) endErase();
    for (int y = y0 - 1; y <= y0 + 5; ++y)
      for (int x = x0 - 1; x <= x0 + 7; ++x) {
        const int i = x - x0, j = y - y0;
        const bool inside = i >= 0 && i < 7 && j >= 0 && j < 5;
        const bool opaque = inside && ringed(i, j) != 0;
        const bool written = c.mode == MODE_REPLACE ? inside : opaque;
        int expect = before(x, y);
        if (written) expect = c.erase ? picture.backgroundColour : ringed(i, j);
        ASSERT_EQ(rig.onScreen(x, y), expect) << "mode " << c.mode << (c.erase ? " erasing" : "") << " at " << i << ","
                                              << j;
      }
  }
}

TEST_P(PaintModes, ShadeStepsOnlyInsideTheRange) {
  const int n = pixelLayout.colourCount;
  const int low = n > 2 ? 1 : 0, high = n > 4 ? 5 : n - 1;
  setRange(low, high);
  choose(MODE_SHADE);
  for (const BrushCode code : {BrushCode(0x2008), BrushCode(0)}) {
    selectBrush(code);
    for (const bool right : {false, true}) {
      patternScreen();
      if (right) beginErase();
      if (code == 0) {
        for (int x = 10; x < 30; ++x) stampAt(x, 12);
      } else {
        stampAt(20, 12);
      }
      if (right) endErase();
      const Rect r = code == 0 ? Rect{10, 12, 20, 1} : stampRect(20, 12);
      for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
          const int c = before(x, y);
          int expect = c;
          // The end colour stays with the left button, the start colour with the right one.
          if (!right && c >= low && c < high) expect = c + 1;
          if (right && c > low && c <= high) expect = c - 1;
          ASSERT_EQ(rig.onScreen(x, y), expect) << std::hex << code << (right ? " right" : " left") << " at " << x << ","
                                                << y;
        }
    }
  }
}

TEST_P(PaintModes, SmearsFirstStampChangesNothingAndLaterOnesDragThePicture) {
  choose(MODE_SMEAR);
  for (const BrushCode code : {BrushCode(0x1003), BrushCode(0)}) {
    selectBrush(code);
    patternScreen();
    beginStroke();
    const std::vector<int> start = rig.screenPixels();
    stampAt(20, 15);
    EXPECT_EQ(rig.screenPixels(), start) << std::hex << code;
    stampAt(22, 16);
    const Rect r = stampRect(22, 16);
    const Brush& b = currentBrush();
    const std::string art = shapeArt(const_cast<Brush&>(b).image);
    for (int j = 0; j < r.h; ++j)
      for (int i = 0; i < r.w; ++i) {
        const bool set = art[size_t(j * (r.w + 1) + i)] == '#';
        const int x = r.x + i, y = r.y + j;
        ASSERT_EQ(rig.onScreen(x, y), set ? before(x - 2, y - 1) : before(x, y)) << std::hex << code << " " << i << ","
                                                                                  << j;
      }
  }
}

// The smoothed colour of the pattern at a page point, by the weights 4, 2 and 1 out of 16.
int smoothedPattern(int x, int y) {
  int sum[3] = {};
  const int weights[3][3] = {{1, 2, 1}, {2, 4, 2}, {1, 2, 1}};
  int c[3] = {}, o[3] = {}, d[3] = {};
  for (int j = -1; j <= 1; ++j)
    for (int i = -1; i <= 1; ++i) {
      const uint32_t rgb = picture.palette[pattern(x + i + surface.offsetX, y + j + surface.offsetY)];
      const int v[3] = {int(rgb >> 16 & 255), int(rgb >> 8 & 255), int(rgb & 255)};
      for (int k = 0; k < 3; ++k) {
        const int w = weights[j + 1][i + 1];
        (w == 4 ? c : w == 2 ? o : d)[k] += v[k];
      }
    }
  for (int k = 0; k < 3; ++k) sum[k] = (c[k] + (d[k] / 2 + o[k]) / 2 + 2) / 4;
  // The nearest colour as the cache Smooth holds has it (nearest_colour_test covers that).
  return nearestColour(sum[0], sum[1], sum[2]);
}

TEST_P(PaintModes, SmoothAveragesButLeavesTheClipsEdge) {
  choose(MODE_SMOOTH);
  // A square over the page's top-left corner, and single pixels along its left column.
  selectBrush(0x2008);
  stampAt(3, 3);
  const Rect r = stampRect(3, 3);
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) {
      if (!rectContainsPoint(surface.visible, x, y)) continue;
      const bool edge = x == surface.visible.x || y == surface.visible.y;
      ASSERT_EQ(rig.onScreen(x, y), edge ? before(x, y) : smoothedPattern(x, y)) << x << "," << y;
    }
  patternScreen();
  selectBrush(0);
  // Pixels apart from each other, so that none smooths a neighbour already smoothed.
  for (int y = 0; y < 6; y += 2) {
    stampAt(0, y + 1);
    stampAt(5, y);
    stampAt(9, y + 1);
  }
  for (int y = 0; y < 6; y += 2) {
    EXPECT_EQ(rig.onScreen(0, y + 1), before(0, y + 1)) << y;
    EXPECT_EQ(rig.onScreen(5, y), y == 0 ? before(5, 0) : smoothedPattern(5, y)) << y;
    EXPECT_EQ(rig.onScreen(9, y + 1), smoothedPattern(9, y + 1)) << y;
  }
}

TEST_P(PaintModes, PreviewsOfTheOwnRoutinesAreSingleColor) {
  picture.foregroundColour = 1;
  endPermanent();
  for (const int mode : {MODE_SMEAR, MODE_SHADE, MODE_SMOOTH}) {
    patternScreen();
    choose(mode);
    selectBrush(0x1003);
    stampAt(20, 15);
    EXPECT_EQ(rig.onScreen(20, 15), 1) << mode;
    selectBrush(0);
    stampAt(30, 15);
    EXPECT_EQ(rig.onScreen(30, 15), 1) << mode;
  }
  beginPermanent();
}

TEST_P(PaintModes, BrushesTooLargeForAModeAlertOnceAStroke) {
  makeCustomBrush(200, 170, ringed, 0);
  struct Case {
    int mode;
    bool alerts;
  };
  const bool planar = pixelLayout.planeCount > 1;
  for (const Case c : {Case{MODE_SHADE, planar}, Case{MODE_SMOOTH, true}}) {
    alerts.clear();
    choose(c.mode);
    patternScreen();
    const std::vector<int> start = rig.screenPixels();
    beginStroke();
    stampAt(20, 15);
    stampAt(21, 15);
    if (!c.alerts) {
      EXPECT_TRUE(alerts.empty());
      continue;
    }
    const std::string mode = c.mode == MODE_SHADE ? "shade mode." : "smooth mode.";
    EXPECT_EQ(alerts, std::vector<std::string>{"Brush is too large for / " + mode});
    EXPECT_EQ(rig.screenPixels(), start);
    beginStroke();
    stampAt(22, 15);
    EXPECT_EQ(alerts.size(), 2u);
  }
}

TEST_P(PaintModes, WithoutMemorySmearAndSmoothAlertOnceAStroke) {
  selectBrush(0x1004);
  // Every block DOS has left taken.
  std::vector<uint16_t> taken;
  uint16_t got = 0;
  while (const uint16_t segment = dosAllocUpto(0xFFFF, &got)) taken.push_back(segment);
  for (const int mode : {MODE_SMEAR, MODE_SMOOTH}) {
    alerts.clear();
    choose(mode);
    const std::vector<int> start = rig.screenPixels();
    beginStroke();
    stampAt(20, 15);
    stampAt(22, 15);
    EXPECT_EQ(alerts, std::vector<std::string>{
                          "rEFEr To mANUAl: mANAGINg mEMORy. / nOt eNOUGh bASe mEMORy / to complete operation."})
        << mode;
    EXPECT_EQ(rig.screenPixels(), start) << mode;
  }
  for (const uint16_t segment : taken) dosFree(segment);
}

TEST_P(PaintModes, MultiCycleMovesTheCustomBrushsColours) {
  if (pixelLayout.colourCount < 4) GTEST_SKIP() << "a range of three colours";
  setRange(1, 3);
  makeCustomBrush(7, 5, [](int x, int y) { return (x + y) % 4; }, 0);
  paintModes.multiCycle = true;
  choose(MODE_CYCLE);
  for (int step = 0; step < 4; ++step) {
    stampAt(20, 15);
    // The stamp shows the brush's colours; afterwards they have moved on one place.
    for (int j = 0; j < 5; ++j)
      for (int i = 0; i < 7; ++i) {
        const int c = (i + j) % 4;
        const int shown = c == 0 ? c : 1 + (c - 1 + step) % 3;
        if (c) {
          ASSERT_EQ(rig.onScreen(17 + i, 13 + j), shown) << step << " " << i << "," << j;
        }
        ASSERT_EQ(getPixel(brushes.custom.image, i, j), c == 0 ? 0 : 1 + (c + step) % 3) << step;
      }
  }
  // Without Multi-Cycle the brush is drawn in the foreground colour of the Cycle mode.
  paintModes.multiCycle = false;
  picture.foregroundColour = 2;
  stampAt(30, 15);
  EXPECT_EQ(rig.onScreen(30, 15), 2);
}

TEST_P(PaintModes, TemporaryFiguresGoAwayWhenDrawnAgain) {
  choose(MODE_SMOOTH);
  paintModes.translucent = true;
  selectBrush(0x1003);
  const std::vector<int> start = rig.screenPixels();
  beginTemporary();
  beginTemporary();
  EXPECT_EQ(paintModes.mode, MODE_COMPLEMENT);
  EXPECT_EQ(effectsInForce(), 0);
  stampAt(20, 15);
  EXPECT_NE(rig.screenPixels(), start);
  stampAt(20, 15);
  endTemporary();
  EXPECT_EQ(paintModes.mode, MODE_COMPLEMENT);
  endTemporary();
  EXPECT_EQ(rig.screenPixels(), start);
  EXPECT_EQ(paintModes.mode, MODE_SMOOTH);
  EXPECT_TRUE(paintModes.translucent);
  EXPECT_TRUE(nearestCacheHeld());
  paintModes.translucent = false;
}

TEST_P(PaintModes, ShadesRightButtonShadesDownAlongALine) {
  const int n = pixelLayout.colourCount;
  setRange(0, n - 1);
  choose(MODE_SHADE);
  selectBrush(0);
  beginErase();
  chooseLineRoutine();
  EXPECT_EQ(lineRoutine, LINE_WALKER);
  drawSegment(10, 12, 30, 12);
  endErase();
  for (int x = 10; x <= 30; ++x) {
    const int c = before(x, 12);
    EXPECT_EQ(rig.onScreen(x, 12), c > 0 ? c - 1 : 0) << x;
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, PaintModes, ::testing::ValuesIn(kLayouts), layoutName);

}  // namespace
}  // namespace painttest
