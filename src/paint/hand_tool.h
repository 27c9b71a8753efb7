// The hand tool (the page follows a drag) and the place-the-magnifier tool.
#pragma once

void handToolInstall();
