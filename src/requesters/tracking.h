// Following the pointer while a button is held, inside the modal loops. Each pass waits
// for the next event or clock tick, so the machine idles and scripts drive the loop.
#pragma once

#include "raster/rect.h"
#include "requesters/requester.h"

// One pass: false once the button has come up; `at` is the pointer, requester-relative.
bool trackPass(const Requester& req, Point& at);
