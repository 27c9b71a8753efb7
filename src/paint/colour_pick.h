// The colour pick tool (21, key ","): the working surface's pixel under the pointer becomes
// the foreground colour (left button) or the background colour (right button), at the
// press and at every position of the drag. The release returns to the last drawing tool.
#pragma once

void colourPickInstall();
