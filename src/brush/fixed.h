// Signed 16.16 fixed point; the numbers live below the painting engine, which uses them too.
#pragma once

#include "platform/fixed.h"
