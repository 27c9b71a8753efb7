// The modal loop: Enter and Esc, buttons tracked until release, radio buttons and check
// boxes, the filters, and text fields with their cursor, selection, lower case and Tab.
#include <cstring>
#include <string>
#include <vector>

#include "raster/raster_draw.h"
#include "unit/requester_test_support.h"

namespace reqtest {
namespace {

using RequesterWait = OpenRequesterRig;

// Gadgets are numbered from the end of the definition and the column break takes no number, so the
// first button here is 2, the one Esc answers, and the second is 1, the one Enter answers.
const std::vector<uint8_t> kTwoButtons = {GK_BUTTON, 0, GK_NEW_COLUMN, GK_BUTTON | GA_RIGHT, 1,
                                          kDefinitionEnd};

struct KeyCase {
  const char* name;
  std::vector<uint8_t> definition;
  int enter;  // answer, or kRanOut when the key does nothing
  int esc;
};

// In CancelOnly the label takes number 1, so Enter finds no button there and the script runs out,
// while Esc still answers 2. DefaultOnly is the reverse: the label is 2 and the button 1.
const KeyCase kKeyCases[] = {
    {"TwoButtons", kTwoButtons, 1, 2},
    {"TwoLabels", {GK_LABEL, GK_LABEL, kDefinitionEnd}, kRanOut, kRanOut},
    {"CancelOnly", {GK_BUTTON, 0, GK_LABEL, kDefinitionEnd}, kRanOut, 2},
    {"DefaultOnly", {GK_LABEL, GK_BUTTON, 1, kDefinitionEnd}, 1, kRanOut},
    {"SpacerIsAButton", {GK_BUTTON, 0, GK_BUTTON, 1, kDefinitionEnd}, 1, 2},
};

struct RequesterKeys : OpenRequesterRig, ::testing::WithParamInterface<KeyCase> {};

TEST_P(RequesterKeys, EnterAnswersOneAndEscTwoOnlyWhenTheyAreButtons) {
  const KeyCase& c = GetParam();
  open(c.definition, {"first", "second"});
  key(0x0D, kScanEnter);
  EXPECT_EQ(wait(), c.enter);
  // An answer leaves the requester open, so Esc is tried on the same gadgets; no step of the Enter
  // wait may run ahead of it.
  steps.clear();
  key(0x1B, kScanEsc);
  EXPECT_EQ(wait(), c.esc);
}

INSTANTIATE_TEST_SUITE_P(Requester, RequesterKeys, ::testing::ValuesIn(kKeyCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(RequesterWait, AButtonAnswersWhenReleasedOnIt) {
  open(kTwoButtons, {"cANCEl", "OK"});
  click([] { return centreOf(2); });
  EXPECT_EQ(wait(), 2);
  click([] { return centreOf(1); });
  EXPECT_EQ(wait(), 1);
}

TEST_F(RequesterWait, ReleasingOutsideAnswersNothingAndTheLoopGoesOn) {
  open(kTwoButtons, {"cANCEl", "OK"});
  const Point centre = centreOf(1);
  const int before = pixel(centre.x, centre.y);
  int held = -1;
  int away = -1;
  // Each step has a wait of its own, which gives the loop a turn to redraw the button between a
  // pointer move and the check after it.
  moveTo([] { return centreOf(1); });
  down();
  then([&] { held = pixel(centre.x, centre.y); });
  moveTo([] { return inside(2, 2); });
  then([&] { away = pixel(centre.x, centre.y); });
  up();
  click([] { return centreOf(1); });
  // The release at (2, 2) must not end the wait. Had it done so, the steps of the second click
  // would still be queued and the script not empty.
  EXPECT_EQ(wait(), 1);
  EXPECT_NE(held, before) << "shown pressed while the pointer is on it";
  EXPECT_EQ(away, before) << "and not once it has left";
  EXPECT_TRUE(steps.empty());
}

TEST_F(RequesterWait, RadioButtonsClearTheirGroupAndCheckBoxesToggle) {
  // The byte after GK_RADIO is the group. Numbers run from 5 down to 1, so "one" (5) and "two" (4)
  // share group 1 and "other" (3) is alone in group 2.
  open({GK_RADIO, 1, GK_RADIO, 1, GK_RADIO, 2, GK_CHECK, GK_BUTTON, 1, kDefinitionEnd},
       {"one", "two", "other", "box", "OK"});
  Gadget& one = *gadgetByNumber(5);
  Gadget& two = *gadgetByNumber(4);
  Gadget& other = *gadgetByNumber(3);
  Gadget& box = *gadgetByNumber(2);
  gadgetSet(3, 1);
  click([] { return centreOf(5); });
  EXPECT_EQ(wait(), 5);
  EXPECT_EQ(one.toggle.state, 1);
  click([] { return centreOf(4); });
  EXPECT_EQ(wait(), 4);
  EXPECT_EQ(one.toggle.state, 0);
  EXPECT_EQ(two.toggle.state, 1);
  EXPECT_EQ(other.toggle.state, 1) << "another group";
  click([] { return centreOf(4); });
  EXPECT_EQ(wait(), 4);
  EXPECT_EQ(two.toggle.state, 1) << "a chosen radio button stays chosen";
  click([] { return centreOf(2); });
  EXPECT_EQ(wait(), 2);
  EXPECT_EQ(box.toggle.state, 1);
  click([] { return centreOf(2); });
  EXPECT_EQ(wait(), 2);
  EXPECT_EQ(box.toggle.state, 0);
}

// The filters below capture nothing, so they hand what they were given to the test through these.
int clicked[3];
int keyed = 0;

TEST_F(RequesterWait, FiltersAnswerFirstWhenTheyAnswerNonzero) {
  open(kTwoButtons, {"cANCEl", "OK"});
  // x counts from the requester's left edge: the click at inside(3, 5) answers 77, while the
  // centre of gadget 2 lies at 10 or beyond and gets 0.
  auto clickFilter = [](int x, int y, int button) {
    clicked[0] = x;
    clicked[1] = y;
    clicked[2] = button;
    return x < 10 ? 77 : 0;
  };
  auto keyFilter = [](uint16_t k) {
    keyed = k;
    return k == 'x' ? 88 : 0;
  };
  click([] { return inside(3, 5); });
  EXPECT_EQ(wait(clickFilter, keyFilter), 77);
  EXPECT_EQ(clicked[0], 3);
  EXPECT_EQ(clicked[1], 5);
  EXPECT_EQ(clicked[2], 1);
  click([] { return centreOf(2); });
  EXPECT_EQ(wait(clickFilter, keyFilter), 2) << "a zero answer lets the gadget act";
  key('x');
  EXPECT_EQ(wait(clickFilter, keyFilter), 88);
  key(0x0D, kScanEnter);
  EXPECT_EQ(wait(clickFilter, keyFilter), 1);
  EXPECT_EQ(keyed, 0x0D);
}

// The requester edits these arrays in place, so the tests read them after each wait. The 5 after
// GK_TEXT is the maximum length, which leaves room for the closing null. The fields are numbers 3
// and 2, the button 1.
struct RequesterFields : OpenRequesterRig {
  char first[8] = "abc";
  char second[8] = "";
  RequesterFields() {
    open({GK_TEXT, 5, GK_TEXT, 5, GK_BUTTON, 1, kDefinitionEnd}, {first, second, "OK"});
  }
  // One key; answers what the loop answered.
  int strike(uint8_t ascii, uint8_t scan = 0x10) {
    key(ascii, scan);
    return wait();
  }
};

TEST_F(RequesterFields, TheFirstFieldIsActiveWithTheCursorAtItsEnd) {
  EXPECT_EQ(req.activeField, gadgetByNumber(3));
  EXPECT_EQ(req.selStart, 3);
  EXPECT_EQ(req.selEnd, 3);
}

TEST_F(RequesterFields, TypedCapitalsGoInLowerCaseAndEveryEditAnswersTheField) {
  EXPECT_EQ(strike('A'), 3);
  EXPECT_STREQ(first, "abca");
  EXPECT_EQ(strike('Z'), 3);
  EXPECT_STREQ(first, "abcaz");
  EXPECT_EQ(strike('q'), 3) << "beyond the maximum length the key still answers";
  EXPECT_STREQ(first, "abcaz");
  EXPECT_EQ(strike(0x08, kScanBackspace), 3);
  EXPECT_STREQ(first, "abca");
  EXPECT_EQ(strike('.'), 0) << "after a dot the loop answers 0";
  EXPECT_STREQ(first, "abca.");
}

// Cursor keys do not end the wait, so one wait plays them up to the first edit. From "abc", Home
// and Right put the cursor at 1 and X gives "axbc"; End and Left put it at 3, where Delete takes
// the c.
TEST_F(RequesterFields, CursorKeysMoveWithoutAnsweringAndEditsHappenAtTheCursor) {
  key(0, kScanHome);
  key(0, kScanRight);
  key('X');
  EXPECT_EQ(wait(), 3);
  EXPECT_STREQ(first, "axbc");
  key(0, kScanEnd);
  key(0, kScanLeft);
  key(0, kScanDelete);
  EXPECT_EQ(wait(), 3);
  EXPECT_STREQ(first, "axb");
  key(0, kScanHome);
  key(0x08, kScanBackspace);
  EXPECT_EQ(wait(), 3) << "Backspace at the start changes nothing but answers";
  EXPECT_STREQ(first, "axb");
  key(0, kScanEnd);
  key(0, kScanDelete);
  EXPECT_EQ(wait(), 3);
  EXPECT_STREQ(first, "axb");
}

TEST_F(RequesterFields, TabGoesToTheNextFieldAndWraps) {
  key(0x09, kScanTab);
  key('m');
  EXPECT_EQ(wait(), 2);
  EXPECT_STREQ(second, "m");
  EXPECT_EQ(req.activeField, gadgetByNumber(2));
  // Tab passes over the button, back to field 3, where n lands at the end of "abc".
  key(0x09, kScanTab);
  key('n');
  EXPECT_EQ(wait(), 3);
  EXPECT_STREQ(first, "abcn");
}

TEST_F(RequesterFields, ASelectionIsReplacedByTypingAndCollapsedByTheArrows) {
  gadgetSetText(3, "hello", true);
  EXPECT_EQ(req.selStart, 0);
  EXPECT_EQ(req.selEnd, 5);
  // Right drops the selection and leaves the cursor at 5, where the full field refuses the s. Had
  // the selection stayed, the text would now be "s".
  key(0, kScanRight);
  key('s');
  EXPECT_EQ(wait(), 3);
  EXPECT_STREQ(first, "hello") << "the field is full";
  gadgetSetText(3, "hello", true);
  key('J');
  EXPECT_EQ(wait(), 3);
  EXPECT_STREQ(first, "j");
  gadgetSetText(3, "hello", true);
  key(0, kScanLeft);
  key('y');
  EXPECT_EQ(wait(), 3);
  EXPECT_STREQ(first, "hello");
  // A full field cannot show where Left puts the cursor; with "ab" there is room, and y lands in
  // front.
  gadgetSetText(3, "ab", true);
  key(0, kScanLeft);
  key('y');
  EXPECT_EQ(wait(), 3);
  EXPECT_STREQ(first, "yab");
  gadgetSetText(3, "abcd", true);
  key(0, kScanDelete);
  EXPECT_EQ(wait(), 3);
  EXPECT_STREQ(first, "");
}

TEST_F(RequesterFields, AClickPutsTheCursorAtTheNearestBoundaryAndADragSelects) {
  // The text starts 2 pixels inside the field and glyphs are 8 wide, so textAt(1, 3) is r.x + 13.
  // The rectangle is looked up when the step runs.
  auto textAt = [](int chars, int plus) {
    return [chars, plus] {
      const Rect r = gadgetOnScreen(*currentRequester(), *gadgetByNumber(2));
      return Point{int16_t(r.x + 2 + 8 * chars + plus), int16_t(r.y + r.h / 2)};
    };
  };
  gadgetSetText(2, "wxyz", false);
  click(textAt(1, 3));
  key('k');
  EXPECT_EQ(wait(), 2);
  EXPECT_STREQ(second, "wkxyz") << "3 pixels into a character: before it";
  EXPECT_EQ(req.activeField, gadgetByNumber(2));
  gadgetSetText(2, "wxyz", false);
  click(textAt(1, 4));
  key('m');
  EXPECT_EQ(wait(), 2);
  EXPECT_STREQ(second, "wxmyz") << "half a character: after it";
  gadgetSetText(2, "wxyz", false);
  // A drag to the left: pressed at boundary 3 and released nearest boundary 1, it selects "xy",
  // which q replaces.
  moveTo(textAt(3, 0));
  down();
  moveTo(textAt(1, 1));
  up();
  key('q');
  EXPECT_EQ(wait(), 2);
  EXPECT_STREQ(second, "wqz");
}

TEST_F(RequesterFields, SetNumberAndSetTextKeepTheMaximumLength) {
  gadgetSetNumber(2, -1234);
  EXPECT_STREQ(second, "-1234");
  // The sign counts towards the five characters, so -1234 just fits, while 987654 loses its last
  // digit.
  gadgetSetNumber(2, 987654);
  EXPECT_STREQ(second, "98765");
  gadgetSetText(3, "a long text", false);
  EXPECT_STREQ(first, "a lon");
  EXPECT_EQ(req.selStart, 5) << "the active field's cursor goes to the end";
}

}  // namespace
}  // namespace reqtest
