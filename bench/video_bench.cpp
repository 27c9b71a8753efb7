// The display adapter's costs: the presenter's scan-out of a 1024 x 768 256-colour frame
// and of a 640 x 480 planar one, and a full 640 x 480 16-colour screen written plane by
// plane three ways: through the row pointer of the selected plane (the raster code's fast
// path), byte by byte through the page table onto that same plane, and byte by byte
// through the graphics controller's data path (all planes enabled), which is what a
// pointer-less state costs; and single pixels set through the controller.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>

#include "machine/machine.h"
#include "machine/video/video.h"

namespace {

constexpr uint32_t kA000 = 0xA0000;
constexpr uint32_t kPlaneBytes = 640 / 8 * 480;

void int10(machine::Machine& m, uint16_t ax, uint16_t bx = 0) {
  machine::Regs r;
  r.ax = ax;
  r.bx = bx;
  m.interrupt(0x10, r);
}

void selectPlane(machine::Machine& m, int p) {
  m.portOut16(0x3C4, uint16_t((1 << p) << 8 | 0x02));
  m.portOut16(0x3CE, uint16_t(p << 8 | 0x04));
}

// A mode set by INT 10h AX=ax, BX=bx, then the presenter's scan-out of it.
void present(benchmark::State& state, uint16_t ax, uint16_t bx) {
  machine::Machine m;
  int10(m, ax, bx);
  machine::Frame frame;
  for (auto _ : state) {
    m.video().scanOut(frame);
    benchmark::DoNotOptimize(frame.rgb.data());
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * frame.width * frame.height);
}

void presentBanked1024x768(benchmark::State& state) { present(state, 0x4F02, 0x105); }
void presentPlanar640x480(benchmark::State& state) { present(state, 0x0012, 0); }

void planesByRowPointer(benchmark::State& state) {
  machine::Machine m;
  int10(m, 0x12);
  uint8_t row[80];
  std::memset(row, 0x5A, sizeof row);
  for (auto _ : state) {
    for (int p = 0; p < 4; ++p) {
      selectPlane(m, p);
      for (uint32_t y = 0; y < 480; ++y) std::memcpy(m.memory().pointer(kA000 + y * 80), row, sizeof row);
    }
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * 4 * kPlaneBytes);
}

// Every byte of each plane in turn through Memory::write8, after `select(m, plane)`.
template <class Select>
void planesByBytes(benchmark::State& state, Select select) {
  machine::Machine m;
  int10(m, 0x12);
  for (auto _ : state) {
    for (int p = 0; p < 4; ++p) {
      select(m, p);
      for (uint32_t i = 0; i < kPlaneBytes; ++i) m.memory().write8(kA000 + i, uint8_t(i));
    }
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * 4 * kPlaneBytes);
}

void planesByteByByte(benchmark::State& state) { planesByBytes(state, selectPlane); }
void planesThroughTheController(benchmark::State& state) {
  planesByBytes(state, [](machine::Machine& m, int) { m.portOut16(0x3C4, 0x0F02); });
}

// One pixel as the drivers set it on a 16-colour screen: set/reset with the bit mask, a
// read to load the latches, a write, and the registers put back.
void pixelPlots(benchmark::State& state) {
  machine::Machine m;
  int10(m, 0x12);
  m.portOut16(0x3C4, 0x0F02);
  m.portOut16(0x3CE, 0x0005);
  for (auto _ : state) {
    for (uint32_t x = 0; x < 640; ++x) {
      m.portOut16(0x3CE, uint16_t(x % 16 << 8 | 0x00));
      m.portOut16(0x3CE, 0x0F01);
      m.portOut16(0x3CE, uint16_t((0x80 >> (x % 8)) << 8 | 0x08));
      const uint32_t at = kA000 + 100 * 80 + x / 8;
      m.memory().write8(at, m.memory().read8(at));
      m.portOut16(0x3CE, 0x0000);
      m.portOut16(0x3CE, 0x0001);
      m.portOut16(0x3CE, 0xFF08);
    }
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * 640);
}

}  // namespace

BENCHMARK(presentBanked1024x768);
BENCHMARK(presentPlanar640x480);
BENCHMARK(planesByRowPointer);
BENCHMARK(planesByteByByte);
BENCHMARK(planesThroughTheController);
BENCHMARK(pixelPlots);
