/*
 * Lists the VGA cards on a text screen, lets the user pick one and keeps a new choice in
 * videoChoice.
 */
#include "shell/format_screen.h"

#include "platform/bios.h"
#include "shell/adapter_detect.h"
#include "shell/pick_list.h"
#include "shell/run_state.h"
#include "display/screen_formats.h"
#include "shell/text_screen.h"

namespace {

constexpr int kCardLineColumn = 20;
constexpr int kCardFirstRow = 3;

// Card 0 is on row 3. The drawing loop and the pick list share this function, so the names and the
// selection stay on the same rows.
int cardRow(int card) { return card + kCardFirstRow; }

constexpr PickList kCardList{kCardCount, -1, kCardLineColumn - 1, 33, cardRow, false};

}  // namespace

void chooseCardScreen() {
  textScreenBegin();
  textFrame(0, kTextRows - 1);
  textWrite(2, 1,
            "sPECIFy yOUr VGA cARd bY tYPINg iYs lETTEr, oR uSe tHe aRROw kEYs aNd "
            "\x11\xC4\xD9,");
  textWrite(2, 2, "oR pREZz 'eSc' tO rETURn tO mAIn sCREEn.");
  for (int card = 0; card < kCardCount; ++card) {
    textWrite(kCardLineColumn, cardRow(card), cardName(card));
  }
  // Picking works on a copy: leaving without a choice, or choosing the same card, changes nothing
  // and doesn't mark the preferences for saving.
  int card = videoChoice.vgaCard;
  if (pickRun(kCardList, card) != Pick::Chosen || card == videoChoice.vgaCard) return;
  videoChoice.vgaCard = card;
  runState.preferencesDirty = true;
}
