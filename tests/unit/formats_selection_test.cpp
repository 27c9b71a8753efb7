/*
 * Drives the format selection screen and the VGA card screen with scripted keys and compares the
 * text they show. A test sets the remembered format or card, scripts its keys, runs the screen,
 * then reads shots() for the screens met on the way and now() for the last state. Each inner key
 * list of a script goes with one shot. A format comes back as the return value, -1 for leaving,
 * while a card is left in videoChoice.vgaCard and a changed one marks the preferences. These
 * globals carry over between the cases of a table, so the loops set what they depend on before
 * each run.
 */
#include <gtest/gtest.h>

#include <string>

#include "formats_text_machine.h"
#include "platform/bios.h"
#include "shell/format_screen.h"
#include "display/screen_formats.h"

namespace {

using namespace formats_test;

// The Enter key drawn in three characters. It is kept apart from the text after it because a hex
// escape takes in every hex digit that follows: "\xD9" directly before "eNTEr" would swallow the
// e.
const char kEnterGlyph[] = "\x11\xC4\xD9";

ExpectedScreen selectionScreen(const char* cardText) {
  ExpectedScreen s;
  s.frame(0, 24);
  // The title lies on the frame's top row, so it is put after the frame is drawn.
  s.put(26, 0, " qUOl-pAINt! -- vERSIOn 1.0 ");
  s.put(2, 2, "sELCEt a sCREEn fORMAt bY tYPINg iTs");
  s.put(2, 3, std::string("lETTEr, oR uSe tHe aRROw kEYz aNd ") + kEnterGlyph + ",");
  s.put(2, 4, "oR pREZz 'eSc' tO eXIt.");
  s.put(2, 9, "cARd fOr eXTRa-VGA fORMATz:");
  s.put(3, 10, cardText);
  s.put(2, 12, "tO cHANGe VGA cARd, pREZz sPACe bAr.");
  s.put(2, 19, "tHe sCREEn fORMAt tHAt wAs");
  s.put(2, 20, "mOSt rECENTLy uSEd iS hIGHLIGHTEd.");
  s.put(2, 21, "tO uSe tHAt oNe aGAIn, sIMPLy pREZz");
  s.put(2, 22, std::string("tHe ") + kEnterGlyph + "eNTEr kEy.");
  for (int f = 0; f < kFormatCount; ++f) {
    if (f == 13) continue;
    // Format 13 has no row, and the formats after it close the gap: 12 is on row 13, 14 on row 14
    // and 22 on row 22.
    s.put(43, f < 13 ? f + 1 : f, screenFormat(f).line);
  }
  return s;
}

ExpectedScreen cardScreen() {
  ExpectedScreen s;
  s.frame(0, 24);
  s.put(2, 1,
        std::string("sPECIFy yOUr VGA cARd bY tYPINg iYs lETTEr, oR uSe tHe aRROw kEYs aNd ") +
            kEnterGlyph + ",");
  s.put(2, 2, "oR pREZz 'eSc' tO rETURn tO mAIn sCREEn.");
  // Card c is on row c + 3, so card 0 is on row 3 and card 19 (t) on row 22.
  for (int c = 0; c < kCardCount; ++c) s.put(20, c + 3, cardName(c));
  return s;
}

class FormatsSelection : public TextMachineTest {};

TEST_F(FormatsSelection, ScreenShowsEveryTextWithTheRememberedFormatHighlighted) {
  script({{kEnter}});
  EXPECT_EQ(10, chooseFormatScreen());
  ASSERT_EQ(1u, shots().size());
  expectScreen(selectionScreen("standard (VESA Super-VGA)"), shots()[0]);
  // The bar starts at column 42 and is 34 wide, so it ends at column 75. Those two end cells are
  // where the choice marks appear.
  expectOnlyHighlight(shots()[0], 11, 42, 34);
  // The choice is marked on its row.
  const TextShot after = now();
  EXPECT_EQ('\x10', after.chars[11][42]);
  EXPECT_EQ('\x11', after.chars[11][75]);
}

TEST_F(FormatsSelection, KeysMoveAndChoose) {
  struct Case {
    const char* name;
    int lastUsed;
    std::vector<Key> keys;
    int chosen;
    // A letter chooses without moving the bar: from format 10, C returns 2 with the bar still on
    // row 11. Only the arrows move it, so Up and then w returns 22 with the bar on row 10.
    int highlightRow;  // where the bar ends
  };
  const Case cases[] = {
      {"Up on a wraps to w", 0, {kUp, kEnter}, 22, 22},
      {"Left on a wraps to w", 0, {kLeft, kEnter}, 22, 22},
      {"Down on w wraps to a", 22, {kDown, kEnter}, 0, 1},
      {"Down on m skips n", 12, {kDown, kEnter}, 14, 14},
      {"Right on m skips n", 12, {kRight, kEnter}, 14, 14},
      {"Up on o skips n", 14, {kUp, kEnter}, 12, 13},
      {"two steps down", 3, {kDown, kDown, kEnter}, 5, 6},
      {"typing n chooses the unlisted format", 10, {letter('n')}, 13, 11},
      {"upper-case letter", 10, {letter('C')}, 2, 11},
      {"letter after moves", 10, {kUp, letter('w')}, 22, 10},
      {"keys without a meaning", 10, {kF1, letter('x'), letter('5'), kEnter}, 10, 11},
      {"Esc leaves", 10, {kEsc}, -1, 11},
      {"Ctrl-C leaves", 10, {kDown, kCtrlC}, -1, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    runState.lastUsedFormat = c.lastUsed;
    videoChoice.vesaPresent = true;  // p..w answer at once
    script({c.keys});
    EXPECT_EQ(c.chosen, chooseFormatScreen());
    expectOnlyHighlight(now(), c.highlightRow, 42, 34);
  }
}

TEST_F(FormatsSelection, ChoiceMarksOnlyOnTheChosenRow) {
  script({{letter('b')}});
  ASSERT_EQ(1, chooseFormatScreen());
  const TextShot got = now();
  // Rows 0 and 24 belong to the frame, so only the rows between are checked. Format 1 is on row 2.
  for (int y = 1; y < 24; ++y) {
    EXPECT_EQ(y == 2 ? '\x10' : ' ', got.chars[y][42]) << y;
    EXPECT_EQ(y == 2 ? '\x11' : ' ', got.chars[y][75]) << y;
  }
}

TEST_F(FormatsSelection, UnlistedFormatGetsNoMarks) {
  script({{letter('N')}});
  ASSERT_EQ(13, chooseFormatScreen());
  const TextShot got = now();
  for (int y = 1; y < 24; ++y) {
    EXPECT_EQ(' ', got.chars[y][42]) << y;
    EXPECT_EQ(' ', got.chars[y][75]) << y;
  }
}

// The card screen opens with its bar on card 0. Choosing c stores card 2 and returns to the
// selection with the new card's name and the bar still on format 10, which Enter then takes.
TEST_F(FormatsSelection, SpaceOpensTheCardScreenAndComesBack) {
  script({{kSpace}, {letter('c')}, {kEnter}});
  EXPECT_EQ(10, chooseFormatScreen());
  ASSERT_EQ(3u, shots().size());
  expectScreen(cardScreen(), shots()[1]);
  expectOnlyHighlight(shots()[1], 3, 19, 33);
  expectScreen(selectionScreen("AST: VGA Plus"), shots()[2]);
  expectOnlyHighlight(shots()[2], 11, 42, 34);
  EXPECT_EQ(2, videoChoice.vgaCard);
  EXPECT_TRUE(runState.preferencesDirty);
}

TEST_F(FormatsSelection, ExtraVgaWithoutVesaAsksForTheCard) {
  // q, the notice, any key, the card screen (b), and the selection screen again.
  script({{letter('q')}, {letter('z')}, {letter('b')}, {letter('q')}});
  EXPECT_EQ(16, chooseFormatScreen());
  ASSERT_EQ(4u, shots().size());
  ExpectedScreen notice = selectionScreen("standard (VESA Super-VGA)");
  // The marks are drawn on the chosen row before the notice opens. Row 16 lies just below its
  // frame (rows 10 to 15), so they stay visible; the selection screen that follows the card choice
  // is drawn without them.
  notice.put(42, 16, "\x10");
  notice.put(75, 16, "\x11");
  notice.frame(10, 15);
  notice.put(22, 12, "VESA sUPER-VGA sTANDARd dRIBEr nOt fOUNd,");
  notice.put(22, 13, "yOu mUSt sPECIFy wHICh cARd iS aCTIVe.");
  notice.put(32, 14, "pRESs aNy kEy.");
  expectScreen(notice, shots()[1]);
  expectScreen(cardScreen(), shots()[2]);
  expectScreen(selectionScreen("Amdek: VGA ADAPTER/132"), shots()[3]);
  EXPECT_EQ(1, videoChoice.vgaCard);
}

// Any card but 0 is enough for an extra-VGA format: w is taken on the first screen, with no
// notice.
TEST_F(FormatsSelection, ExtraVgaWithAChosenCardNeedsNoVesa) {
  videoChoice.vgaCard = 5;
  script({{letter('w')}});
  EXPECT_EQ(22, chooseFormatScreen());
  EXPECT_EQ(1u, shots().size());
  EXPECT_FALSE(vesaInUse());
}

TEST_F(FormatsSelection, CardScreenKeys) {
  struct Case {
    const char* name;
    int start;
    std::vector<Key> keys;
    int card;
    // The bar can end on a card that is not chosen: Down from card 3 puts it on row 7 (card 4),
    // yet Esc keeps card 3.
    int highlightRow;
  };
  const Case cases[] = {
      {"Up on a wraps to t", 0, {kUp, kEnter}, 19, 22},
      {"Down on t wraps to a", 19, {kDown, kEnter}, 0, 3},
      {"Right moves on", 2, {kRight, kEnter}, 3, 6},
      {"a letter chooses", 0, {letter('e')}, 4, 3},
      {"upper case too", 0, {letter('T')}, 19, 3},
      {"letters past t and Space are ignored", 0, {letter('u'), kSpace, kEnter}, 0, 3},
      {"Esc keeps the card", 3, {kDown, kEsc}, 3, 7},
      {"Ctrl-C keeps the card", 3, {kUp, kCtrlC}, 3, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    videoChoice.vgaCard = c.start;
    // Cleared for each case because an earlier change of card leaves it set. The check below
    // expects it only when the card differs from the starting one.
    runState.preferencesDirty = false;
    script({c.keys});
    chooseCardScreen();
    EXPECT_EQ(c.card, videoChoice.vgaCard);
    EXPECT_EQ(c.card != c.start, runState.preferencesDirty);
    ASSERT_EQ(1u, shots().size());
    expectScreen(cardScreen(), shots()[0]);
    expectOnlyHighlight(now(), c.highlightRow, 19, 33);
  }
}

TEST_F(FormatsSelection, MonochromeDisplayUsesModeSevenAtB000) {
  // Both display bits of the equipment word set mean a monochrome display.
  biosSetEquipmentWord(uint16_t((biosEquipmentWord() & ~0x30) | 0x30));
  // Points the fixture at the monochrome text memory, where the screen is now written.
  host_.segment = 0xB000;
  script({{kEsc}});
  chooseCardScreen();
  ASSERT_EQ(1u, shots().size());
  expectScreen(cardScreen(), shots()[0]);
}

}  // namespace
