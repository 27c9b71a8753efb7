#include "platform/fatal_exit.h"

#include <cstring>

#include "platform/dos.h"

namespace {

FatalCleanup g_cleanup = nullptr;

// Long enough for every message, the printer one with an 8.3 name included.
constexpr size_t kMessageBytes = 160;

void appendClipped(char* buffer, const char* text) {
  const size_t used = std::strlen(buffer);
  std::strncat(buffer, text, kMessageBytes - 1 - used);
}

}  // namespace

void fatalExitSetCleanup(FatalCleanup cleanup) { g_cleanup = cleanup; }

void fatalExit(const char* message) {
  // A step of the clean-up may itself fail fatally: it must not run twice.
  const FatalCleanup cleanup = g_cleanup;
  g_cleanup = nullptr;
  if (cleanup) cleanup();
  // dosPrint writes its "$" terminator into the text, so print a copy.
  char text[kMessageBytes] = {};
  appendClipped(text, message);
  dosPrint(text);
  dosExit(0);
}

void fatalExitPrintModule(const char* moduleName) {
  char text[kMessageBytes] = {};
  appendClipped(text, kFatalPrintModuleBefore);
  appendClipped(text, moduleName);
  appendClipped(text, kFatalPrintModuleAfter);
  fatalExit(text);
}
