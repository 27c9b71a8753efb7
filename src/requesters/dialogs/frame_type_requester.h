// The "fRAMe tYPe" requester: the dot spacing of outlines (continuous, every N pixels or N
// total dots) and N. A chosen button takes effect at once; cANCEl puts back the entry
// spacing and colours. The right clicks on the line, curve and outline figure icons open it.
#pragma once

// 1: OK, 2: cancelled.
int frameTypeRequester();
void frameTypeRequesterInstall();
void frameTypeRequesterFree();
