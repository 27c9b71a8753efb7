#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/headless/script_runner.h"
#include "host/headless/virtual_clock.h"
#include "machine/host_link.h"

namespace {

// Records what the script does, as text, and shows a fixed display.
class Recorder : public host::ScriptTarget {
 public:
  void pointer(int x, int y, int w, int h) override { log("pointer", x, y, w, h); }
  void buttons(unsigned bits) override { log("buttons", int(bits)); }
  void keyStroke(host::KeyCode c) override { log("key", c.scan, c.ascii); }
  void shiftFlags(uint8_t f) override { log("shift", f); }
  void scanOut(machine::Frame& f) override { f = frame; }
  bool textMode() override { return text; }
  std::string textScreen() override { return screen; }

  machine::Frame frame{640, 400, std::vector<uint32_t>(640 * 400, 0x123456)};
  bool text = false;
  std::string screen = "hello\nworld";
  std::vector<std::string> events;

 private:
  template <typename... T>
  void log(const char* what, T... values) {
    std::ostringstream s;
    s << what;
    ((s << ' ' << int(values)), ...);
    events.push_back(s.str());
  }
};

host::ScriptRunner runnerFor(const std::string& text) {
  host::Script script;
  std::string error;
  EXPECT_TRUE(host::parseScript(text, "t.txt", script, error)) << error;
  return host::ScriptRunner(std::move(script));
}

// Runs idle steps until power-off; one entry per idle: the inputs it posted, or "tick".
std::vector<std::string> playAll(host::ScriptRunner& runner, Recorder& target, int& status) {
  std::vector<std::string> idles;
  try {
    for (int i = 0; i < 1000; ++i) {
      target.events.clear();
      const bool tick = runner.step(target) == host::IdleOutcome::Tick;
      std::string joined = tick ? "tick" : "";
      for (const auto& e : target.events) joined += (joined.empty() ? "" : ", ") + e;
      idles.push_back(joined);
    }
  } catch (const machine::PowerOff& off) {
    status = off.status;
  }
  return idles;
}

// Plays `actions` ('i' an idle of the program, 'p' a poll) until they or the script run
// out; one entry per action, as playAll.
std::vector<std::string> play(host::ScriptRunner& runner, Recorder& target,
                              std::string_view actions) {
  std::vector<std::string> out;
  try {
    for (char a : actions) {
      target.events.clear();
      bool tick = false;
      if (a == 'i') tick = runner.step(target) == host::IdleOutcome::Tick;
      else runner.poll(target);
      std::string joined = tick ? "tick" : "";
      for (const auto& e : target.events) joined += (joined.empty() ? "" : ", ") + e;
      out.push_back(joined);
    }
  } catch (const machine::PowerOff&) {
    out.push_back("off");
  }
  return out;
}

// Each case: a script and what every idle of the program posts until power-off.
TEST(HostScriptRunner, EachIdlePostsOneInput) {
  struct Case {
    const char* script;
    bool textMode;
    std::vector<std::string> idles;
  };
  const Case cases[] = {
      {"click 3 4\nkey a\n", false,
       {"pointer 3 4 640 400", "buttons 1", "buttons 0", "key 30 97"}},
      // Text-mode points are the centres of character cells.
      {"move 0 0\nmove 79 24\n", true, {"pointer 4 8 720 400", "pointer 715 392 720 400"}},
      // A key's own modifiers last for that key only; hold stays until free.
      {"key A\nhold ctrl\nkey b\nfree ctrl\nkey b\n", false,
       {"shift 2, key 30 65", "shift 0, shift 4", "key 48 2", "shift 0", "key 48 98"}},
      // wait lets ticks pass; nothing after end runs.
      {"wait 0\nwait 2\nkey x\nend\nkey y\n", false, {"tick", "tick", "key 45 120"}},
      {"drag 0 0 8 4 right 2\n", false,
       {"pointer 0 0 640 400", "buttons 2", "pointer 4 2 640 400", "pointer 8 4 640 400",
        "buttons 0"}},
  };
  for (const Case& c : cases) {
    Recorder target;
    target.text = c.textMode;
    if (c.textMode) target.frame = {720, 400, std::vector<uint32_t>(720 * 400)};
    host::ScriptRunner runner = runnerFor(c.script);
    int status = -1;
    EXPECT_EQ(playAll(runner, target, status), c.idles) << c.script;
    EXPECT_EQ(status, 0) << c.script;
  }
}

// Polls never move an ordinary step on; a `poll N` step comes at the Nth poll after the
// step before, or at a wait that comes first.
TEST(HostScriptRunner, PollStepsComeAtTheirPoll) {
  struct Case {
    const char* script;
    const char* actions;
    std::vector<std::string> posted;
  };
  const Case cases[] = {
      {"key f\npoll 3 key Space\nkey g\n", "ippppi",
       {"key 33 102", "", "", "key 57 32", "", "key 34 103"}},
      // Ordinary steps wait for an idle however many polls come.
      {"key a\nkey b\n", "ipppi", {"key 30 97", "", "", "", "key 48 98"}},
      // The program waits before the Nth poll: the step comes at that wait.
      {"poll 5 down right\npoll 9 up right\n", "pii", {"", "buttons 2", "buttons 0"}},
      // Polls while a wait runs do not count; counting starts when it is over.
      {"wait 2\npoll 1 key a\n", "ipip", {"tick", "", "tick", "key 30 97"}},
      // A poll key's own modifiers last until the next step, at a poll or a wait.
      {"poll 1 key Ctrl+c\npoll 2 key x\n", "pppi",
       {"shift 4, key 46 3", "", "shift 0, key 45 120", "off"}},
      {"poll 1 key Alt+x\nkey y\n", "pi", {"shift 8, key 45 0", "shift 0, key 21 121"}},
      // After the last step polls do nothing; the next wait ends the run.
      {"key a\n", "ippi", {"key 30 97", "", "", "off"}},
  };
  for (const Case& c : cases) {
    Recorder target;
    host::ScriptRunner runner = runnerFor(c.script);
    EXPECT_EQ(play(runner, target, c.actions), c.posted) << c.script;
  }
}

TEST(HostScriptRunner, ShotsAndTextsAreWrittenAtOnce) {
  // Every row of a text save ends in a newline, so blank rows at the bottom still count.
  const struct {
    const char* screen;
    const char* saved;
  } cases[] = {
      {"hello\nworld", "hello\nworld\n"},
      {"hello\n\n", "hello\n\n\n"},
      {"\n", "\n\n"},
  };
  for (const auto& c : cases) {
    const auto dir = std::filesystem::temp_directory_path() / "host_runner_test";
    std::filesystem::remove_all(dir);
    Recorder target;
    target.screen = c.screen;
    host::ScriptRunner runner = runnerFor("shot " + (dir / "a/s.png").string() + "\ntext " +
                                          (dir / "t.txt").string() + "\nkey z\n");
    int status = -1;
    EXPECT_EQ(playAll(runner, target, status), (std::vector<std::string>{"key 44 122"}));
    EXPECT_TRUE(std::filesystem::file_size(dir / "a/s.png") > 0);
    std::ifstream text(dir / "t.txt");
    std::stringstream content;
    content << text.rdbuf();
    EXPECT_EQ(content.str(), c.saved) << c.screen;
    std::filesystem::remove_all(dir);
  }
}

TEST(HostScriptRunner, AShotThatCannotBeWrittenEndsWithStatus2) {
  Recorder target;
  host::ScriptRunner runner = runnerFor("shot /proc/no/such.png\nkey z\n");
  int status = -1;
  EXPECT_TRUE(playAll(runner, target, status).empty());
  EXPECT_EQ(status, 2);
}

TEST(HostVirtualClock, ATickStepReachesExactlyTheNextTimerTick) {
  host::VirtualClock clock;
  for (uint64_t tick = 1; tick <= 40; ++tick) {
    clock.passTick();
    const uint64_t now = clock.microseconds();
    EXPECT_EQ(host::ticksAt(now), tick);
  }
  EXPECT_EQ(host::ticksAt(host::microsecondsOfTick(18206) - 1), 18205u);
  EXPECT_EQ(host::ticksAt(host::microsecondsOfTick(18206)), 18206u);
}

TEST(HostVirtualClock, ReadingsAlwaysMoveOn) {
  host::VirtualClock clock;
  const uint64_t a = clock.microseconds();
  EXPECT_GT(clock.microseconds(), a);
}

}  // namespace
