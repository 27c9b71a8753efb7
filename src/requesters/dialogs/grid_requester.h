// The "gRId" requester: the grid spacings, taken from the brush if asked, and the button
// that goes on to drag the grid cell out. The grid icon's right click opens it.
#pragma once

// The largest spacing shown for a page side: half the side, halved until below 1000.
int gridLimit(int side);
// v halved until it is not above the limit.
int halvedTo(int v, int limit);

void gridRequester();
void gridRequesterInstall();
void gridRequesterFree();
