#include "host/sdl/sdl_host.h"

#include <SDL.h>

#include <chrono>
#include <optional>

#include "host/headless/script_runner.h"
#include "host/sdl/presenter.h"
#include "host/sdl/sdl_keys.h"
#include "host/timer_ticks.h"
#include "machine/bios.h"
#include "machine/close_aware.h"
#include "machine/machine.h"
#include "machine/mouse.h"
#include "machine/video/video.h"

namespace host {

namespace {

constexpr char kTitle[] = "qUOl-pAINt!";
// While the program is busy the window is refreshed at most this often.
constexpr uint64_t kBusyRefreshMicros = 1000000 / 70;
// An idle program with no timer hook has nothing to do until input comes; it is still
// woken now and then so that anything it shows without input reaches the window.
constexpr uint64_t kQuietWakeMicros = 500000;

// SDL's video subsystem, shut down after everything that uses it.
struct SdlVideo {
  SdlVideo() : ready(init()) {}
  ~SdlVideo() {
    if (ready) SDL_Quit();
  }
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
  const bool ready;

 private:
  // The close button only asks the program (SDL_QUIT then comes from signals alone).
  static bool init() {
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    return SDL_Init(SDL_INIT_VIDEO) == 0;
  }
};

// SDL falls back to windows that nobody sees when it finds no display; those count as no
// display unless asked for by name.
bool onRealDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (!driver) return false;
  const bool invisible = SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0;
  return !invisible || (asked && SDL_strcmp(asked, driver) == 0);
}

class SdlHost : public HostFront {
 public:
  explicit SdlHost(const Script* script) {
    if (script) runner_.emplace(*script);
  }

  bool open(const HostOptions& options, std::string& error) {
    if (!video_.ready) {
      error = SDL_GetError();
      return false;
    }
    if (!onRealDisplay()) {
      error = "no X11 or Wayland display to open a window on (DISPLAY is not set)";
      return false;
    }
    if (!presenter_.open(kTitle, options.scale, options.fullscreen, error)) return false;
    // Characters come as the layout types them (dead keys, AltGr), not from key codes.
    SDL_StartTextInput();
    return true;
  }

  uint64_t microseconds() override {
    const uint64_t now = sinceStart();
    keepAlive(now);
    return now;
  }

  // A program that polls goes on working: the script may deliver its `poll` steps, and the
  // window stays alive as it does from clock readings, without sleeping.
  void poll(machine::Machine& m) override {
    if (runner_) {
      MachineTarget target(m);
      runner_->poll(target);
    }
    keepAlive(sinceStart());
  }

  void idle(machine::Machine& m) override {
    refresh(m);
    if (!runner_) {
      waitForInputOrTick(m);
      return;
    }
    MachineTarget target(m);
    const bool tick = runner_->step(target) == IdleOutcome::Tick;
    // A script's wait is a whole tick of real time, whatever events come meanwhile.
    const uint64_t due = microsecondsOfNextTick(sinceStart());
    while (tick && sinceStart() < due) waitForInputOrTick(m);
    pollEvents(m);
  }

  void displayChanged(machine::Machine&) override { presenter_.invalidate(); }

 private:
  uint64_t sinceStart() const {
    return uint64_t(std::chrono::duration_cast<std::chrono::microseconds>(
                        std::chrono::steady_clock::now() - start_)
                        .count());
  }

  // A busy program does not idle: from its clock readings and polls the window shows the
  // display and takes input at a bounded rate.
  void keepAlive(uint64_t now) {
    if (!machine_ || busy_ || now - lastRefresh_ < kBusyRefreshMicros) return;
    busy_ = true;
    refresh(*machine_);
    pollEvents(*machine_);
    busy_ = false;
  }

  void refresh(machine::Machine& m) {
    lastRefresh_ = sinceStart();
    m.video().scanOut(frame_);
    presenter_.show(frame_);
  }

