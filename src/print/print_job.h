// printJob: one copy of the page through the loaded printer module, strip by strip and
// band by band; answers the print status.
#pragma once

#include <cstdint>

struct PrintJobHooks {
  void (*progress)(int done, int total) = nullptr;  // bands sent of all bands
  uint16_t (*pixel)(int x, int y) = nullptr;        // a page pixel; the page itself if null
};
extern PrintJobHooks printJobHooks;

inline constexpr int kStripPauseHundredths = 3000;
inline constexpr uint8_t kNetworkPageEnd = 26;

uint16_t printJob();
// Bands the job sends for the layout (the progress bar's whole).
int printBandCount();
