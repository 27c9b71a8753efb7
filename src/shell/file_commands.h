// The file commands' side of the shell: the file requesters behind the load and save
// commands' hooks, the preferences they read and change, and the Delete items.
#pragma once

#include <cstdint>

// Once per screen format, after the preferences are read.
void fileCommandsStart();
// The Delete items of the picture menu: the delete requester over one kind of file.
void commandDeleteFile(uint16_t code);
