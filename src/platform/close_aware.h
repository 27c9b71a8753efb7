// The close button of the window the program runs in, through the "close-aware" multiplex
// calls (INT 2Fh, AX = 168Fh). While close is enabled the button only asks; the program
// looks whether it was pressed and quits in its own way.
#pragma once

void closeAwareEnable(bool on);
// The close button was pressed since the last acknowledgement.
bool closeRequested();
// The program goes on to quit (or ask first): the request is taken.
void closeAcknowledge();
