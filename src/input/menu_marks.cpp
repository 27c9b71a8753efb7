/*
 * Writes the check and radio marks into the first character of the item texts and keeps the items'
 * disabled flags. Code and item are matched through menuItemOf, and a code without an item is
 * ignored or counts as unmarked. The full refresh asks the command table about each item, then
 * reads the marks back to select the measuring unit.
 */
#include "input/menu_marks.h"

#include "input/commands.h"
#include "input/measuring_units.h"
#include "input/menu_records.h"

namespace {

bool isCheck(char c) { return c == MT_CHECK_ON || c == MT_CHECK_OFF; }
bool isRadio(char c) { return c == MT_RADIO_NEW || c == MT_RADIO_ON || c == MT_RADIO_OFF; }

void setEnabled(uint16_t code, bool on) {
  if (MenuItem* item = menuItemOf(code)) item->disabled = on ? 0 : 1;
}

// The unit whose radio item is marked; inches when none is.
int markedUnit() {
  for (int unit = 0; unit < kMeasuringUnitCount; ++unit) {
    if (itemMarked(uint16_t(CMD_UNIT_INCHES + unit))) return unit;
  }
  return UNIT_INCHES;
}

}  // namespace

void setMark(bool on, uint16_t code) {
  MenuItem* item = menuItemOf(code);
  if (!item) return;
  char& mark = item->text[0];
  // MT_CHECK_ON and MT_CHECK_OFF are no radio codes, so the next test cannot change a check mark
  // again.
  if (isCheck(mark)) mark = on ? MT_CHECK_ON : MT_CHECK_OFF;
  if (isRadio(mark)) mark = on ? MT_RADIO_ON : MT_RADIO_OFF;
}

bool itemMarked(uint16_t code) {
  const MenuItem* item = menuItemOf(code);
  return item && (item->text[0] == MT_CHECK_ON || item->text[0] == MT_RADIO_ON);
}

void enableItem(uint16_t code) { setEnabled(code, true); }
void disableItem(uint16_t code) { setEnabled(code, false); }

void refreshMarks() {
  for (MenuTitle* t = menuState.firstTitle; t; t = t->next) {
    const int title = menuTitleNumber(*t);
    int number = 1;
    for (MenuItem* item = t->firstItem; item; item = item->next, ++number) {
      const uint16_t code = menuCode(title, number);
      const CommandEntry& entry = commandEntry(code);
      if (entry.marked) setMark(entry.marked(code), code);
      if (entry.available) setEnabled(code, entry.available(code));
    }
  }
  // Must follow the loop, since markedUnit reads the marks just written.
  measuringUnitSelect(markedUnit());
}
