// What the fatal exit puts back before it prints its message.
#pragma once

// Timer hook, page file, mouse handler and pointer buffers, expanded memory, then the
// video mode and equipment byte saved by the per-format start-up.
void shellFatalCleanup();
