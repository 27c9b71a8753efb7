/*
 * Changes preferences by command code and answers which of them are on. kSwitches ties each code
 * to a field of Preferences, and both togglePreference and preferenceOn look it up through
 * switchOf. Changes mark the preferences dirty, and runMainLoop writes them after its event loop.
 */
#include "shell/preference_commands.h"

#include "input/commands_codes.h"
#include "input/menu_marks.h"
#include "paint/square_units.h"
#include "paint/symmetry.h"
#include "shell/preferences.h"
#include "shell/run_state.h"

namespace {

struct PreferenceSwitch {
  uint16_t code;
  uint8_t Preferences::*field;
};

constexpr PreferenceSwitch kSwitches[] = {
    {CMD_FAST_FEEDBACK, &Preferences::fastFeedback},
    {CMD_SQUARE_ASPECT, &Preferences::squareAspect},
    {CMD_VIDEO_PATTERNS, &Preferences::videoPatterns},
    {CMD_HALFTONES, &Preferences::halftones},
    {CMD_BACKUP_PICTURE, &Preferences::backupPicture},
};

uint8_t* switchOf(uint16_t code) {
  for (const PreferenceSwitch& s : kSwitches) {
    if (s.code == code) return &(prefs.*s.field);
  }
  return nullptr;
}

}  // namespace

void togglePreference(uint16_t code) {
  uint8_t* on = switchOf(code);
  if (!on) return;
  *on = *on ? 0 : 1;
  setMark(*on, code);
  runState.preferencesDirty = true;
  if (code != CMD_SQUARE_ASPECT) return;
  // The square-unit centre depends on the preference.
  aspectConversion.squareAspect = *on;
  recentreSymmetry();
}

bool preferenceOn(uint16_t code) {
  const uint8_t* on = switchOf(code);
  // A code without a switch counts as off.
  return on && *on;
}

void chooseMeasuringUnit(uint16_t code) {
  // Stores the distance from the first unit's code, so CMD_UNIT_INCHES + 1 gives 1. Renumbering
  // the codes would change what a saved value means.
  prefs.measuringUnit = uint8_t(code - CMD_UNIT_INCHES);
  refreshMarks();
  runState.preferencesDirty = true;
}

bool measuringUnitChosen(uint16_t code) { return prefs.measuringUnit == code - CMD_UNIT_INCHES; }
