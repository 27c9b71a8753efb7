// The palettes kept aside and the operations on the palette as a whole: slot save, load
// and exchange; paletteApply; palette undo as an exchange; the default palette; the
// brush's palette with a stand-in brush; setting the ranges with clamping; the Cycle
// mode's range and its fallbacks. No colour hardware: what would be loaded is read from
// hardwarePalette.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/colour_cycling.h"
#include "display/cycle_ranges.h"
#include "display/palette_commands.h"
#include "display/palette_slots.h"
#include "platform/alerts.h"
#include "raster/pixel_layout.h"
#include "raster/raster_remap.h"
#include "unit/palette_test_support.h"

namespace {
using palettetest::cycleRange;

using Palette = std::vector<PaletteEntry>;

// The seed shifts all entries but the two ends, so palettes made from different seeds differ in
// between. The mask keeps the sum within 24 bits.
Palette colours(uint32_t seed) {
  Palette p(PALETTE_SIZE);
  for (int i = 0; i < PALETTE_SIZE; ++i) p[size_t(i)] = (uint32_t(i) * 0x10305u + seed * 0x9E3779u) & 0xFFFFFF;
  p[0] = 0x000000;  // apart from the last, so that the hardware shows them all as they are
  p[PALETTE_SIZE - 1] = 0xFFFFFF;
  return p;
}


struct Bounds {
  int low, high;
  friend bool operator==(const Bounds&, const Bounds&) = default;
};
std::vector<Bounds> boundsOf(const CycleRange* r, int n) {
  std::vector<Bounds> v;
  for (int i = 0; i < n; ++i) v.push_back({r[i].low, r[i].high});
  return v;
}

std::vector<std::string> alerts;
// Takes the place of the alert's display and keeps its two lines joined by a bar, so an empty
// second line leaves the bar at the end.
void recordAlert(const char* line2, const char* line3) { alerts.push_back(std::string(line2) + "|" + line3); }

int rangeRefreshes = 0;
int colourRefreshes = 0;

// 16 colours, the document's palette attached, the slots made from it.
struct PaletteOps : ::testing::Test {
  PaletteEntry document[PALETTE_SIZE] = {};

  // One bit in each of four planes makes 16 colours, the count that ranges are clamped to. The
  // counters and the alert list live outside the fixture and keep their contents from test to
  // test, so they are emptied here.
  PaletteOps() {
    pixelLayoutInit(1, 4);
    paletteAttach(document);
    paletteSlotsCreate(document);
    paletteHooks.rangesChanged = [] { ++rangeRefreshes; };
    paletteHooks.coloursChanged = [] { ++colourRefreshes; };
    rangeRefreshes = colourRefreshes = 0;
    alerts.clear();
    alertFormsInstall(AlertForms{recordAlert});
  }
  // Two tests drop the slots themselves, so deleting them a second time here must do no harm.
  ~PaletteOps() override {
    alertFormsReset();
    paletteSlotsDelete();
    paletteHooks = PaletteHooks{};
    paletteState = PaletteState{};
    cycleState = CycleState{};
  }

