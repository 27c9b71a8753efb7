// Shared rig of the requester tests: the input rig on the 640 x 480 16-colour screen with
// the built-in System font, and a script of steps played one a wait, as the headless host
// plays an input script: every release-time-slice call (INT 2Fh, AX = 1680h) runs the next
// step; polls run none. A wait that finds the script used up ends the run with OutOfSteps.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "display/screen_geometry.h"
#include "display/system_font.h"
#include "platform/dos.h"
#include "raster/raster_draw.h"
#include "requesters/alert_requester.h"
#include "requesters/gadget_draw.h"
#include "requesters/requester.h"
#include "unit/device_test_support.h"
#include "unit/input_test_support.h"

namespace reqtest {

struct OutOfSteps {};

struct RequesterRig : inputtest::InputRig {
  testing_host::FakeHost host;
  std::deque<std::function<void()>> steps;
  int idles = 0;

  RequesterRig() {
    start(FMT_VGA_640x480);
    host.step = 1000;  // busy waits on the clock end
    m->setHost(&host);
    m->setVector(0x2F, m->registerNative([this](machine::Regs& r) {
      if (r.ax == 0x1680) nextStep();
    }));
    loadSystemFont(false, nullptr);
  }
  ~RequesterRig() override {
    while (requesterDepth() > 0) requesterClose();
    alertRequesterRemove();
    requesterScreenHooks = RequesterScreenHooks{};
    requesterColours = RequesterColours{};
    releaseSystemFont();
    systemFontReader = SystemFontReader{};
    m->setHost(nullptr);
  }

  void nextStep() {
    ++idles;
    if (steps.empty()) throw OutOfSteps{};
    auto step = std::move(steps.front());
    steps.pop_front();
    step();
  }

  // Script steps.
  void moveTo(std::function<Point()> where) {
    steps.push_back([this, where] {
      const Point p = where();
      move(p.x, p.y);
    });
  }
  void down(unsigned button = inputtest::kLeft) {
    steps.push_back([this, button] { press(button); });
  }
  void up(unsigned button = inputtest::kLeft) {
    steps.push_back([this, button] { release(button); });
  }
  void click(std::function<Point()> where) {
    steps.push_back([this, where] {
      const Point p = where();
      move(p.x, p.y);
      press(inputtest::kLeft);
    });
    up();
  }
  // Press and release within one wait: nothing can happen while the button is down.
  void quickClick(std::function<Point()> where) {
    steps.push_back([this, where] {
      const Point p = where();
      move(p.x, p.y);
      press(inputtest::kLeft);
      release(inputtest::kLeft);
    });
  }
  void key(uint8_t ascii, uint8_t scan = 0) {
    steps.push_back([this, ascii, scan] { typeKey(ascii, scan); });
  }
  void type(const std::string& text) {
    for (char c : text) key(uint8_t(c), 0x10);
  }
  void idle(int passes) {
    for (int i = 0; i < passes; ++i) steps.push_back([] {});
  }
  void then(std::function<void()> check) { steps.push_back(std::move(check)); }

  // requesterWait on the open requester; -1000 when the script ran out first.
  int wait(ClickFilter clicks = nullptr, KeyFilter keys = nullptr) {
    try {
      return requesterWait(clicks, keys);
    } catch (const OutOfSteps&) {
      interruptsRestore(true);  // the INT that threw had turned them off
      return -1000;
    }
  }
};

inline constexpr int kRanOut = -1000;

// The rig with one requester of the test's definition open.
struct OpenRequesterRig : RequesterRig {
  Requester req{};
  void open(const std::vector<uint8_t>& definition, const std::vector<const char*>& texts) {
    requesterBuild(req, definition.data(), texts.data(), nullptr);
    ASSERT_TRUE(requesterOpen(req));
  }
  ~OpenRequesterRig() override {
    while (requesterDepth() > 0) requesterClose();
    requesterFree(req);
  }
  // A screen pixel, the pointer kept off it.
  static int pixel(int x, int y) {
    pointerHide();
    const int c = getPixel(screenState.screen, x, y);
    pointerShow();
    return c;
  }
};

// The System font as a 12-row font of 6-pixel glyphs, the way a font file makes it.
inline void useLargeFont() {
  releaseSystemFont();
  Font& f = systemFontState.system;
  f = Font{};
  std::strcpy(f.name, kSystemFontName);
  f.nominalSize = kSystemFileFontSize;
  f.height = 12;
  f.rowBytes = 192;
  f.bitsPerPixel = 1;
  f.stripSeg = dosAlloc(192 * 12);
  for (uint16_t i = 0; i < 192 * 12; ++i) pokeByte(f.stripSeg, i, 0);
  for (int c = 0; c <= 256; ++c) f.location[c] = uint16_t(6 * c);
  systemFontReader.releaseStrip = [](Font& font) { dosFree(font.stripSeg); };
  systemFontState.fromFile = true;
  systemFontState.large = true;
  useSystemFont();
}

// The centre of a gadget of the current requester, on the screen.
inline Point centreOf(int number) {
  const Requester& req = *currentRequester();
  const Gadget& g = *gadgetByNumber(number);
  const Rect r = gadgetOnScreen(req, g);
  return Point{int16_t(r.x + r.w / 2), int16_t(r.y + r.h / 2)};
}

// A point of the current requester, requester-relative.
inline Point inside(int x, int y) {
  const Requester& req = *currentRequester();
  return Point{int16_t(req.rect.x + x), int16_t(req.rect.y + y)};
}

// Scan codes of the keys the tests strike.
inline constexpr uint8_t kScanEnter = 0x1C;
inline constexpr uint8_t kScanEsc = 0x01;
inline constexpr uint8_t kScanTab = 0x0F;
inline constexpr uint8_t kScanBackspace = 0x0E;
inline constexpr uint8_t kScanHome = 0x47;
inline constexpr uint8_t kScanUp = 0x48;
inline constexpr uint8_t kScanPageUp = 0x49;
inline constexpr uint8_t kScanLeft = 0x4B;
inline constexpr uint8_t kScanRight = 0x4D;
inline constexpr uint8_t kScanEnd = 0x4F;
inline constexpr uint8_t kScanDown = 0x50;
inline constexpr uint8_t kScanPageDown = 0x51;
inline constexpr uint8_t kScanDelete = 0x53;

}  // namespace reqtest
