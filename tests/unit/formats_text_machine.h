// A machine for the format-choice screens: keys go in batch by batch, one batch each time
// the program waits for a key, and the text screen is photographed at every wait. A wait
// with no batch left ends the run (PowerOff), so a screen that wants more keys than the
// test gave cannot hang the suite.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "machine/bios.h"
#include "machine/host_link.h"
#include "machine/machine.h"
#include "platform/machine_link.h"
#include "shell/adapter_detect.h"
#include "shell/run_state.h"

namespace formats_test {

struct Key {
  uint8_t scan;
  uint8_t ascii;
};

inline constexpr Key kUp{0x48, 0};
inline constexpr Key kDown{0x50, 0};
inline constexpr Key kLeft{0x4B, 0};
inline constexpr Key kRight{0x4D, 0};
inline constexpr Key kF1{0x3B, 0};
inline constexpr Key kEnter{0x1C, 0x0D};
inline constexpr Key kEsc{0x01, 0x1B};
inline constexpr Key kCtrlC{0x2E, 0x03};
inline constexpr Key kSpace{0x39, 0x20};
inline constexpr Key letter(char c) { return Key{0x10, uint8_t(c)}; }

// One photograph of the 80 x 25 text screen: characters and attributes.
struct TextShot {
  std::array<std::string, 25> chars;
  std::array<std::string, 25> attrs;
};

// What a screen should show: blank cells, frames, texts at their places.
struct ExpectedScreen {
  std::array<std::string, 25> rows;
  ExpectedScreen() { rows.fill(std::string(80, ' ')); }
  void frame(int top, int bottom) {
    for (int y = top; y <= bottom; ++y) rows[y] = std::string(80, ' ');
    rows[top] = "\xC9" + std::string(78, '\xCD') + "\xBB";
    rows[bottom] = "\xC8" + std::string(78, '\xCD') + "\xBC";
    for (int y = top + 1; y < bottom; ++y) rows[y][0] = rows[y][79] = '\xBA';
  }
  void put(int column, int row, const std::string& text) { rows[row].replace(column, text.size(), text); }
};

class ScriptedHost : public machine::HostLink {
 public:
  uint64_t microseconds() override { return now += 10; }
  void idle(machine::Machine& m) override;

  std::vector<std::vector<Key>> batches;
  std::vector<TextShot> shots;
  size_t nextBatch = 0;
  uint16_t segment = 0xB800;
  uint64_t now = 0;
};

inline TextShot photograph(machine::Machine& m, uint16_t segment) {
  TextShot shot;
  const uint32_t base = uint32_t(segment) << 4;
  for (int y = 0; y < 25; ++y) {
    shot.chars[y].resize(80);
    shot.attrs[y].resize(80);
    for (int x = 0; x < 80; ++x) {
      shot.chars[y][x] = char(m.memory().read8(base + 160 * y + 2 * x));
      shot.attrs[y][x] = char(m.memory().read8(base + 160 * y + 2 * x + 1));
    }
  }
  return shot;
}

inline void ScriptedHost::idle(machine::Machine& m) {
  shots.push_back(photograph(m, segment));
  if (nextBatch >= batches.size()) throw machine::PowerOff{};
  for (const Key& k : batches[nextBatch]) m.bios().keyStroke(k.scan, k.ascii);
  ++nextBatch;
}

class TextMachineTest : public ::testing::Test {
 protected:
  explicit TextMachineTest(const char* video = "vga-vesa") : m_(config(video), &host_) {
    platformAttach(&m_);
    runStateReset();
    videoChoice = VideoChoice{};
  }

  static machine::MachineConfig config(const char* video) {
    machine::MachineConfig c;
    c.video = video;
    return c;
  }

  // The keys of each wait, in order; photographs and batches start afresh.
  void script(std::vector<std::vector<Key>> batches) {
    host_.batches = std::move(batches);
    host_.nextBatch = 0;
    host_.shots.clear();
  }
  const std::vector<TextShot>& shots() const { return host_.shots; }
  TextShot now() { return photograph(m_, host_.segment); }

  static void expectScreen(const ExpectedScreen& want, const TextShot& got) {
    for (int y = 0; y < 25; ++y) EXPECT_EQ(want.rows[y], got.chars[y]) << "row " << y;
  }
  // Attribute 0x70 exactly on columns [column, column + width) of `row` and nowhere else.
  static void expectOnlyHighlight(const TextShot& got, int row, int column, int width) {
    for (int y = 0; y < 25; ++y) {
      for (int x = 0; x < 80; ++x) {
        const bool lit = y == row && x >= column && x < column + width;
        EXPECT_EQ(lit ? 0x70 : 0x07, uint8_t(got.attrs[y][x])) << "column " << x << " row " << y;
      }
    }
  }

  ScriptedHost host_;
  machine::Machine m_;
};

}  // namespace formats_test
