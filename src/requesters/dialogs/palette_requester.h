// The palette requester: the picture's colours and the colour-cycling ranges, edited in one
// requester with two pages, "pALETTe" (the colours in RGB or HSV, spreads, copy and
// exchange) and "gRADIENTz" (the 16 ranges: their colours, direction, speed and spatter).
// Every change shows at once in the hardware palette; OK installs the edits for the
// picture, Cancel puts back what the hardware showed at opening. Switching pages counts
// as OK for the page left.
#pragma once

// Runs until OK or Cancel, switching pages as asked; cycling is suspended meanwhile.
void paletteRequester(bool gradientPage);
