/*
 * Keeps the unit conversion table and the unit in use, a copy that measuringUnitSelect replaces.
 */
#include "input/measuring_units.h"

namespace {

constexpr MeasuringUnit kUnits[kMeasuringUnitCount] = {
    {0x00010000, 0x00010000, "iNCHEz"},
    {0x00028A3D, 0x000064C9, "cM"},
    {0x00480000, 0x0000038E, "pOINTz"},
};

}  // namespace

MeasuringUnit currentUnit = kUnits[UNIT_INCHES];

const MeasuringUnit& measuringUnitRow(int unit) {
  // A number outside the table falls back to inches.
  return kUnits[unit >= 0 && unit < kMeasuringUnitCount ? unit : UNIT_INCHES];
}

void measuringUnitSelect(int unit) { currentUnit = measuringUnitRow(unit); }
