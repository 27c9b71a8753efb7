// Sizes and places every gadget of a requester and sets the requester's width, height and
// title bar (requester-relative).
#pragma once

#include "requesters/requester.h"

void requesterLayout(Requester& req);
