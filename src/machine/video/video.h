// The display hardware: the adapter chosen by the configuration, its video BIOS (10h),
// and the scan-out of what it shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace machine {

class Machine;

// One scanned-out picture of the display, as RGB, and the shape of the tube it is shown on.
struct Frame {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> rgb;  // 0x00RRGGBB, row by row
  int aspectWidth = 4;        // the whole picture fills a screen of this shape
  int aspectHeight = 3;
};

class Video {
 public:
  explicit Video(Machine& m);

  void scanOut(Frame& frame);
  bool textMode() const;
  // The 80 x 25 text screen as UTF-8 lines (text modes only).
  std::string textScreen() const;

 private:
  Machine& m_;
};

}  // namespace machine
