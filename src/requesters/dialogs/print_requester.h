// The print command (" pRINT..."): the print options requester with the print size in the
// chosen unit, "pRINt", "dON't pRINt" and "cANCEl", and the progress bar while printing.
#pragma once

#include <cstdint>

void printPicture();
// The two printing commands in the command table.
void printRequestersInstall();
// At shut-down: the requesters' gadget lists.
void printRequestersFree();
