// The line and curve tools: the straight line (3), the curve dragged as a chord and then
// bent (4, 5), and the multi-point curve (45, then 60, 61 and 62 in turn until Space ends
// it), each segment of which is committed as it is drawn.
#pragma once

void lineToolsInstall();
