// The about requester of the "?" menu: the program's name, version and credits, and OK.
#pragma once

#include <cstdint>

void aboutRequester(uint16_t command);
void aboutRequesterFree();
