/*
 * Shows a two-line warning naming the adapter that the mode needs, then waits for a key that gives
 * one of the three answers.
 */
#include <cstring>

#include "platform/bios.h"
#include "shell/format_screen.h"
#include "display/screen_formats.h"
#include "shell/text_screen.h"

namespace {

constexpr char kWarningBeforeName[] = "wARNINg: Can't find ";
constexpr char kWarningAfterName[] = " card.  pRESs \x11\xC4\xD9 To cONTINUe aNYWAy,";
constexpr char kWarningSecondLine[] =
    "eSc To eXIt, oR aNy oTHEr kEy To sELECt aNOTHer sCREEn fORMAt.";

}  // namespace

WarningAnswer formatWarning(int mode) {
  textScreenBegin();
  textFrame(10, 15);
  const char* name = modeAdapterName(mode);
  const int firstLength = int(std::strlen(kWarningBeforeName) + std::strlen(name) +
                              std::strlen(kWarningAfterName));
  const int secondLength = int(std::strlen(kWarningSecondLine));
  const int column = (kTextColumns - (firstLength > secondLength ? firstLength : secondLength)) / 2;
  // The innermost call writes first, and each answers the column where the next piece starts.
  textWrite(textWrite(textWrite(column, 12, kWarningBeforeName), 12, name), 12,
            kWarningAfterName);
  textWrite(column, 13, kWarningSecondLine);
  for (;;) {
    const uint16_t key = kbdRead();
    if (key == TEXT_KEY_ENTER) return WarningAnswer::GoOn;
    if (textIsEscape(key)) return WarningAnswer::Exit;
    if ((key & 0xFF) == 0) continue;  // keys without a character code
    return WarningAnswer::Reselect;
  }
}
