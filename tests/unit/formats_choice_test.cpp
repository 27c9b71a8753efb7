// The whole choice of the per-format start-up, and the warning screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "formats_text_machine.h"
#include "shell/format_screen.h"
#include "display/screen_formats.h"

namespace {

using namespace formats_test;

// The set that detection gives a VGA: it counts as an MCGA and an EGA as well.
constexpr uint16_t kVgaFlags = AD_VGA | AD_VGA_BY_DCC | AD_MCGA | AD_EGA | AD_COLOUR_CRT;
// With no VGA bit, formats 10 and 20 lead to the missing-adapter warning, while format 2 is taken
// at once.
constexpr uint16_t kEgaFlags = AD_EGA | AD_COLOUR_CRT;

class FormatsWarning : public TextMachineTest {};

TEST_F(FormatsWarning, NamesTheMissingAdapterCentred) {
  const struct {
    int mode;
    const char* adapter;
  } cases[] = {{24, "512-KB VGA (extra)"}, {17, "VGA (extra)"}, {2, "CGA"}, {9, "TGA"},
               {5, "Hercules"}, {0, "EGA"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.adapter);
    script({{kEnter}});
    EXPECT_EQ(WarningAnswer::GoOn, formatWarning(c.mode));
    ASSERT_EQ(1u, shots().size());
    const std::string first = std::string("wARNINg: Can't find ") + c.adapter +
                              " card.  pRESs \x11\xC4\xD9 To cONTINUe aNYWAy,";
    const std::string second = "eSc To eXIt, oR aNy oTHEr kEy To sELECt aNOTHer sCREEn fORMAt.";
    // Both lines start at the column that centres the longer one. The second has 62 characters;
    // with "CGA" the first has 60, so both start at (80 - 62) / 2 = 9. The 512-KB name makes the
    // first 75 long, and 5 / 2 rounds down to column 2.
    const int column = int(80 - std::max(first.size(), second.size())) / 2;
    ExpectedScreen want;
    want.frame(10, 15);
    want.put(column, 12, first);
    want.put(column, 13, second);
    expectScreen(want, shots()[0]);
  }
}

// Keys that carry no character are skipped until one that does arrives, so F1 and Up leave the
// decision to the Enter after them.
TEST_F(FormatsWarning, Answers) {
  const struct {
    const char* name;
    std::vector<Key> keys;
    WarningAnswer answer;
  } cases[] = {
      {"Enter goes on", {kEnter}, WarningAnswer::GoOn},
      {"Esc leaves", {kEsc}, WarningAnswer::Exit},
      {"Ctrl-C leaves", {kCtrlC}, WarningAnswer::Exit},
      {"a letter chooses again", {letter('x')}, WarningAnswer::Reselect},
      {"Space chooses again", {kSpace}, WarningAnswer::Reselect},
      {"keys without a character are ignored", {kF1, kUp, kEnter}, WarningAnswer::GoOn},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    script({c.keys});
    EXPECT_EQ(c.answer, formatWarning(7));
  }
}

class FormatsChoice : public TextMachineTest {
 protected:
  // Tests that need another adapter overwrite the flags in their body. The remembered format is
  // left at 10, which is why a lone Enter on the selection screen returns 10 in the tests below.
  FormatsChoice() { runState.adapterFlags = kVgaFlags; }
};

// k is format 10 (a is 0), the format already remembered, so there is nothing new to store in the
// preferences.
TEST_F(FormatsChoice, ArgumentKOnVgaStartsAtOnceAndChangesNothing) {
  runState.formatArgument = 10;
  EXPECT_EQ(10, selectScreenFormat(false));
  EXPECT_TRUE(shots().empty());
  EXPECT_EQ(10, runState.currentFormat);
  EXPECT_FALSE(runState.preferencesDirty);
}

TEST_F(FormatsChoice, AnotherFormatIsRememberedAndMarksThePreferences) {
  runState.formatArgument = 2;
  EXPECT_EQ(2, selectScreenFormat(false));
  EXPECT_TRUE(shots().empty());
  EXPECT_EQ(2, runState.lastUsedFormat);
  EXPECT_EQ(2, runState.currentFormat);
  EXPECT_TRUE(runState.preferencesDirty);
}

// Format 13 has no row on the selection screen, but the argument still reaches it.
TEST_F(FormatsChoice, UnlistedNFromTheCommandLine) {
  runState.adapterFlags = AD_TANDY | AD_COLOUR_CRT;
  runState.formatArgument = 13;
  EXPECT_EQ(13, selectScreenFormat(false));
  EXPECT_TRUE(shots().empty());
}

// Format 20 needs VESA or a chosen card. With neither, the argument is dropped without a warning
// and Enter takes the remembered 10.
TEST_F(FormatsChoice, ExtraVgaArgumentWithoutVesaOrCardShowsTheSelection) {
  runState.formatArgument = 20;
  script({{kEnter}});
  EXPECT_EQ(10, selectScreenFormat(false));
  EXPECT_EQ(1u, shots().size());
}

TEST_F(FormatsChoice, ExtraVgaArgumentWithVesa) {
  videoChoice.vesaPresent = true;
  runState.formatArgument = 20;
  EXPECT_EQ(20, selectScreenFormat(false));
  EXPECT_TRUE(shots().empty());
  EXPECT_TRUE(vesaInUse());
}

// Card 0 (a) is the one that relies on VESA; any other number brings its own driver, so
// vesaInUse() stays false.
TEST_F(FormatsChoice, ACardOtherThanAMakesExtraVgaAvailableWithoutVesa) {
  videoChoice.vgaCard = 1;
  runState.formatArgument = 16;
  EXPECT_EQ(16, selectScreenFormat(false));
  EXPECT_TRUE(shots().empty());
  EXPECT_FALSE(vesaInUse());
}

// The argument 2 is still set, so the returned 10 shows that a restart passes it over and asks.
TEST_F(FormatsChoice, RestartIgnoresTheArgument) {
  runState.formatArgument = 2;
  script({{kEnter}});
  EXPECT_EQ(10, selectScreenFormat(true));
  EXPECT_EQ(1u, shots().size());
}

TEST_F(FormatsChoice, EscOnTheSelectionLeaves) {
  script({{kEsc}});
  EXPECT_EQ(-1, selectScreenFormat(false));
  EXPECT_FALSE(runState.preferencesDirty);
}

TEST_F(FormatsChoice, MissingAdapterWarnsAndEnterGoesOn) {
  runState.adapterFlags = kEgaFlags;
  // A card other than 0 meets the extra-VGA condition, which leaves the absent VGA flag as the
  // only obstacle and brings up the warning instead of the selection.
  videoChoice.vgaCard = 1;
  runState.formatArgument = 20;  // u
  script({{kEnter}});
  EXPECT_EQ(20, selectScreenFormat(false));
  ASSERT_EQ(1u, shots().size());
  EXPECT_NE(std::string::npos, shots()[0].chars[12].find("Can't find 512-KB VGA (extra) card."));
  EXPECT_EQ(20, runState.lastUsedFormat);
}

TEST_F(FormatsChoice, WarningOtherKeyReturnsToTheSelection) {
  runState.adapterFlags = kEgaFlags;
  runState.formatArgument = 10;
  // k lacks VGA: warning; x: selection; c is EGA and is taken at once.
  script({{letter('x')}, {letter('c')}});
  EXPECT_EQ(2, selectScreenFormat(false));
  ASSERT_EQ(2u, shots().size());
  EXPECT_NE(std::string::npos, shots()[0].chars[12].find("Can't find VGA card."));
  // Row 2 is the selection's own heading: after the warning the argument 10 is not tried again, or
  // the second screen would be another warning.
  EXPECT_NE(std::string::npos, shots()[1].chars[2].find("sELCEt a sCREEn fORMAt"));
}

// Enter picks the remembered 10, which the EGA flags do not cover. Leaving at the warning returns
// -1 and keeps the stored format and the preferences as they were.
TEST_F(FormatsChoice, WarningEscLeaves) {
  runState.adapterFlags = kEgaFlags;
  script({{kEnter}, {kEsc}});  // k from the selection screen, then the warning
  EXPECT_EQ(-1, selectScreenFormat(false));
  EXPECT_EQ(2u, shots().size());
  EXPECT_EQ(10, runState.lastUsedFormat);
  EXPECT_FALSE(runState.preferencesDirty);
}

}  // namespace
