// Signed 16.16 fixed point.
#pragma once

#include <cstdint>

using Fixed = int32_t;
