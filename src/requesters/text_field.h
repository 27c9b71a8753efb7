// Text fields: a framed line of text; the requester's active field shows its selection
// inverted, or a one-pixel cursor when the selection is empty. Typed letters go in lower
// case.
#pragma once

#include <cstdint>

#include "requesters/requester.h"

void fieldDraw(const Requester& req, Gadget& g);
// Makes the field active with the selection given (clamped to the text) and redraws the
// field that was active before.
void fieldActivate(Requester& req, Gadget* g, int start, int end);
// A press at the requester-relative point: the cursor goes to the nearest character
// boundary and the selection follows a drag.
void fieldPress(Requester& req, Gadget& g, int x, int y);

enum class FieldKey { Ignored, Moved, Edited, EditedDot };
FieldKey fieldKey(Requester& req, uint16_t key);
