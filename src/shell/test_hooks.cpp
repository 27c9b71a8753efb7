#include "shell/test_hooks.h"

#ifdef QP_TEST_HOOKS
#include <cstdlib>
#include <cstring>

#include "platform/machine_link.h"
#include "raster/scratch.h"

void testHooksAfterStartup() {
  const char* overwrite = std::getenv("QP_TEST_OVERWRITE_GUARD");
  if (!overwrite || std::strcmp(overwrite, "1") != 0 || scratch.segment == 0) return;
  // The guard follows scratch.bytes, which may exceed one segment.
  const uint16_t seg = uint16_t(scratch.segment + (scratch.bytes >> 4));
  pokeWord(seg, uint16_t(scratch.bytes & 15), 0);
}
#else
void testHooksAfterStartup() {}
#endif
