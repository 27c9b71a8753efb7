/*
 * Lets the user choose a screen format on a text screen and settles whether it can be used before
 * it becomes current. selectScreenFormat starts from the command line's letter or from
 * chooseFormatScreen, and formatWarning decides what happens when the adapter lacks the mode. The
 * remembered format changes only at the end, once a choice has been accepted.
 */
#include "shell/format_screen.h"

#include "platform/bios.h"
#include "shell/adapter_detect.h"
#include "shell/pick_list.h"
#include "shell/run_state.h"
#include "display/screen_formats.h"
#include "shell/text_screen.h"

namespace {

constexpr char kTitle[] = " qUOl-pAINt! -- vERSIOn 1.0 ";
constexpr int kLineColumn = 43;
constexpr int kBarColumn = 42;
constexpr int kBarWidth = 34;
// The last cell of the highlight bar: 42 + 34 - 1 = 75.
constexpr int kMarkRightColumn = kBarColumn + kBarWidth - 1;
constexpr uint8_t kMarkLeft = 16;   // a right-pointing triangle
constexpr uint8_t kMarkRight = 17;  // and a left-pointing one

constexpr PickList kFormatList{kFormatCount, kFormatUnlisted, kBarColumn, kBarWidth,
                               formatRow, true};

void drawFormatScreen() {
  textScreenBegin();
  textFrame(0, kTextRows - 1);
  textWrite(26, 0, kTitle);
  textWrite(2, 2, "sELCEt a sCREEn fORMAt bY tYPINg iTs");
  textWrite(2, 3, "lETTEr, oR uSe tHe aRROw kEYz aNd \x11\xC4\xD9,");
  textWrite(2, 4, "oR pREZz 'eSc' tO eXIt.");
  textWrite(2, 9, "cARd fOr eXTRa-VGA fORMATz:");
  textWrite(2, 12, "tO cHANGe VGA cARd, pREZz sPACe bAr.");
  for (int f = 0; f < kFormatCount; ++f) {
    if (const char* line = screenFormat(f).line) textWrite(kLineColumn, formatRow(f), line);
  }
  textWrite(2, 19, "tHe sCREEn fORMAt tHAt wAs");
  textWrite(2, 20, "mOSt rECENTLy uSEd iS hIGHLIGHTEd.");
  textWrite(2, 21, "tO uSe tHAt oNe aGAIn, sIMPLy pREZz");
  // The literal is split because the "e" of the next word is a hex digit and would be read as part
  // of \xD9.
  textWrite(2, 22, "tHe \x11\xC4\xD9" "eNTEr kEy.");
  textWrite(3, 10, cardName(videoChoice.vgaCard) + 3);  // without "x. "
}

void markChoice(int format) {
  const int row = formatRow(format);
  // A letter key can choose the unlisted format, which has no row to mark.
  if (row < 0) return;
  textWriteChar(kBarColumn, row, kMarkLeft);
  textWriteChar(kMarkRightColumn, row, kMarkRight);
}

void vesaMissingNotice() {
  textFrame(10, 15);
  textWrite(22, 12, "VESA sUPER-VGA sTANDARd dRIBEr nOt fOUNd,");
  textWrite(22, 13, "yOu mUSt sPECIFy wHICh cARd iS aCTIVe.");
  textWrite(32, 14, "pRESs aNy kEy.");
  kbdRead();
}

}  // namespace

int chooseFormatScreen() {
  for (;;) {
    drawFormatScreen();
    // A copy, so moving the bar leaves the remembered format alone; after the card screen the bar
    // starts from that format again.
    int format = runState.lastUsedFormat;
    const Pick pick = pickRun(kFormatList, format);
    if (pick == Pick::Escape) return -1;
    if (pick == Pick::Space) {
      chooseCardScreen();
      continue;
    }
    markChoice(format);
    if (format < kFormatFirstExtraVga || extraVgaReady()) return format;
    vesaMissingNotice();
    chooseCardScreen();
  }
}

int selectScreenFormat(bool restart) {
  const int argument = restart ? kNoFormat : runState.formatArgument;
  // An extra-VGA letter that cannot be shown is dropped without a message, and the selection
  // screen opens instead.
  const bool argumentUsable =
      argument != kNoFormat && (argument < kFormatFirstExtraVga || extraVgaReady());
  int format = argumentUsable ? argument : kNoFormat;
  for (;;) {
    if (format == kNoFormat) format = chooseFormatScreen();
    if (format == kNoFormat) return kNoFormat;
    if (formatAvailable(format, runState.adapterFlags)) break;
    const WarningAnswer answer = formatWarning(screenFormat(format).mode);
    if (answer == WarningAnswer::GoOn) break;
    if (answer == WarningAnswer::Exit) return kNoFormat;
    // Forgets the refused format; otherwise the next pass would repeat the same warning instead of
    // opening the selection screen.
    format = kNoFormat;
  }
  if (format != runState.lastUsedFormat) {
    runState.lastUsedFormat = format;
    runState.preferencesDirty = true;
  }
  runState.currentFormat = format;
  return format;
}
