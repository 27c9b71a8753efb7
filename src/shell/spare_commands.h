// The spare page's commands (j, J, delete this page, the spare page preferences) and what
// the spare page needs of the view.
#pragma once

#include <cstdint>

void commandSwapSpare(uint16_t code);
void commandCopyToSpare(uint16_t code);
void commandDeletePage(uint16_t code);
void commandSparePreferences(uint16_t code);

// The view's scroll, its rebuild after an exchange and the end of tool feedback.
void spareHooksInstall();
