// The main screen's side of the requesters: the three hooks that repair what a requester
// covered, and the alert forms installed for the run of one screen format.
#pragma once

void requesterHooksInstall();
// At shut-down: alerts print again until the next screen format is set up.
void requesterHooksRemove();
