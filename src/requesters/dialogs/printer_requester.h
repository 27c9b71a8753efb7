// The printer-choice requester (" cHOOSe pR..."): the printers of the list, the port, the
// network switch and the paper. OK takes the chosen printer (its driver record and
// module) and recomputes the print layout.
#pragma once

// True when a printer was chosen with OK.
bool choosePrinter();
void printerRequesterFree();
