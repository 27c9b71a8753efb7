// Two-line alerts of the shell. Until the requesters exist, an alert is printed through
// DOS as its two lines, so that runs and tests still see every message.
#pragma once

void shellAlert(const char* line1, const char* line2);
