/*
 * Joins an alert's two lines in one buffer and prints them through DOS.
 */
#include "shell/alert_standin.h"

#include <cstdio>

#include "platform/dos.h"
#include "shell/pending_parts.h"

// Stops the build once kHaveRequesters is true.
static_assert(!kHaveRequesters, "show the alert requester instead of printing");

void shellAlert(const char* line1, const char* line2) {
  char text[160] = {};
  // Text beyond 159 characters is cut.
  std::snprintf(text, sizeof text, "%s\n%s\n", line1, line2);
  dosPrint(text);
}
