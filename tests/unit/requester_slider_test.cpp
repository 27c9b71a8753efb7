// Sliders (arrows, thumb, track, reversed, maximum 0) and lists (rows, keys, letters and
// the embedded slider).
#include <string>
#include <vector>

#include "requesters/list_gadget.h"
#include "requesters/slider.h"
#include "unit/requester_test_support.h"

namespace reqtest {
namespace {

// Counted at file scope because the callbacks are plain functions that get only the gadget. open()
// sets all three back to 0.
int pressedCalls = 0;
int changedCalls = 0;
int releasedCalls = 0;
void onPressed(Gadget&) { ++pressedCalls; }
void onChanged(Gadget&) { ++changedCalls; }
void onReleased(Gadget&) { ++releasedCalls; }
// The order matters: pressed, changed, released.
const SliderCallback kCallbacks[] = {onPressed, onChanged, onReleased};

// Opens a slider with chosen maximum, direction and value. Maximum and value go into the
// definition as single bytes, so they must lie in 0..255.
struct RequesterSlider : RequesterRig {
  Requester req{};
  // A 101 x 11 horizontal slider, step 4, 0..maximum: gadget 2 above an OK button.
  void open(int maximum, int reverse = 0, int value = 0) {
    definition = {GK_SLIDER, 0,         0, 101, 11, 1, uint8_t(reverse), 4, uint8_t(value),
                  uint8_t(maximum), GK_NEW_ROW, GK_BUTTON, 1, kDefinitionEnd};
    requesterBuild(req, definition.data(), texts, kCallbacks);
    ASSERT_TRUE(requesterOpen(req));
    // Done after opening, so that only calls caused by the test's own input are counted.
    pressedCalls = changedCalls = releasedCalls = 0;
  }
  ~RequesterSlider() override {
    while (requesterDepth() > 0) requesterClose();
    requesterFree(req);
  }
  SliderFields& slider() { return gadgetByNumber(2)->slider; }
  // Gives a function, not a point: the part is looked up when the script reaches the step, so a
  // thumb that has moved meanwhile is hit where it is then. dx shifts the point from the part's
  // middle.
  static std::function<Point()> on(Rect SliderFields::*part, int dx = 0) {
    return [part, dx] {
      const Rect r = onScreen(*currentRequester(), gadgetByNumber(2)->slider.*part);
      return Point{int16_t(r.x + r.w / 2 + dx), int16_t(r.y + r.h / 2)};
    };
  }
  // Presses, lets the loop run until the script is used up.
  void run() { EXPECT_EQ(wait(), kRanOut); }
  std::vector<uint8_t> definition;
  const char* texts[1] = {"OK"};
};

TEST_F(RequesterSlider, TheThumbHasItsLeastLengthAndSitsByTheValue) {
  open(255, 0, 100);
  const SliderFields& s = slider();
  // Each arrow takes 11 of the 101 pixels, which leaves 79.
  EXPECT_EQ(s.track.w, 101 - 22);
  EXPECT_EQ(s.thumb.w, kMinThumbHorizontal);
  // The thumb can travel 79 - 11 = 68 pixels; 100 * 68 / 255 truncates to 26.
  EXPECT_EQ(s.thumb.x - s.track.x, 100 * (79 - 11) / 255);
  gadgetSet(2, 255);
  EXPECT_EQ(s.value, 255);
  EXPECT_EQ(s.thumb.x + s.thumb.w, s.track.x + s.track.w);
  gadgetSet(2, 999);
  EXPECT_EQ(s.value, 255) << "values stay in 0..maximum";
}

TEST_F(RequesterSlider, AClickOnAnArrowStepsOnceWithEveryCallback) {
  open(255);
  quickClick(on(&SliderFields::arrowUp));
  run();
  EXPECT_EQ(slider().value, 4);
  EXPECT_EQ(pressedCalls, 1);
  EXPECT_EQ(changedCalls, 1);
  EXPECT_EQ(releasedCalls, 1);
  quickClick(on(&SliderFields::arrowDown));
  quickClick(on(&SliderFields::arrowDown));
  run();
  EXPECT_EQ(slider().value, 0);
  // One call for the step from 0 to 4 and one for the step back; the second click on the down
  // arrow finds 0 already.
  EXPECT_EQ(changedCalls, 2) << "no change at 0, no changed call";
}

TEST_F(RequesterSlider, HoldingAnArrowStepsOnceAPassWhileThePointerStaysOnIt) {
  open(255);
  moveTo(on(&SliderFields::arrowUp));
  down();
  idle(5);
  moveTo([] { return inside(1, 1); });
  idle(5);
  up();
  run();
  const int value = slider().value;
  // The bounds leave room for the passes that the press and the move themselves take. Had the
  // stepping gone on for the five passes off the arrow, the value would be at least 44.
  EXPECT_GE(value, 4 * 6);
  EXPECT_LE(value, 4 * 8);
  EXPECT_EQ(value % 4, 0);
  EXPECT_EQ(changedCalls, value / 4);
  EXPECT_EQ(releasedCalls, 1);
}

TEST_F(RequesterSlider, AReversedSliderStepsTheOtherWayAndKeepsItsThumbAtTheFarEnd) {
  open(255, 1, 0);
  const SliderFields& s = slider();
  EXPECT_EQ(s.thumb.x + s.thumb.w, s.track.x + s.track.w);
  quickClick(on(&SliderFields::arrowDown));
  run();
  EXPECT_EQ(s.value, 4);
  // The offset is counted from the track's start, so on a reversed slider 0 gives the maximum and
  // the full travel of 68 gives 0.
  EXPECT_EQ(sliderValueAt(*gadgetByNumber(2), 0), 255);
  EXPECT_EQ(sliderValueAt(*gadgetByNumber(2), 68), 0);
}

TEST_F(RequesterSlider, DraggingTheThumbSetsTheValueByItsOffset) {
  open(255);
  moveTo(on(&SliderFields::thumb));
  down();
  moveTo(on(&SliderFields::thumb, 20));
  // Checked during the drag, before the next move: 5167 / 68 gives 75.
  then([this] { EXPECT_EQ(slider().value, (255 * 20 + 67) / 68); });
  moveTo(on(&SliderFields::thumb, 500));
  up();
  run();
  EXPECT_EQ(slider().value, 255);
  EXPECT_GE(changedCalls, 2);
  // 255 / 68 is 3.75. Cut down to 3, the value would put the thumb at 3 * 68 / 255 = 0, a pixel
  // short of where it was dragged; 4 puts it at 1.
  EXPECT_EQ(sliderValueAt(*gadgetByNumber(2), 1), 4) << "rounded up";
}

TEST_F(RequesterSlider, PressingTheTrackMovesTheThumbByItsLength) {
  open(255);
  // The track's middle plus 30 lies well past the thumb, which sits at the start, so the press
  // counts as one on the track.
  quickClick(on(&SliderFields::track, 30));
  run();
  // 2872 / 68 gives 42, and 42 * 68 / 255 gives 11 again: rounding up on the way in and down on
  // the way out keeps the thumb exactly one length on.
  EXPECT_EQ(slider().value, (255 * 11 + 67) / 68);
  EXPECT_EQ(slider().thumb.x - slider().track.x, slider().value * 68 / 255);
}

TEST_F(RequesterSlider, WithMaximumZeroNothingMoves) {
  open(0);
  for (auto part : {&SliderFields::arrowUp, &SliderFields::arrowDown, &SliderFields::track}) {
    click(on(part));
  }
  moveTo(on(&SliderFields::thumb));
  down();
  moveTo(on(&SliderFields::thumb, 40));
  up();
  run();
  EXPECT_EQ(slider().value, 0);
  EXPECT_EQ(pressedCalls + changedCalls + releasedCalls, 0);
}

// In alphabetical order, which the letter keys rely on. Ten items in four rows leave 6 as the
// highest first row.
const char* const kItems[] = {"alpha", "bravo", "charlie", "delta", "echo", "foxtrot",
                              "golf",  "hotel", "india",   "juliet"};

// Builds the list empty and gives it its items before opening. The list is gadget 2, and 255 in
// the definition leaves nothing selected.
struct RequesterList : RequesterRig {
  Requester req{};
  RequesterList() {
    requesterBuild(req, kDefinition, texts, nullptr);
    listSetItems(*gadgetByNumberIn(req, 2), kItems, 10);
    EXPECT_TRUE(requesterOpen(req));
  }
  ~RequesterList() override {
    while (requesterDepth() > 0) requesterClose();
    requesterFree(req);
  }
  static constexpr uint8_t kDefinition[] = {GK_LIST, 10, 4, 0, 255, GK_BUTTON, 1, kDefinitionEnd};
  const char* texts[1] = {"OK"};
  ListFields& list() { return gadgetByNumber(2)->list; }
  static std::function<Point()> row(int r) {
    return [r] {
      const Rect g = gadgetOnScreen(*currentRequester(), *gadgetByNumber(2));
      // 1 pixel of border, then rows of 10 pixels, with 5 to reach the middle: row 2 is hit 26
      // pixels below the list's top.
      return Point{int16_t(g.x + 20), int16_t(g.y + 1 + r * 10 + 5)};
    };
  }
  // The owner's key filter passes keys to the list.
  static int toList(uint16_t k) {
    listKey(*currentRequester(), *gadgetByNumber(2), k);
    // 0 lets the wait go on, so a key ends no wait and the script runs out instead.
    return 0;
  }
};

TEST_F(RequesterList, AClickInTheRowsSelectsAndAnswersTheList) {
  click(row(2));
  // This 2 is the list's gadget number, not the row: the click on row 0 below answers 2 as well.
  EXPECT_EQ(wait(), 2);
  EXPECT_EQ(list().selected, 2);
  click(row(0));
  EXPECT_EQ(wait(), 2);
  EXPECT_EQ(list().selected, 0);
}

TEST_F(RequesterList, KeysMoveTheSelectionAndScrollItIntoView) {
  struct Step {
    uint8_t ascii, scan;
    int selected, first;
  };
  // Each step starts from the state the one before left, so the order counts. The view scrolls as
  // little as it can: a selection below it becomes the last row, as 4 gives a first row of 1, and
  // one above it becomes the first row, as C gives 2. A letter without an item takes the last item
  // if it is past them all, and 0 takes the first.
  const Step keys[] = {
      {0, kScanDown, 0, 0},     {0, kScanEnd, 9, 6},    {0, kScanUp, 8, 6},
      {0, kScanPageUp, 4, 4},   {0, kScanHome, 0, 0},   {0, kScanPageDown, 4, 1},
      {'g', 0x22, 6, 3},        {'C', 0x2E, 2, 2},      {'z', 0x2C, 9, 6},
      {'0', 0x0B, 0, 0},        {0, kScanDown, 1, 0},
  };
  for (const Step& s : keys) {
    key(s.ascii, s.scan);
    EXPECT_EQ(wait(nullptr, toList), kRanOut);
    EXPECT_EQ(list().selected, s.selected) << "key " << int(s.ascii) << "/" << int(s.scan);
    EXPECT_EQ(list().first, s.first) << "key " << int(s.ascii) << "/" << int(s.scan);
    EXPECT_EQ(list().slider->slider.value, list().first);
  }
}

TEST_F(RequesterList, TheEmbeddedSliderScrollsTheRows) {
  const SliderFields& s = list().slider->slider;
  EXPECT_EQ(s.maximum, 6);
  EXPECT_EQ(s.visible, 4);
  EXPECT_EQ(s.thumb.h, std::max(4 * s.track.h / 10, kMinThumbVertical));
  quickClick([this] {
    const Rect r = onScreen(*currentRequester(), list().slider->slider.arrowUp);
    return Point{int16_t(r.x + r.w / 2), int16_t(r.y + r.h / 2)};
  });
  EXPECT_EQ(wait(), kRanOut) << "the slider answers nothing";
  // arrowUp raises the value, so the view goes down by one item while the selection stays as it
  // was.
  EXPECT_EQ(list().first, 1);
  EXPECT_EQ(list().selected, -1);
  // Setting a list sets its first visible row, not its selection, and 50 is held to 10 - 4 = 6.
  gadgetSet(2, 5);
  EXPECT_EQ(list().first, 5);
  gadgetSet(2, 50);
  EXPECT_EQ(list().first, 6);
}

TEST_F(RequesterList, DraggingBelowTheRowsScrollsOneItemAPass) {
  moveTo(row(1));
  down();
  moveTo([] {
    const Rect g = gadgetOnScreen(*currentRequester(), *gadgetByNumber(2));
    return Point{int16_t(g.x + 20), int16_t(g.y + g.h + 10)};
  });
  // Scrolling needs passes of the loop, not pointer movement, so the pointer just rests below the
  // list while the button is held.
  idle(2);
  up();
  EXPECT_EQ(wait(), 2);
  EXPECT_GE(list().first, 3);
  EXPECT_EQ(list().selected, list().first + 3) << "the last visible row follows";
}

}  // namespace
}  // namespace reqtest
