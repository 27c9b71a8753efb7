/*
 * Runs the pick by moving the highlight together with `item`: the old row is reset before the item
 * changes and the new one is lit after.
 */
#include "shell/pick_list.h"

#include "platform/bios.h"
#include "shell/text_screen.h"

void pickHighlight(const PickList& list, int item, bool on) {
  const int row = list.rowOf(item);
  if (row < 0) return;
  textSetAttribute(list.column, row, list.width, on ? kAttrHighlight : kAttrNormal);
}

int pickNeighbour(const PickList& list, int item, int step) {
  // Adding the count avoids a negative remainder: with 23 items, a step of -1 from 0 gives 22.
  int next = (item + step + list.count) % list.count;
  if (next == list.unlisted) next = (next + step + list.count) % list.count;
  return next;
}

Pick pickRun(const PickList& list, int& item) {
  pickHighlight(list, item, true);
  for (;;) {
    const uint16_t key = kbdRead();
    if (textIsEscape(key)) return Pick::Escape;
    if (key == TEXT_KEY_ENTER) return Pick::Chosen;
    if (key == TEXT_KEY_SPACE && list.spaceLeaves) return Pick::Space;
    if (const int step = textListStep(key)) {
      pickHighlight(list, item, false);
      item = pickNeighbour(list, item, step);
      pickHighlight(list, item, true);
      continue;
    }
    const char letter = textKeyLetter(key);
    // Letters reach the unlisted item too, and the bar stays where it was.
    if (letter && letter - 'a' < list.count) {
      item = letter - 'a';
      return Pick::Chosen;
    }
  }
}
