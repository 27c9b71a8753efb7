// The Preferences menu's switches and measuring units: each changes a remembered setting
// of the preferences file and marks the preferences dirty.
#pragma once

#include <cstdint>

void togglePreference(uint16_t code);
bool preferenceOn(uint16_t code);
// The gradients' dither table follows the video-patterns and halftones switches.
void applyDitherPreferences();
void chooseMeasuringUnit(uint16_t code);
bool measuringUnitChosen(uint16_t code);
