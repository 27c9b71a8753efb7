// The spare page preferences requester: which drive the spare page's file goes to.
#pragma once

// Shows "sPARe pAGe pREFERENCEs" with the current choice selected; "OK" stores the choice
// in the spare page's drive preference and answers true (the caller writes the
// preferences file), "cANCEl" leaves it and answers false.
bool sparePreferences();