  // Sleeps without using the processor until an event comes or, when the program runs
  // code on the timer, the next clock tick is due.
  void waitForInputOrTick(machine::Machine& m) {
    const uint64_t now = sinceStart();
    const uint64_t due = m.bios().timerHooked() ? microsecondsOfNextTick(now) : now + kQuietWakeMicros;
    const int timeoutMs = int((due - now + 999) / 1000);
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, timeoutMs)) handle(e, m);
    pollEvents(m);
  }

  void pollEvents(machine::Machine& m) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e, m);
  }

  void handle(const SDL_Event& e, machine::Machine& m) {
    switch (e.type) {
      case SDL_QUIT:
        throw machine::PowerOff{0};
      case SDL_WINDOWEVENT:
        windowEvent(e.window, m);
        return;
      case SDL_MOUSEMOTION:
        pointerAt(e.motion.x, e.motion.y, m);
        return;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        button(e.button, m);
        return;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        key(e.key, m);
        return;
      case SDL_TEXTINPUT:
        text(e.text, m);
        return;
      default:
        return;
    }
  }

  void windowEvent(const SDL_WindowEvent& w, machine::Machine& m) {
    switch (w.event) {
      case SDL_WINDOWEVENT_ENTER:
        SDL_ShowCursor(SDL_DISABLE);  // the program draws its own pointer
        return;
      case SDL_WINDOWEVENT_LEAVE:
        SDL_ShowCursor(SDL_ENABLE);
        return;
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        presenter_.invalidate();
        return;
      case SDL_WINDOWEVENT_CLOSE:
        windowClosed(m);
        return;
      default:
        return;
    }
  }

  void pointerAt(int windowX, int windowY, machine::Machine& m) {
    int x = 0, y = 0;
    if (runner_ || !presenter_.toDisplay(windowX, windowY, x, y)) return;
    m.mouse().hostMove(x, y, presenter_.displayWidth(), presenter_.displayHeight());
  }

  void button(const SDL_MouseButtonEvent& b, machine::Machine& m) {
    if (runner_) return;
    const unsigned bit = b.button == SDL_BUTTON_LEFT ? 1u : b.button == SDL_BUTTON_RIGHT ? 2u : 0u;
    if (bit == 0) return;
    pointerAt(b.x, b.y, m);
    buttons_ = b.state == SDL_PRESSED ? (buttons_ | bit) : (buttons_ & ~bit);
    m.mouse().hostButtons(buttons_);
  }

  void key(const SDL_KeyboardEvent& k, machine::Machine& m) {
    if (runner_) return;
    m.bios().setShiftFlags(shiftFlagsFromSdl(k.keysym.mod));
    if (k.type != SDL_KEYDOWN || isModifierKey(k.keysym.scancode)) return;
    const KeyCode code = typed_.keyDown(windowKeyFromSdl(k.keysym));
    if (code.scan != 0) m.bios().keyStroke(code.scan, code.ascii);
  }

  void text(const SDL_TextInputEvent& t, machine::Machine& m) {
    if (runner_) return;
    for (const KeyCode code : typed_.text(t.text)) m.bios().keyStroke(code.scan, code.ascii);
  }

  // The user closed the window: a program that enabled close is asked to quit, any other
  // is switched off.
  void windowClosed(machine::Machine& m) {
    if (!m.closeAware().enabled()) throw machine::PowerOff{0};
    m.closeAware().requestClose();
  }

  SdlVideo video_;
  Presenter presenter_;
  std::optional<ScriptRunner> runner_;
  TypedKeys typed_;
  machine::Frame frame_;
  const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  uint64_t lastRefresh_ = 0;
  bool busy_ = false;
  unsigned buttons_ = 0;
};

}  // namespace

std::unique_ptr<HostFront> openSdlHost(const HostOptions& options, const Script* script,
                                       std::string& error) {
  auto front = std::make_unique<SdlHost>(script);
  if (!front->open(options, error)) return nullptr;
  return front;
}

}  // namespace host
