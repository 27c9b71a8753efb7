// Until the input room's event loop exists, the main loop runs this one: it checks the
// temporary raster buffer's guard word every iteration, as the real loop does, and treats
// the key "q" or "Q" as the Quit command.
#pragma once

void runEventLoopStandIn();
// The guard check of every event-loop iteration; fatal when the word was overwritten.
void checkScratchGuard();
