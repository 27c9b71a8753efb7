// The fill settings every filled area follows: the fill-type word (low byte: the kind) and
// whether the flood fill spreads over everything that is not the background colour.
#pragma once

#include <cstdint>

enum : uint8_t { FILL_SOLID = 0 };

struct FillSettings {
  uint16_t type = FILL_SOLID;
  bool toBackground = false;
};

extern FillSettings fillSettings;

inline int fillKind() { return fillSettings.type & 0xFF; }