  Palette documentPalette() const { return Palette(document, document + PALETTE_SIZE); }
  Palette shown(int count = 16) const {
    return Palette(paletteState.hardwarePalette, paletteState.hardwarePalette + count);
  }
  static Palette slot(char letter) {
    Palette p(PALETTE_SIZE);
    EXPECT_EQ(paletteSlotLoad(letter, p.data()), 0) << letter;
    return p;
  }
};

TEST_F(PaletteOps, SlotsSaveLoadAndExchange) {
  for (char letter : {'o', 's', 'c', 'b'}) EXPECT_EQ(slot(letter), documentPalette()) << letter;
  const Palette a = colours(1), b = colours(2), c = colours(3);
  for (char letter : {'o', 's', 'c', 'b'}) {
    SCOPED_TRACE(letter);
    ASSERT_EQ(paletteSlotSave(letter, a.data()), 0);
    EXPECT_EQ(slot(letter), a);
    // The exchange works both ways in one call: the caller's array receives what the slot held,
    // and the slot what the caller passed.
    Palette given = b;
    ASSERT_EQ(paletteSlotExchange(letter, given.data()), 0);
    EXPECT_EQ(given, a);
    EXPECT_EQ(slot(letter), b);
    EXPECT_EQ(paletteSlotSave(char(letter - 'a' + 'A'), c.data()), 0) << "letters in either case";
    EXPECT_EQ(slot(letter), c);
  }
  EXPECT_EQ(slot('o'), c);

  // A letter of no slot, or the slots dropped: failure, and nothing changes.
  for (bool dropped : {false, true}) {
    SCOPED_TRACE(dropped ? "slots dropped" : "letter d");
    if (dropped) paletteSlotsDelete();
    const char letter = dropped ? 'o' : 'd';
    // The array starts with known colours so that a failing load or exchange that wrote into it
    // would show.
    Palette given = a;
    EXPECT_EQ(paletteSlotSave(letter, b.data()), 1);
    EXPECT_EQ(paletteSlotLoad(letter, given.data()), 1);
    EXPECT_EQ(paletteSlotExchange(letter, given.data()), 1);
    EXPECT_EQ(given, a);
  }
}

TEST_F(PaletteOps, ApplyShowsAndTakesTheEntries) {
  Palette p = colours(4);
  p[15] = 0x050505;  // near the first: shown white, kept as it is
  paletteApply(p.data());
  EXPECT_EQ(documentPalette(), p);
  Palette onScreen = p;
  onScreen[15] = 0xFFFFFF;
  EXPECT_EQ(shown(), Palette(onScreen.begin(), onScreen.begin() + 16));
  EXPECT_EQ(colourRefreshes, 1);
  // Source and target are the same memory here, so applying must not clear or half-write the
  // palette before it has been read.
  paletteApply(document);  // its own entries
  EXPECT_EQ(documentPalette(), p);
}

TEST_F(PaletteOps, UndoExchangesPaletteAndRangesSoUndoAgainRedoes) {
  const Palette a = colours(5);
  paletteApply(a.data());
  CycleRange ranges[CYCLE_RANGE_COUNT] = {};
  ranges[2] = cycleRange(3, 9, 500);
  cycleRangesSet(ranges);

  paletteDefault();
  Palette defaults(PALETTE_SIZE);
  paletteDefaultEntries(defaults.data(), 16);
  const Palette afterDefault(defaults.begin(), defaults.begin() + 16);
  EXPECT_EQ(Palette(document, document + 16), afterDefault);
  EXPECT_EQ(shown(), afterDefault);
  EXPECT_EQ(Palette(document + 16, document + PALETTE_SIZE), Palette(a.begin() + 16, a.end()))
      << "entries beyond the colour count keep what they held";
  EXPECT_EQ(boundsOf(paletteState.cycleRanges, 3), (std::vector<Bounds>{{1, 3}, {0, 0}, {0, 0}}));

  // Setting the default kept the old palette and ranges aside; undo puts them back and keeps the
  // default in their place, which is what the second undo finds.
  paletteUndo();
  EXPECT_EQ(documentPalette(), a);
  EXPECT_EQ(shown(), Palette(a.begin(), a.begin() + 16));
  EXPECT_EQ(boundsOf(paletteState.cycleRanges, 3), (std::vector<Bounds>{{0, 0}, {0, 0}, {3, 9}}));
  EXPECT_EQ(paletteState.cycleRanges[2].rate, 500);

  paletteUndo();
  EXPECT_EQ(Palette(document, document + 16), afterDefault);
  EXPECT_EQ(boundsOf(paletteState.cycleRanges, 3), (std::vector<Bounds>{{1, 3}, {0, 0}, {0, 0}}));

  // Without slot 'o' nothing changes.
  paletteSlotsDelete();
  const Palette before = documentPalette();
  // Palette and ranges go together: with nothing to exchange the palette with, the ranges must
  // stay too, or the two would no longer match.
  paletteUndo();
  EXPECT_EQ(documentPalette(), before);
  EXPECT_EQ(boundsOf(paletteState.cycleRanges, 1), (std::vector<Bounds>{{1, 3}}));
}

TEST_F(PaletteOps, FromBrushNeedsACustomBrush) {
  const Palette before = documentPalette();
  // No hook is set yet, which counts as having no custom brush, the same as a hook that answers
  // null.
  paletteFromBrush();
  EXPECT_EQ(alerts, (std::vector<std::string>{"Must have custom brush.|"}));
  EXPECT_EQ(documentPalette(), before);
  paletteHooks.customBrushRanges = [] { return static_cast<const CycleRange*>(nullptr); };
  paletteFromBrush();
  EXPECT_EQ(alerts.size(), 2u);
}

// A stand-in brush: its palette in slot 'b', its ranges through the hook.
CycleRange brushRanges[CYCLE_RANGE_COUNT];

TEST_F(PaletteOps, FromBrushTakesSlotBAndTheBrushRangesAndUndoes) {
  const Palette picture = colours(6), brush = colours(7);
  // Applied first so that undo has a picture palette to return to, different from the brush's.
  paletteApply(picture.data());
  brushRanges[0] = cycleRange(4, 40, 16384, CRF_REVERSE);  // the high above the colours
  ASSERT_EQ(paletteSlotSave(PALETTE_SLOT_BRUSH, brush.data()), 0);
  paletteHooks.customBrushRanges = [] { return static_cast<const CycleRange*>(brushRanges); };

  paletteFromBrush();
  EXPECT_TRUE(alerts.empty());
  EXPECT_EQ(documentPalette(), brush);
  EXPECT_EQ(shown(), Palette(brush.begin(), brush.begin() + 16));
  // The high end 40 is above the last of the 16 colours and is cut to 15; the reverse flag passes
  // unchanged.
  EXPECT_EQ(boundsOf(paletteState.cycleRanges, 1), (std::vector<Bounds>{{4, 15}}));
  EXPECT_EQ(paletteState.cycleRanges[0].flags, CRF_REVERSE);

  paletteUndo();
  EXPECT_EQ(documentPalette(), picture);
}

TEST_F(PaletteOps, RangesSetClampsToTheColoursAndRebuildsTheRemapTables) {
  // Four kinds of ends: 10..200 is cut to 10..15; 20..30 lies wholly above the colours and shrinks
  // to 15..15; 8..2 is put in order as 2..8; 7..7 is a single colour and stays.
  CycleRange ranges[CYCLE_RANGE_COUNT] = {};
  ranges[0] = cycleRange(10, 200, 9000, CRF_NO_DITHER);
  ranges[1] = cycleRange(20, 30);
  ranges[2] = cycleRange(8, 2);
  ranges[3] = cycleRange(7, 7);
  cycleRangesSet(ranges);
  EXPECT_EQ(boundsOf(paletteState.cycleRanges, 4),
            (std::vector<Bounds>{{10, 15}, {15, 15}, {2, 8}, {7, 7}}));
  EXPECT_EQ(paletteState.cycleRanges[0].rate, 9000);
  EXPECT_EQ(paletteState.cycleRanges[0].flags, CRF_NO_DITHER);
  EXPECT_EQ(rangeRefreshes, 1);
  // Forward, the last colour of a range goes to its first, and backward the other way round. The
  // one-colour range 15..15 does not override the step from 15 to 10. Colour 9 is in no range and
  // 16 is beyond the colours, so both map to themselves.
  EXPECT_EQ(cycleForward[15], 10);
  EXPECT_EQ(cycleBackward[10], 15);
  EXPECT_EQ(cycleForward[8], 2);
  EXPECT_EQ(cycleBackward[2], 8);
  EXPECT_EQ(cycleForward[9], 9);
  EXPECT_EQ(cycleForward[16], 16);

  // With 8 bits in one plane there are 256 colours and nothing is cut. The 200 comes through, so
  // the first call did not alter the caller's array.
  pixelLayoutInit(8, 1);
  cycleRangesSet(ranges);
  EXPECT_EQ(boundsOf(paletteState.cycleRanges, 2), (std::vector<Bounds>{{10, 200}, {20, 30}}));
}

struct SelectCase {
  const char* name;
  int current;
  CycleRange current_, first;
  CycleSelection expected;
};

// A range whose ends are equal is not in use. With 6..6 current, range 0 is taken with its own
// direction; if that is 0..0, the cycle covers 0..15 forwards.
TEST_F(PaletteOps, CycleModeRangeFallsBackToRangeZeroThenEveryColour) {
  const SelectCase cases[] = {
      {"current in use", 5, cycleRange(2, 9), cycleRange(1, 3), {2, 9, 1, false}},
      {"current backwards, no dither", 5, cycleRange(2, 9, 0, CRF_REVERSE | CRF_NO_DITHER), cycleRange(1, 3),
       {2, 9, -1, true}},
      {"current not in use", 5, cycleRange(6, 6), cycleRange(1, 3, 0, CRF_REVERSE), {1, 3, -1, false}},
      {"none in use", 5, cycleRange(6, 6), cycleRange(0, 0), {0, 15, 1, false}},
      {"current is range 0", 0, cycleRange(4, 8), cycleRange(4, 8), {4, 8, 1, false}},
  };
  for (const SelectCase& c : cases) {
    SCOPED_TRACE(c.name);
    paletteState.cycleRanges[0] = c.first;
    if (c.current != 0) paletteState.cycleRanges[c.current] = c.current_;
    const CycleSelection s = cycleSetRange(c.current);
    // The chosen number stays current even when another range is used in its place.
    EXPECT_EQ(paletteState.currentRange, c.current);
    EXPECT_EQ(s.low, c.expected.low);
    EXPECT_EQ(s.high, c.expected.high);
    EXPECT_EQ(s.direction, c.expected.direction);
    EXPECT_EQ(s.noDither, c.expected.noDither);
    EXPECT_EQ(cycleSelectRange().low, s.low);
  }
  // A number past the last range is brought down to 15.
  cycleSetRange(99);
  EXPECT_EQ(paletteState.currentRange, 15);
}

}  // namespace
