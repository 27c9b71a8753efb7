#include "machine/printer/printers.h"

#include "machine/machine.h"

namespace machine {

namespace {
constexpr uint8_t kPrinterVector = 0x17;
}  // namespace

Printers::Printers(Machine& m) : m_(m), modules_(m) {
  ports_[0] = std::make_unique<printer::PrinterPort>(m.config().lpt1);
  ports_[1] = std::make_unique<printer::PrinterPort>(m.config().lpt2);
  m.setVector(kPrinterVector, m.registerNative([this](Regs& r) { service(r); }));
}

void Printers::service(Regs& r) {
  if (r.dx >= ports_.size()) {
    r.setAh(printer::kStatusFailed);
    return;
  }
  printer::PrinterPort& port = *ports_[r.dx];
  switch (r.ah()) {
    case 0: r.setAh(port.send(r.al(), m_.microseconds())); break;
    case 1:
    case 2: r.setAh(port.status()); break;
    default: break;
  }
}

void Printers::tick() {
  bool open = false;
  for (const auto& port : ports_) open = open || port->jobOpen();
  // Only a job in progress looks at the clock, so a machine that prints nothing keeps time
  // exactly as before.
  if (!open) return;
  const uint64_t now = m_.microseconds();
  for (auto& port : ports_) port->tick(now);
}

void Printers::endJobs() {
  for (auto& port : ports_) port->endJob();
}

}  // namespace machine
