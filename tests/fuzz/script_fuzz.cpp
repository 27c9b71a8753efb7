// Any bytes as an input script: the parser either gives steps or says which line of the
// file is wrong.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/headless/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  host::Script script;
  std::string error;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (!host::parseScript(text, "fuzz.txt", script, error) && error.rfind("fuzz.txt:", 0) != 0) {
    __builtin_trap();
  }
  return 0;
}
