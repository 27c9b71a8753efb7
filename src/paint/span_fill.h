// The span filler: one horizontal run of page pixels painted in the current colour on the
// working surface, clipped to the page clip.
#pragma once

void fillSpan(int x1, int x2, int y);
