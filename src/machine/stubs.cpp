// Temporary bodies until each device lands.
#include "machine/machine.h"

namespace machine {
}  // namespace machine
