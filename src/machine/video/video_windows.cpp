// How the CPU reaches video memory through A0000-BFFFF: the graphics controller's memory
// map gives the window, the Super-VGA window positions the place in video memory, and
// the memory mode and data path decide whether a page is a plain host page or goes
// through the controller. Only pages whose route changed are mapped again, so the plane
// selects and bit-mask writes of pixel loops stay cheap.
#include "machine/machine.h"
#include "machine/video/scan_layout.h"
#include "machine/video/video.h"

namespace machine {

namespace {
constexpr uint32_t kWindowsStart = 0xA0000;
constexpr uint32_t kWindowsFirstPage = kWindowsStart >> Memory::kPageShift;
constexpr uint32_t kPageMask = Memory::kPageSize - 1;

// Offsets past the end of memory wrap, as a card's address lines do; they are rare, so
// the division is only paid for them.
uint32_t wrap(uint32_t offset, uint32_t size) { return offset < size ? offset : offset % size; }

// Memory map select: where the window starts and how many bytes it shows.
struct Window {
  uint32_t base;
  uint32_t bytes;
};
constexpr Window kWindows[4] = {
    {0xA0000, 0x20000}, {0xA0000, 0x10000}, {0xB0000, 0x8000}, {0xB8000, 0x8000}};
}  // namespace

vga::Planes Video::planes() { return vga::Planes{memory_.data(), uint32_t(memory_.size() / 4)}; }

uint8_t* Video::hostByte(uint32_t offset, int plane) {
  if (!planar_) return memory_.data() + wrap(offset, uint32_t(memory_.size()));
  const vga::Planes p = planes();
  return p.base + uint32_t(plane) * p.planeBytes + wrap(offset, p.planeBytes);
}

// Most register writes (set/reset, bit mask in pixel loops) leave every route as it was.
void Video::mapWindows() {
  path_.update(regs_);
  planar_ = vga::planarAddressing(regs_);
  const int plane = planar_ ? path_.pointerPlane() : 0;
  const auto mapSelect = uint8_t((regs_.gc[vga::gc::kMisc] & vga::gc::kMiscMapMask) >> vga::gc::kMiscMapShift);
  const RouteKey key{mapSelect, planar_, plane, positions_};
  if (routesApplied_ && key == routeKey_) return;
  routeKey_ = key;
  routePages(mapSelect, plane);
  routesApplied_ = true;
}

void Video::routePages(uint8_t mapSelect, int plane) {
  const Window w = kWindows[mapSelect];
  for (uint32_t i = 0; i < kWindowPages; ++i) {
    const uint32_t linear = kWindowsStart + (i << Memory::kPageShift);
    PageRoute route;
    if (linear >= w.base && linear < w.base + w.bytes) {
      const vga::WindowTarget t = vga::windowTarget(superVga_, positions_, linear - w.base);
      targets_[i] = t;
      if (t.read == t.write && plane >= 0) {
        route.host = hostByte(t.read, plane);
      } else {
        route.handler = true;
      }
    }
    if (routesApplied_ && route == routes_[i]) continue;
    routes_[i] = route;
    const uint32_t page = kWindowsFirstPage + i;
    if (route.host) {
      m_.memory().mapHost(page, 1, route.host);
    } else if (route.handler) {
      m_.memory().mapHandler(page, 1, handler_.get());
    } else {
      m_.memory().unmap(page, 1);
    }
  }
}

uint8_t Video::windowRead(uint32_t linear) {
  const uint32_t i = (linear - kWindowsStart) >> Memory::kPageShift;
  const uint32_t at = targets_[i].read + (linear & kPageMask);
  if (!planar_) return memory_[wrap(at, uint32_t(memory_.size()))];
  const vga::Planes p = planes();
  return path_.read(p, wrap(at, p.planeBytes));
}

void Video::windowWrite(uint32_t linear, uint8_t value) {
  const uint32_t i = (linear - kWindowsStart) >> Memory::kPageShift;
  const uint32_t at = targets_[i].write + (linear & kPageMask);
  if (!planar_) {
    memory_[wrap(at, uint32_t(memory_.size()))] = value;
    return;
  }
  const vga::Planes p = planes();
  path_.write(p, wrap(at, p.planeBytes), value);
}

}  // namespace machine
