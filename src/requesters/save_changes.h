// The save-changes requester: "SAVe" (1, default), "cANCEl" (2) and "dISCARd" (3) under
// the picture's name and the verb.
#pragma once

void saveChangesBuild();
void saveChangesFree();
// The form: true when the program may go on (saved, or discarded).
bool saveChangesAsk(const char* verb);
