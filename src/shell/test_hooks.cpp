/*
 * Puts the program into rare states right after start-up when an environment variable asks for
 * them; a variable counts only if its value is exactly "1".
 */
#include "shell/test_hooks.h"

#ifdef QP_TEST_HOOKS
#include <cstdlib>
#include <cstring>

#include "page/page_document.h"
#include "platform/machine_link.h"
#include "raster/scratch.h"

namespace {

bool asked(const char* name) {
  const char* value = std::getenv(name);
  return value && std::strcmp(value, "1") == 0;
}

}  // namespace

void testHooksAfterStartup() {
  if (asked("QP_TEST_PICTURE_CHANGED")) markChanged();
  if (!asked("QP_TEST_OVERWRITE_GUARD") || scratch.segment == 0) return;
  // The guard follows scratch.bytes, which may exceed one segment.
  const uint16_t seg = uint16_t(scratch.segment + (scratch.bytes >> 4));
  // With 65540 bytes the segment moves on by 4096 paragraphs and the offset is 4.
  pokeWord(seg, uint16_t(scratch.bytes & 15), 0);
}
#else
void testHooksAfterStartup() {}
#endif
