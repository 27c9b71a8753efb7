// The measuring units of the coordinate display, the page size requester and printing:
// inches, centimetres and points, as unsigned 16.16 factors and the name shown.
#pragma once

#include <cstdint>

struct MeasuringUnit {
  uint32_t unitsPerInch;
  uint32_t inchesPerUnit;
  const char* name;
};

inline constexpr int kMeasuringUnitCount = 3;
enum : int { UNIT_INCHES = 0, UNIT_CENTIMETRES = 1, UNIT_POINTS = 2 };

const MeasuringUnit& measuringUnitRow(int unit);

// The unit in use, copied from its row by the mark refresh.
extern MeasuringUnit currentUnit;
void measuringUnitSelect(int unit);
