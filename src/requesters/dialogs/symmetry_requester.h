// The "sYMMETRy oPTIONz" requester: the kind (off, cyclic, mirror, tile), the number of
// turned copies, the tile period, and the button that goes on to place the centre. The
// symmetry icon's right click opens it.
#pragma once

void symmetryRequester();
void symmetryRequesterInstall();
void symmetryRequesterFree();
