// Requesters built from definitions: list order and numbers, the near-heap records and
// their fatal failure, the sizes of every kind in both System font sizes, the layout of
// columns, rows, tab columns and alignment, centring and the four-level stack.
#include <cstring>
#include <string>
#include <vector>

#include "platform/dos.h"
#include "platform/fatal_exit.h"
#include "platform/near_heap.h"
#include "raster/pixel_layout.h"
#include "raster/raster_draw.h"
#include "requesters/requester_layout.h"
#include "unit/requester_test_support.h"

namespace reqtest {
namespace {

// Builds a requester in its constructor and frees it in its destructor, so a test that stops at a
// failed ASSERT still gives its records back. The vectors passed in are usually temporaries that
// end with the declaration, but the strings and buffers they point to must last as long as the
// object.
struct Built {
  Requester req{};
  Built(const std::vector<uint8_t>& definition, const std::vector<const char*>& texts) {
    requesterBuild(req, definition.data(), texts.data(), nullptr);
  }
  ~Built() { requesterFree(req); }
  // Dereferences without a check, so it is only for numbers that exist; tests for a missing number
  // call gadgetByNumberIn and compare with nullptr.
  Gadget& number(int n) { return *gadgetByNumberIn(req, n); }
};

using RequesterLayout = RequesterRig;

// Numbers are counted from the end of the definition: OK is 1, the row break takes none, the check
// is 2 and the heading itself 3. Past the heading the count jumps, so b is 2049 and a is 2050, and
// neither 4 nor 2051 is found.
TEST_F(RequesterLayout, TheLastGadgetOfTheDefinitionIsNumberOneAndHeadingsRestartAt2049) {
  Built b({GK_LABEL, GK_BUTTON, 0, GK_HEADING, GK_CHECK, GK_NEW_ROW, GK_BUTTON | GA_RIGHT, 1,
           kDefinitionEnd},
          {"a", "b", "h", "c", "OK"});
  EXPECT_EQ(b.req.gadgets->kind, GK_BUTTON);
  EXPECT_EQ(b.req.gadgets->next->kind, GK_NEW_ROW);
  EXPECT_EQ(b.req.gadgets->align, GA_RIGHT);
  EXPECT_STREQ(b.number(1).button.text, "OK");
  EXPECT_EQ(b.number(1).button.isDefault, 1);
  EXPECT_STREQ(b.number(2).toggle.text, "c");
  EXPECT_STREQ(b.number(3).label.text, "h");
  EXPECT_STREQ(b.number(2049).button.text, "b");
  EXPECT_STREQ(b.number(2050).label.text, "a");
  EXPECT_EQ(gadgetByNumberIn(b.req, 4), nullptr);
  EXPECT_EQ(gadgetByNumberIn(b.req, 2051), nullptr);
  EXPECT_EQ(gadgetNumberIn(b.req, b.number(2049)), 2049);
}

// Radio and text field take one entry each from the texts; slider, list and spaces take none. The
// slider's bytes from the third on are width, height, horizontal, reverse, step, value and
// maximum; the list's are columns, rows, count and selection.
TEST_F(RequesterLayout, DefinitionBytesFillTheKindsFields) {
  char buffer[16] = "x";
  Built b({GK_RADIO, 3, GK_TEXT, 12, GK_SLIDER, 1, 2, 60, 11, 1, 1, 4, 7, 200, GK_LIST, 10, 5,
           30, 255, GK_SPACE, 20, 7, GK_ADD_SPACE, 9, GK_TAB_COLUMN, 2, GK_OFFSET, 6,
           kDefinitionEnd},
          {"r", buffer});
  const Gadget& radio = b.number(5);
  EXPECT_EQ(radio.toggle.group, 3);
  EXPECT_EQ(b.number(4).field.maxLength, 12);
  EXPECT_EQ(b.number(4).field.buffer, buffer);
  const SliderFields& s = b.number(3).slider;
  EXPECT_EQ(b.number(3).w, 60);
  EXPECT_EQ(b.number(3).h, 11);
  EXPECT_EQ(s.horizontal, 1);
  EXPECT_EQ(s.reverse, 1);
  EXPECT_EQ(s.step, 4);
  EXPECT_EQ(s.value, 7);
  EXPECT_EQ(s.maximum, 200);
  const ListFields& l = b.number(2).list;
  EXPECT_EQ(l.columns, 10);
  EXPECT_EQ(l.rows, 5);
  EXPECT_EQ(l.count, 30);
  // The selection byte 255 stands for no selection and is stored as -1.
  EXPECT_EQ(l.selected, -1);
  // The list makes this slider itself. It takes no number of its own: the list is 2 and the slider
  // from the definition follows as 3.
  ASSERT_NE(l.slider, nullptr);
  EXPECT_EQ(b.number(1).w, 20);
  EXPECT_EQ(b.number(1).h, 7);
  // Layout codes are kept in the list without numbers, so they are reached through the links, last
  // one of the definition first.
  const Gadget* codes = b.req.gadgets;
  EXPECT_EQ(codes->kind, GK_OFFSET);
  EXPECT_EQ(codes->code.value, 6);
  EXPECT_EQ(codes->next->code.value, 2);
  EXPECT_EQ(codes->next->next->code.value, 9);
}

TEST_F(RequesterLayout, RecordsComeFromTheNearHeapAndGoBack) {
  const std::vector<uint8_t> definition = {GK_LABEL, GK_LIST, 4, 4, 0, 0, GK_BUTTON, 1,
                                           kDefinitionEnd};
  // Three gadgets of more than 64 bytes each, 500 times over, come to more than 96,000 bytes. A
  // near heap reached by 16-bit offsets cannot hold that, so records that were not given back
  // would run it out before the loop ends.
  for (int i = 0; i < 500; ++i) {
    Built b(definition, {"a", "OK"});
    ASSERT_NE(b.req.gadgets, nullptr);
  }
  FarPtr probe = nearAlloc(16);
  EXPECT_NE(probe.seg, 0);
  nearFree(probe);
}

TEST_F(RequesterLayout, NoNearHeapLeftIsFatalWithDI2) {
  // Less than a record's room is left; the message still finds its few bytes.
  static_assert(sizeof(Gadget) > 64);
  FarPtr last{};
  for (FarPtr p = nearAlloc(64); p.seg != 0; p = nearAlloc(64)) last = p;
  nearFree(last);
  ::testing::internal::CaptureStdout();
  // Starts at a value the exit does not use, so a build that returns normally cannot pass for the
  // expected status 0.
  int status = -1;
  try {
    // The exception leaves the constructor, so the destructor does not run and requesterFree is
    // not called for the half-built requester.
    Built b({GK_LABEL, kDefinitionEnd}, {"a"});
  } catch (const machine::ProgramExit& e) {
    status = e.status;
  }
  EXPECT_EQ(status, 0);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "DI2");
}

// One gadget on its own, with the size expected in each font. The text is nullptr for kinds that
// take none.
struct SizeCase {
  const char* name;
  std::vector<uint8_t> definition;
  const char* text;
  int w, h;          // with the 8-pixel font
  int largeW, largeH;  // with the 12-pixel font of 6-pixel glyphs
};

// Has static storage because the table below keeps its address; 16 bytes leave room for the 12
// characters of the field and a terminator.
char field[16];

// Widths follow from the glyphs, 8 or 6 pixels wide. The long button has 14 of them: 112 + 10 =
// 122, or 84 + 10 = 94; OK would come to 26 and gets the least width of 62 instead. A default
// button adds 6 by 4, and a narrow one ignores its text. The field is 12 x 8 + 4 = 100 wide. The
// list's rows are the font height plus 2, so 5 x 10 + 2 = 52 high. Toggles with an empty text take
// no room, while an empty button keeps a height of 6.
const SizeCase kSizes[] = {
    {"Button", {GK_BUTTON, 0, kDefinitionEnd}, "OK", 62, 14, 50, 17},
    {"DefaultButton", {GK_BUTTON, 1, kDefinitionEnd}, "OK", 68, 18, 56, 21},
    {"LongButton", {GK_BUTTON, 0, kDefinitionEnd}, "pAGe sIZe rEAd", 122, 14, 94, 17},
    {"Spacer", {GK_BUTTON, 0, kDefinitionEnd}, "", 0, 6, 0, 6},
    {"NarrowButton", {GK_NARROW_BUTTON, 0, kDefinitionEnd}, "a long text", 26, 14, 22, 17},
    {"NarrowDefault", {GK_NARROW_BUTTON, 1, kDefinitionEnd}, "x", 32, 18, 28, 21},
    {"Radio", {GK_RADIO, 1, kDefinitionEnd}, "RGB", 41, 9, 36, 13},
    {"InvisibleRadio", {GK_RADIO, 1, kDefinitionEnd}, "", 0, 0, 0, 0},
    {"Check", {GK_CHECK, kDefinitionEnd}, "Fine", 50, 9, 42, 13},
    {"InvisibleCheck", {GK_CHECK, kDefinitionEnd}, "", 0, 0, 0, 0},
    {"Field", {GK_TEXT, 12, kDefinitionEnd}, field, 100, 12, 76, 16},
    {"List", {GK_LIST, 10, 5, 0, 255, kDefinitionEnd}, nullptr, 96, 52, 76, 72},
    {"Label", {GK_LABEL, kDefinitionEnd}, "hello", 40, 8, 30, 12},
    {"Space", {GK_SPACE, 20, 7, kDefinitionEnd}, nullptr, 20, 7, 20, 7},
    {"Slider", {GK_SLIDER, 0, 0, 60, 11, 1, 0, 1, 0, 9, kDefinitionEnd}, nullptr, 60, 11, 60, 11},
};

struct RequesterSizes : RequesterRig, ::testing::WithParamInterface<SizeCase> {};

TEST_P(RequesterSizes, EachKindIsSizedByItsRule) {
  const SizeCase& c = GetParam();
  for (bool large : {false, true}) {
    // The small font has to come first, as nothing in the loop switches back from the large one.
    if (large) useLargeFont();
    // Built anew for each font, because layout writes the size and, for a narrow button, the kind
    // into the record.
    Built b(c.definition, {c.text});
    requesterLayout(b.req);
    const Gadget& g = *b.req.gadgets;
    EXPECT_EQ(g.w, large ? c.largeW : c.w) << (large ? "large" : "small");
    EXPECT_EQ(g.h, large ? c.largeH : c.h) << (large ? "large" : "small");
    EXPECT_NE(g.kind, GK_NARROW_BUTTON) << "a narrow button is a button after layout";
  }
}

// gtest needs a unique name for each case, made of letters, digits and underscores, so the names
// in the table must keep to that.
INSTANTIATE_TEST_SUITE_P(Requester, RequesterSizes, ::testing::ValuesIn(kSizes),
                         [](const auto& p) { return std::string(p.param.name); });

// The first pass has already turned the kind into GK_BUTTON, so the second cannot tell by the
// kind. Sized as a plain button, the 11 glyphs would give 88 + 10 = 98.
TEST_F(RequesterLayout, ANarrowButtonStaysNarrowWhenLaidOutAgain) {
  Built b({GK_NARROW_BUTTON, 0, kDefinitionEnd}, {"a long text"});
  for (int pass = 0; pass < 2; ++pass) {
    requesterLayout(b.req);
    EXPECT_EQ(b.req.gadgets->kind, GK_BUTTON);
    EXPECT_EQ(b.req.gadgets->w, 26) << "pass " << pass;
  }
}

// The label's row is 40 + 5 = 45 wide, and 8 more for the margins give 53. The long title has 17
// glyphs, 136 + 8 = 144, and wins over the row. A title raises the height by 6 because its bar is
// 10 high and not 4.
TEST_F(RequesterLayout, RequesterSizeFromItsWidestRowTitleAndRows) {
  struct Case {
    const char* title;
    int w, h;
  };
  for (const Case& c : {Case{nullptr, 53, 18}, Case{"Title", 53, 24},
                        Case{"A long title here", 144, 24}}) {
    Built b({GK_LABEL, kDefinitionEnd}, {"hello"});
    b.req.title = c.title;
    requesterLayout(b.req);
    EXPECT_EQ(b.req.rect.w, c.w) << (c.title ? c.title : "untitled");
    EXPECT_EQ(b.req.rect.h, c.h) << (c.title ? c.title : "untitled");
    EXPECT_EQ(b.req.titleBar, (Rect{0, 0, int16_t(c.w), int16_t(c.title ? 10 : 4)}));
  }
}

TEST_F(RequesterLayout, TheLargeFontWidensMarginsTitleAndRoundsToTheByte) {
  useLargeFont();
  Built b({GK_LABEL, kDefinitionEnd}, {"hello"});  // 30 wide: row 35, + 12 = 47, to 48
  b.req.title = "T";
  requesterLayout(b.req);
  EXPECT_EQ(b.req.rect.w, 48);
  EXPECT_EQ(b.req.rect.h, 16 + 6 + 14);
  EXPECT_EQ(b.req.titleBar.h, 16);
}

TEST_F(RequesterLayout, ALabelAndItsFieldShareALineAboveARowOfItsOwn) {
  char text[4] = "";
  Built b({GK_LABEL, GK_BESIDE, GK_TEXT, 3, GK_NEW_ROW, GK_BUTTON | GA_RIGHT, 0, kDefinitionEnd},
          {"ab", text, "OK"});
  requesterLayout(b.req);
  // The button's row decides the width: 62 + 5 + 8 = 75, against 16 + 5 + 28 + 5 + 8 = 62 for the
  // label and field. The height is 6 above, 12 for the first line, a gap of 2, 14 for the button
  // and 4 below.
  EXPECT_EQ(b.req.rect.w, 75);
  EXPECT_EQ(b.req.rect.h, 38);
  const Gadget& label = b.number(3);
  const Gadget& fieldGadget = b.number(2);
  const Gadget& ok = b.number(1);
  // The label is 4 lower than the field's 12 pixels and is centred on it, hence 8 and not 6. The
  // field begins 5 pixels after the label, at 6 + 16 + 5 = 27.
  EXPECT_EQ((Rect{label.x, label.y, label.w, label.h}), (Rect{6, 8, 16, 8}));
  EXPECT_EQ((Rect{fieldGadget.x, fieldGadget.y, fieldGadget.w, fieldGadget.h}), (Rect{27, 6, 28, 12}));
  // Right-aligned, yet at the left margin: its row is the widest, so there is no room to shift it.
  EXPECT_EQ((Rect{ok.x, ok.y, ok.w, ok.h}), (Rect{6, 20, 62, 14}));
}

TEST_F(RequesterLayout, TheButtonsOfARowGoToBothEdges) {
  Built b({GK_LABEL | GA_CENTRE, GK_NEW_ROW, GK_BUTTON, 0, GK_NEW_COLUMN, GK_BUTTON | GA_RIGHT, 1,
           kDefinitionEnd},
          {"twenty characters..", "cANCEl", "OK"});
  requesterLayout(b.req);
  const int w = b.req.rect.w;
  // The label's 19 glyphs make 152 pixels, which is the widest row.
  EXPECT_EQ(w, 152 + 5 + 8);
  EXPECT_EQ(b.number(2).x, 6);
  EXPECT_EQ(b.number(1).x + b.number(1).w, w - 7);
  // The inner width is w less 6 on the left and 7 on the right. Here that equals the label's 152,
  // so centring shifts it by 0.
  EXPECT_EQ(b.number(3).x, 6 + (w - 13 - 152) / 2);
  EXPECT_EQ(b.number(1).y, b.number(2).y - 2) << "the default button is 4 taller, centred";
}

// A tab column is as wide as its widest gadget in any row: 32 for cccc in column 0 and 16 for bb
// in column 1. Column 1 therefore starts at 6 + 32 + 5 = 43 in both rows, even beside the short a.
TEST_F(RequesterLayout, TabColumnsLineUpAcrossRows) {
  Built b({GK_TAB_COLUMN, 0, GK_LABEL, GK_NEW_COLUMN, GK_TAB_COLUMN, 1, GK_LABEL, GK_NEW_ROW,
           GK_TAB_COLUMN, 0, GK_LABEL, GK_NEW_COLUMN, GK_TAB_COLUMN, 1, GK_LABEL, kDefinitionEnd},
          {"a", "bb", "cccc", "d"});
  requesterLayout(b.req);
  EXPECT_EQ(b.req.rect.w, 32 + 5 + 16 + 5 + 8);
  EXPECT_EQ(b.number(4).x, 6);
  EXPECT_EQ(b.number(2).x, 6);
  EXPECT_EQ(b.number(3).x, 43);
  EXPECT_EQ(b.number(1).x, 43);
}

TEST_F(RequesterLayout, OffsetsSpacesAndRules) {
  Built b({GK_OFFSET, 10, GK_LABEL, GK_ADD_SPACE, 5, GK_LABEL, GK_RULE, GK_LABEL | GA_RIGHT,
           kDefinitionEnd},
          {"a", "b", "wide label"});
  requesterLayout(b.req);
  EXPECT_EQ(b.number(4).x, 16);
  // The offset also holds for the gadget after the extra space, not just for the first one.
  EXPECT_EQ(b.number(3).x, 16);
  // 8 is the label's height, 1 the usual gap in a column and 5 the added space.
  EXPECT_EQ(b.number(3).y, b.number(4).y + 8 + 1 + 5);
  const Gadget& rule = b.number(2);
  // The rule ignores margins and offset and runs from frame to frame, one pixel in on each side.
  EXPECT_EQ((Rect{rule.x, rule.w, rule.h}), (Rect{1, int16_t(b.req.rect.w - 2), 3}));
  EXPECT_EQ(b.number(1).x + b.number(1).w, b.req.rect.w - 7);
}

TEST_F(RequesterLayout, OpeningCentresBelowTheMenuBar) {
  Built b({GK_LABEL, kDefinitionEnd}, {"hello"});
  ASSERT_TRUE(requesterOpen(b.req));
  EXPECT_EQ(b.req.rect.x, (640 - 53) / 2);
  EXPECT_EQ(b.req.rect.y, (480 - 18) / 2);
  requesterClose();
  eventLoopHooks.menuBarBottom = [] { return int16_t(12); };
  ASSERT_TRUE(requesterOpen(b.req));
  // The bar's 12 pixels are taken off before centring and added again after it: 225 + 12 = 237,
  // where 231 was the place without a bar.
  EXPECT_EQ(b.req.rect.y, (480 - 18 - 12) / 2 + 12);
  requesterClose();
}

TEST_F(RequesterLayout, OpeningDrawsFrameTitleBarAndBody) {
  Built b({GK_LABEL, kDefinitionEnd}, {"hello"});
  b.req.title = "T";
  // A colour that neither frame nor body uses, so an untouched pixel can be told from a drawn one.
  rasterFill(screenState.screen, 3);
  ASSERT_TRUE(requesterOpen(b.req));
  const Rect& r = b.req.rect;
  Raster& s = screenState.screen;
  // Hidden while pixels are read, so that the pointer's image cannot be taken for the requester's.
  pointerHide();
  EXPECT_EQ(getPixel(s, r.x, r.y + r.h / 2), 0);
  EXPECT_EQ(getPixel(s, r.x + r.w - 1, r.y + r.h - 1), 0);
  EXPECT_EQ(getPixel(s, r.x + 1, r.y + 1), 0) << "title bar";
  EXPECT_EQ(getPixel(s, r.x + 1, r.y + r.h - 2), 15) << "body";
  EXPECT_EQ(getPixel(s, r.x - 1, r.y), 3) << "outside stays";
  pointerShow();
  requesterClose();
}

// Filled by the redraw hooks, which capture nothing and so need it at file scope. It outlives a
// test, so a test that counts entries clears it first.
std::vector<Rect> repaired;

TEST_F(RequesterLayout, FourLevelsStackAndAFifthIsNotOpened) {
  repaired.clear();
  requesterScreenHooks.redrawRects = [](const Rect* rects, int count) {
    repaired.insert(repaired.end(), rects, rects + count);
  };
  Built levels[5] = {{{GK_LABEL, kDefinitionEnd}, {"one"}},
                     {{GK_LABEL, kDefinitionEnd}, {"two"}},
                     {{GK_LABEL, kDefinitionEnd}, {"three"}},
                     {{GK_LABEL, kDefinitionEnd}, {"four"}},
                     {{GK_LABEL, kDefinitionEnd}, {"five"}}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(requesterOpen(levels[i].req));
    EXPECT_EQ(requesterDepth(), i + 1);
    EXPECT_EQ(currentRequester(), &levels[i].req);
  }
  EXPECT_FALSE(requesterOpen(levels[4].req));
  EXPECT_EQ(requesterDepth(), 4);
  EXPECT_EQ(currentRequester(), &levels[3].req);
  EXPECT_EQ(levels[4].req.rect.w, 0) << "not laid out either";
  // Closing takes the top level, so the order is the reverse of opening. Each close repairs one
  // rectangle, that of the requester just closed; the record stays readable because only the
  // destructor of Built frees it.
  for (int i = 3; i >= 0; --i) {
    requesterClose();
    EXPECT_EQ(requesterDepth(), i);
    ASSERT_EQ(repaired.size(), size_t(4 - i));
    EXPECT_EQ(repaired.back(), levels[i].req.rect);
  }
  EXPECT_EQ(currentRequester(), nullptr);
}

TEST_F(RequesterLayout, ClosingARequesterOnTopDrawsTheOneBelowAgain) {
  Built below({GK_LABEL, kDefinitionEnd}, {"a much wider requester below"});
  Built above({GK_LABEL, kDefinitionEnd}, {"top"});
  // Wipes the whole screen instead of one rectangle, so the lower requester's pixels can be there
  // afterwards only if it is drawn after the repair.
  requesterScreenHooks.redrawRects = [](const Rect* rects, int) {
    rasterFill(screenState.screen, 3);
    repaired.assign(rects, rects + 1);
  };
  ASSERT_TRUE(requesterOpen(below.req));
  ASSERT_TRUE(requesterOpen(above.req));
  requesterClose();
  const Rect& r = below.req.rect;
  pointerHide();
  EXPECT_EQ(getPixel(screenState.screen, r.x, r.y + 5), 0) << "its frame is back";
  EXPECT_EQ(getPixel(screenState.screen, r.x + 2, r.y + r.h - 2), 15) << "and its body";
  EXPECT_EQ(getPixel(screenState.screen, r.x - 2, r.y), 3);
  pointerShow();
  requesterClose();
}

}  // namespace
}  // namespace reqtest
