// Shut-down after the main loop: everything released in a fixed order, the machine and
// the start directory put back.
#pragma once

void shutDown();
// Before a restart: DOS merges the freed blocks when the largest is taken and given back.
void mergeFreeMemory();
