// The menu tree as the user reads it: every title, item text, mark column, shortcut and
// sub-item by its command code; marks and enabled states written by code.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "input/commands.h"
#include "input/measuring_units.h"
#include "input/menu_marks.h"
#include "input/menu_records.h"

namespace {

// What the user reads for a code: the item's text after its mark column, or the sub-item's
// text, up to the next sub-item.
std::string entryText(uint16_t code) {
  const MenuItem* item = menuItemOf(code);
  // The bracketed texts stand in for a null pointer, so a missing entry fails its comparison with
  // a readable message instead of crashing the test.
  if (!item) return "(none)";
  const bool sub = menuSubCount(*item) > 0;
  // An item with sub-items is read through them even for its own code: 0x307 gives "90 dEGREEz"
  // with its key, 0x317 gives "180 dEGREEz". Only a plain item's text has the mark column to skip.
  const char* begin = sub ? menuSubText(*item, commandSub(code)) : item->text + 1;
  if (!begin) return "(no sub-item)";
  return std::string(begin, menuItemTextEnd(begin));
}

// A code holds the title in its high byte, the item in the low four bits and the sub-item in the
// four bits between: 0x317 is title 3, item 7, second sub-item. The first sub-item has 0 there and
// so shares the item's code.
struct Entry {
  uint16_t code;
  const char* text;
};

// Ellipsis "\x0E\x0F", shortcut after "\t".
const Entry kEntries[] = {
    {0x101, "qUOl-pAINt! vERSIOn 1.0\x0E\x0F"},
    {0x201, "nEw"},
    {0x202, "rEVERt"},
    {0x203, "lOAd\x0E\x0F\tL"},
    {0x204, "sAVe\tS"},
    {0x205, "sAVe aS\x0E\x0F"},
    {0x206, "pAGe\x1D" "sPARe\tj"},
    {0x207, "pAGe\x1A" "sPARe\tJ"},
    {0x208, "tHIs pAGe"},
    {0x218, "pICTURe"},
    {0x228, "bRUSh"},
    {0x238, "sTENCIl"},
    {0x248, "PCX"},
    {0x258, "PCC"},
    {0x209, "vIEw pAGe\tV"},
    {0x20A, "pAGe sIZe\x0E\x0F"},
    {0x20B, "cHOOSe pR\x0E\x0F"},
    {0x20C, "pRINT\x0E\x0F"},
    {0x20D, "qUIt\tQ"},
    {0x301, "reSTORe\tB"},
    {0x302, "oUTLINe\tO"},
    {0x303, "bOTh\th"},
    {0x313, "wIDTh"},
    {0x323, "hEIGHt"},
    {0x304, "bOTh\tH"},
    {0x314, "wIDTh\tX"},
    {0x324, "hEIGHt\tY"},
    {0x305, "bOTh\tZ"},
    {0x315, "wIDTh"},
    {0x325, "hEIGHt"},
    {0x306, "lEFt-tO-rIGHt\tx"},
    {0x316, "tOp-tO-BOTTOm\ty"},
    {0x307, "90 dEGREEz\tz"},
    {0x317, "180 dEGREEz"},
    {0x327, "aNy aNGLe"},
    {0x308, "lEFt-aNd-rIGHt"},
    {0x318, "uP-aNd-dOWn"},
    {0x309, "lEFt-aNd-rIGHt"},
    {0x319, "uP-aNd-dOWn"},
    {0x30A, "lOAd\x0E\x0F"},
    {0x30B, "sAVe\x0E\x0F"},
    {0x401, "pAINt\tF1"},
    {0x402, "sINGLe-cOLOr\tF2"},
    {0x403, "rEPLACe\tF3"},
    {0x404, "sMEAr\tF4"},
    {0x405, "sHADe\tF5"},
    {0x406, "cYCLe\tF6"},
    {0x407, "sMOOTh\tF7"},
    {0x408, "mULTi-cYCLe\tM"},
    {0x501, "sTENCIl oN\t`"},
    {0x502, "mAKe\x0E\x0F"},
    {0x503, "lOCk fOREGROUNd"},
    {0x504, "rEVERSe"},
    {0x505, "dISCARd"},
    {0x506, "lOAd\x0E\x0F"},
    {0x507, "sAVe\x0E\x0F"},
    {0x508, "fIx"},
    {0x518, "fREe"},
    {0x601, "cHOOSe\x0E\x0F"},
    {0x602, "pLAIn"},
    {0x603, "bOLd"},
    {0x604, "uNDERLINe"},
    {0x605, "iTALIc"},
    {0x606, "8 pIXEl"},
    {0x607, "12 pIXEl"},
    {0x608, "18 pIXEl"},
    {0x609, "24 pIXEl"},
    {0x60A, "36 pIXEl"},
    {0x60B, "48 pIXEl"},
    {0x60C, "56 pIXEl"},
    {0x60D, "72 pIXEl"},
    {0x60E, "96 pIXEl"},
    {0x701, "iNFo bAr\tF9"},
    {0x702, "cOORDIANTEz\tAlt-O"},
    {0x703, "\x0E\x0FiN pIXELz"},
    {0x704, "aNTi-aLIAz\tAlt-A"},
    {0x705, "cOLORIZe\tAlt-R"},
    {0x706, "TRANSLUCENt\tAlt-T"},
    {0x707, "cYCLe cLRs\tTab"},
    {0x708, "pICTURe"},
    {0x718, "bRUSh"},
    {0x709, "pICTURe"},
    {0x719, "bRUSh"},
    {0x70A, "dIALOg\x0E\x0F\tp"},
    {0x71A, "rESTORe"},
    {0x72A, "dEFAULt"},
    {0x73A, "fROm bRUSh"},
    {0x70B, "pICTURe"},
    {0x71B, "bRUSh"},
    {0x801, "fASt fEEDBACk"},
    {0x802, "sQUARe aSPECt"},
    {0x803, "vIDEo pATTERNz"},
    {0x804, "hALFTONEz"},
    {0x805, "bRUSh hANDLe"},
    {0x806, "eXCLUDe eDGe"},
    {0x807, "bACKUp pICt"},
    {0x808, "iNCHEz"},
    {0x809, "cENTIMETERz"},
    {0x80A, "POINTz (1/72\")"},
    {0x80B, "sPARe pREFz\x0E\x0F"},
};

// Only the records are checked, nothing is measured or drawn, so no machine or font is set up. The
// tree is built anew for each test, which gives marks and enabled states their starting values;
// the command table is cleared on both sides so that handlers set by one test do not reach
// another.
struct MenuTree : ::testing::Test {
  MenuTree() {
    menuTreeBuild();
    commandTableClear();
  }
  ~MenuTree() override { commandTableClear(); }
};

TEST_F(MenuTree, EveryCodeNamesItsText) {
  // EXPECT rather than ASSERT, so one run lists each wrong text with its code in hex.
  for (const Entry& e : kEntries) EXPECT_EQ(entryText(e.code), e.text) << std::hex << e.code;
}

TEST_F(MenuTree, TitlesInOrderWithTheirItemCounts) {
  const char* titles[] = {"?", "pICTURe", "bRUSh", "tECHNIQUEz", "sTENCIl", "fONt", "mISc.",
                          "pREFERENCEz"};
  const int counts[] = {1, 13, 11, 8, 8, 14, 11, 11};
  for (int t = 1; t <= 8; ++t) {
    const MenuTitle* title = menuTitleAt(t);
    // A null title would be dereferenced on the next line, so this one has to stop the test.
    ASSERT_NE(title, nullptr);
    EXPECT_STREQ(title->text, titles[t - 1]);
    // The two lookups together pin the count: the last item must exist and the one after it must
    // not.
    EXPECT_NE(menuItemAt(*title, counts[t - 1]), nullptr) << t;
    EXPECT_EQ(menuItemAt(*title, counts[t - 1] + 1), nullptr) << t;
  }
  EXPECT_EQ(menuTitleAt(9), nullptr);
  // The picture menu has 13 items, so item 14 is the first code past its end and must answer null.
  EXPECT_EQ(menuItemOf(0x20E), nullptr);
}

TEST_F(MenuTree, SubItemCountsAndSeparators) {
  // The count includes the first sub-item, the one under the item's own code: 0x208 to 0x258 make
  // 6. A plain item counts 0, not 1.
  const struct {
    uint16_t code;
    int subs;
    bool separator;
  } cases[] = {{0x208, 6, true},  {0x303, 3, false}, {0x307, 3, true}, {0x305, 3, true},
               {0x508, 2, false}, {0x70A, 4, false}, {0x709, 2, true}, {0x201, 0, false},
               {0x407, 0, true},  {0x80A, 0, true},  {0x80B, 0, false}};
  for (const auto& c : cases) {
    const MenuItem* item = menuItemOf(c.code);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(menuSubCount(*item), c.subs) << std::hex << c.code;
    EXPECT_EQ((item->flags & MIF_SEPARATOR) != 0, c.separator) << std::hex << c.code;
  }
}

TEST_F(MenuTree, MarkColumnsBeforeTheFirstRefresh) {
  EXPECT_EQ(menuItemOf(CMD_QUIT)->text[0], ' ');
  EXPECT_EQ(menuItemOf(CMD_STENCIL_ON)->text[0], MT_CHECK_OFF);
  // Radio items start with a mark of their own, MT_RADIO_NEW; setMark and refreshMarks then write
  // MT_RADIO_ON or MT_RADIO_OFF over it.
  EXPECT_EQ(menuItemOf(CMD_MODE_PAINT)->text[0], MT_RADIO_NEW);
  EXPECT_EQ(menuItemOf(CMD_UNIT_POINTS)->text[0], MT_RADIO_NEW);
}

// What already stands in the mark column decides what setMark may write: a check item gets check
// marks, a radio item radio marks, and a blank column stays blank.
TEST_F(MenuTree, SetMarkWritesCheckAndRadioMarksOnly) {
  setMark(true, CMD_STENCIL_ON);
  EXPECT_EQ(menuItemOf(CMD_STENCIL_ON)->text[0], MT_CHECK_ON);
  EXPECT_TRUE(itemMarked(CMD_STENCIL_ON));
  setMark(false, CMD_STENCIL_ON);
  EXPECT_EQ(menuItemOf(CMD_STENCIL_ON)->text[0], MT_CHECK_OFF);
  setMark(true, CMD_MODE_PAINT + 2);
  EXPECT_EQ(menuItemOf(CMD_MODE_PAINT + 2)->text[0], MT_RADIO_ON);
  setMark(false, CMD_MODE_PAINT + 2);
  EXPECT_EQ(menuItemOf(CMD_MODE_PAINT + 2)->text[0], MT_RADIO_OFF);
  setMark(true, CMD_QUIT);
  EXPECT_EQ(menuItemOf(CMD_QUIT)->text[0], ' ');
  // Since the blank was not overwritten, the item still reads as unmarked after being set to true.
  EXPECT_FALSE(itemMarked(CMD_QUIT));
  // A sub-item's code finds its item (item = code & 15).
  setMark(true, 0x70A + 0x10);
  // 0x71A has the same low four bits as 0x70A, so it leads to the same item, whose column is blank
  // and must stay so.
  EXPECT_EQ(menuItemOf(0x70A)->text[0], ' ');
}

TEST_F(MenuTree, EnableAndDisable) {
  EXPECT_FALSE(menuItemOf(0x60B)->disabled);
  disableItem(0x60B);
  EXPECT_EQ(menuItemOf(0x60B)->disabled, 1);
  enableItem(0x60B);
  EXPECT_FALSE(menuItemOf(0x60B)->disabled);
}

// Kept outside the test so that the unit lambdas can read it without a capture, and changed
// between the two refreshes.
int unitChosen = 0;

TEST_F(MenuTree, RefreshTakesMarksEnabledStatesAndTheUnitFromTheCommands) {
  // The function after the action tells whether the item is marked; an optional further one tells
  // whether it is enabled.
  commandSet(CMD_ANTI_ALIAS, commandNotYet, [](uint16_t) { return true; });
  commandSet(CMD_COLORIZE, commandNotYet, [](uint16_t) { return false; });
  // All nine sizes share the same two functions and are told apart by the code passed in: only the
  // second is marked, and only the first three are enabled.
  for (int k = 0; k < 9; ++k) {
    commandSet(uint16_t(CMD_FONT_SIZE_FIRST + k), commandNotYet,
               [](uint16_t code) { return code == CMD_FONT_SIZE_FIRST + 1; },
               [](uint16_t code) { return code < CMD_FONT_SIZE_FIRST + 3; });
  }
  for (int u = 0; u < 3; ++u) {
    commandSet(uint16_t(CMD_UNIT_INCHES + u), commandNotYet,
               [](uint16_t code) { return code == CMD_UNIT_INCHES + unitChosen; });
  }
  // Marked by hand first, so the refresh has to clear it; an item that was never marked would
  // prove nothing.
  setMark(true, CMD_COLORIZE);
  unitChosen = 2;
  refreshMarks();
  EXPECT_TRUE(itemMarked(CMD_ANTI_ALIAS));
  EXPECT_FALSE(itemMarked(CMD_COLORIZE));
  EXPECT_FALSE(itemMarked(CMD_TRANSLUCENT));  // no test: left as it was
  EXPECT_EQ(menuItemOf(CMD_FONT_SIZE_FIRST)->text[0], MT_RADIO_OFF);
  EXPECT_EQ(menuItemOf(CMD_FONT_SIZE_FIRST + 1)->text[0], MT_RADIO_ON);
  EXPECT_FALSE(menuItemOf(CMD_FONT_SIZE_FIRST + 2)->disabled);
  EXPECT_TRUE(menuItemOf(CMD_FONT_SIZE_FIRST + 3)->disabled);
  EXPECT_TRUE(menuItemOf(CMD_FONT_SIZE_LAST)->disabled);
  EXPECT_TRUE(itemMarked(CMD_UNIT_POINTS));
  // The refresh does more than write marks: the unit whose radio item is marked also becomes
  // currentUnit.
  EXPECT_STREQ(currentUnit.name, "pOINTz");
  unitChosen = 1;
  refreshMarks();
  EXPECT_STREQ(currentUnit.name, "cM");
  // 2.54 in 16.16 form: 2.54 * 65536 = 166461.44, cut to 166461 = 0x28A3D.
  EXPECT_EQ(currentUnit.unitsPerInch, 0x00028A3Du);
}

TEST(MeasuringUnits, RowsOfFactorsAndNames) {
  // Both factors are 16.16 and are reciprocals cut to whole units. For points, 72 * 65536 is
  // 0x480000 and 65536 / 72 = 910.2 gives 910 = 0x38E; for centimetres, 65536 / 2.54 = 25801.6
  // gives 25801 = 0x64C9.
  const struct {
    int unit;
    uint32_t perInch, inches;
    const char* name;
  } rows[] = {{0, 0x00010000, 0x00010000, "iNCHEz"},
              {1, 0x00028A3D, 0x000064C9, "cM"},
              {2, 0x00480000, 0x0000038E, "pOINTz"}};
  for (const auto& r : rows) {
    measuringUnitSelect(r.unit);
    EXPECT_EQ(currentUnit.unitsPerInch, r.perInch);
    EXPECT_EQ(currentUnit.inchesPerUnit, r.inches);
    EXPECT_STREQ(currentUnit.name, r.name);
  }
  // The unit is global, so inches are selected again instead of leaving points to the tests that
  // follow.
  measuringUnitSelect(0);
}

}  // namespace
