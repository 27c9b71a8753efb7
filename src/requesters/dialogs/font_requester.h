// The "cHOOSe fONt" requester: the families of the catalogue in alphabetical order, the
// choice of one-colour or multi-colour fonts, OK and cANCEl.
#pragma once

// name (at least 19 bytes) in: the family to show selected; out: the family chosen. True
// when a family with at least one of the menu sizes was chosen; its size flags are set.
bool chooseFont(char* name);
// The font menu's "cHOOSe" and the text icon's right click: the chosen family becomes the
// text font.
void fontRequesterInstall();
void fontRequesterFree();
