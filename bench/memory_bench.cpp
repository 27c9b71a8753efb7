// Row access to a 1024 x 768 byte-per-pixel raster: straight host memory against far
// pointers through the page table, with the rows in conventional memory or paged through
// the EMS frame. One farPointer per row, then a plain loop, as the raster code works.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "machine/machine.h"
#include "platform/ems.h"
#include "platform/machine_link.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr uint16_t kRowParagraphs = kWidth / 16;

// Conventional memory holds 512 rows from segment 1000; further rows reuse those places,
// which costs the same as a chain of blocks would.
constexpr uint16_t kConventionalBase = 0x1000;
constexpr int kConventionalRows = 512;

constexpr int kRowsPerEmsPage = 16384 / kWidth;
constexpr int kFramePages = 4;

void touchRow(uint8_t* row) {
  for (int x = 0; x < kWidth; ++x) row[x] = uint8_t(row[x] + 1);
}

machine::MachineConfig benchConfig() {
  machine::MachineConfig c;
  c.emsKb = kWidth * kHeight / 1024;
  return c;
}

void hostRows(benchmark::State& state) {
  std::vector<uint8_t> raster(size_t(kWidth) * kHeight);
  for (auto _ : state) {
    for (int y = 0; y < kHeight; ++y) touchRow(raster.data() + size_t(y) * kWidth);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * kWidth * kHeight);
}

void conventionalRows(benchmark::State& state) {
  machine::Machine m(benchConfig());
  platformAttach(&m);
  for (auto _ : state) {
    for (int y = 0; y < kHeight; ++y) {
      const auto seg = uint16_t(kConventionalBase + (y % kConventionalRows) * kRowParagraphs);
      touchRow(farPointer(seg, 0));
    }
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * kWidth * kHeight);
}

void emsFrameRows(benchmark::State& state) {
  machine::Machine m(benchConfig());
  platformAttach(&m);
  const uint16_t frame = emsPageFrame();
  const int handle = emsAllocate(uint16_t(kHeight / kRowsPerEmsPage));
  if (frame == 0 || handle < 0) {
    state.SkipWithError("no expanded memory");
    return;
  }
  constexpr int kWindowRows = kRowsPerEmsPage * kFramePages;
  for (auto _ : state) {
    for (int y = 0; y < kHeight; ++y) {
      // Map the next 64 KB of rows as the raster walks into them.
      if (y % kWindowRows == 0) {
        for (int p = 0; p < kFramePages; ++p) {
          emsMap(uint8_t(p), uint16_t(y / kRowsPerEmsPage + p), handle);
        }
      }
      touchRow(farPointer(uint16_t(frame + (y % kWindowRows) * kRowParagraphs), 0));
    }
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * kWidth * kHeight);
  emsFree(handle);
}

BENCHMARK(hostRows);
BENCHMARK(conventionalRows);
BENCHMARK(emsFrameRows);

}  // namespace
