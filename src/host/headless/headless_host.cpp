/*
 * Hands idle and poll calls to the script runner; an idle step answering Tick advances the clock.
 */
#include "host/headless/headless_host.h"

namespace host {

void HeadlessHost::idle(machine::Machine& m) {
  MachineTarget target(m);
  if (runner_.step(target) == IdleOutcome::Tick) clock_.passTick();
}

void HeadlessHost::poll(machine::Machine& m) {
  MachineTarget target(m);
  runner_.poll(target);
}

}  // namespace host
