/*
 * Checks that script text becomes the right list of steps, or is refused with a message that says
 * where. Most tests go through parseOk, which parses under the name t.txt and hands back the
 * script, and then look at single steps or at the sequence that kinds extracts. Shorthand commands
 * are checked as the basic steps they expand to. The refusals call the parser directly, and the
 * last test goes through the file loader.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "host/headless/script.h"

namespace {

using host::Script;
using host::StepKind;

Script parseOk(const std::string& text) {
  Script s;
  std::string error;
  // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
  // value. After a failed parse the caller still gets the script as the parser left it.
  EXPECT_TRUE(host::parseScript(text, "t.txt", s, error)) << error;
  return s;
}

std::vector<StepKind> kinds(const Script& s) {
  std::vector<StepKind> out;
  for (const auto& step : s.steps) out.push_back(step.kind);
  return out;
}

TEST(HostScript, CommandsAndComments) {
  // Also covers a trailing comment, a blank line and one CR LF ending, none of which may leak into
  // an argument.
  const Script s = parseOk(
      "# a comment\n"
      "\n"
      "move 10 20   # where\n"
      "down right\r\n"
      "up\n"
      "key Ctrl+s\n"
      "hold shift\n"
      "free alt\n"
      "wait 3\n"
      "shot out/a.png\n"
      "text screen.txt\n"
      "end\n");
  using K = StepKind;
  EXPECT_EQ(kinds(s), (std::vector<K>{K::Move, K::Down, K::Up, K::Key, K::Hold, K::Free,
                                      K::Wait, K::Shot, K::Text, K::End}));
  EXPECT_EQ(s.steps[0].x, 10);
  EXPECT_EQ(s.steps[0].y, 20);
  EXPECT_EQ(s.steps[0].line, 3);
  EXPECT_EQ(s.steps[1].button, 2u);
  // "up" names no button and gets 1, the left one.
  EXPECT_EQ(s.steps[2].button, 1u);
  // Ctrl keeps the key's scan code and reduces the letter to its control code: 's' is 0x73, which
  // gives 0x13.
  EXPECT_EQ(host::keyCode(s.steps[3].key), (host::KeyCode{0x1F, 0x13}));
  EXPECT_EQ(s.steps[4].modifier, host::kShiftBit);
  EXPECT_EQ(s.steps[5].modifier, host::kAltBit);
  EXPECT_EQ(s.steps[6].ticks, 3u);
  EXPECT_EQ(s.steps[7].file, "out/a.png");
  EXPECT_EQ(s.steps[8].file, "screen.txt");
}

TEST(HostScript, ClickIsMovePressRelease) {
  const Script s = parseOk("click 5 6 right\n");
  using K = StepKind;
  EXPECT_EQ(kinds(s), (std::vector<K>{K::Move, K::Down, K::Up}));
  // The button named at the end of the click has to reach both the press and the release.
  EXPECT_EQ(s.steps[1].button, 2u);
  EXPECT_EQ(s.steps[2].button, 2u);
}

TEST(HostScript, DragMovesInStepsFromTheFirstPointToTheSecond) {
  const Script s = parseOk("drag 0 0 10 -20 4\n");
  ASSERT_EQ(s.steps.size(), 7u);  // move, down, 4 moves, up
  EXPECT_EQ(s.steps[1].kind, StepKind::Down);
  EXPECT_EQ(s.steps[1].button, 1u);
  // Each point is start + distance * i / 4 cut to a whole number: x goes 2.5 to 2 and 7.5 to 7,
  // and the last point is exact.
  const int expected[][2] = {{0, 0}, {2, -5}, {5, -10}, {7, -15}, {10, -20}};
  // Index 1 is left out because the press sits between the first move and the rest.
  const size_t at[] = {0, 2, 3, 4, 5};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(s.steps[at[i]].kind, StepKind::Move);
    EXPECT_EQ(s.steps[at[i]].x, expected[i][0]) << i;
    EXPECT_EQ(s.steps[at[i]].y, expected[i][1]) << i;
  }
  EXPECT_EQ(s.steps[6].kind, StepKind::Up);
  EXPECT_EQ(parseOk("drag 1 2 3 4\n").steps.size(), 19u);  // 16 steps by default
  // The optional button comes before the optional step count.
  EXPECT_EQ(parseOk("drag 1 2 3 4 right 2\n").steps[1].button, 2u);
}

TEST(HostScript, TypeTakesTheRestOfTheLineKeyByKey) {
  const Script s = parseOk("type Hi # there\n");
  // After "type", '#' and spaces are text, not a comment: "Hi # there" has ten characters, so ten
  // key steps.
  ASSERT_EQ(s.steps.size(), 10u);
  std::string typed;
  for (const auto& step : s.steps) typed += char(host::keyCode(step.key).ascii);
  EXPECT_EQ(typed, "Hi # there");
  EXPECT_EQ(s.steps[0].key.modifiers, host::kShiftBit);
  EXPECT_EQ(parseOk("key #\n").steps.size(), 1u);
}

TEST(HostScript, PollPutsAKeyOrButtonAtAChosenPoll) {
  const Script s = parseOk(
      "poll 200 key Space\n"
      "poll 1 down right # at once\n"
      "poll 10000000 up\n"
      "poll 3 key #\n"
      "key a\n");
  using K = StepKind;
  EXPECT_EQ(kinds(s), (std::vector<K>{K::Key, K::Down, K::Up, K::Key, K::Key}));
  // 1 and 10000000 are the ends of the accepted range; 0 and 10000001 are refused further down.
  // The last line has no poll prefix and keeps 0.
  const unsigned polls[] = {200, 1, 10000000, 3, 0};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(s.steps[i].atPoll, polls[i]) << i;
  EXPECT_EQ(host::keyCode(s.steps[0].key), (host::KeyCode{0x39, ' '}));
  EXPECT_EQ(s.steps[1].button, 2u);
  EXPECT_EQ(s.steps[2].button, 1u);
  EXPECT_EQ(host::keyCode(s.steps[3].key).ascii, '#');
}

TEST(HostScript, MalformedLinesNameTheFileAndLine) {
  struct Case {
    const char* text;
    const char* message;
  };
  // In the poll cases the inner command's own usage or name error must come through unchanged.
  const Case cases[] = {
      {"move 1 2\nmoov 1 2\n", "t.txt:2: unknown command 'moov'"},
      {"move 1\n", "t.txt:1: usage: move X Y"},
      {"move a b\n", "t.txt:1: 'a b' is not a point"},
      {"move 1 2 3\n", "t.txt:1: usage"},
      {"\n\ndown middle\n", "t.txt:3: 'middle' is not a button"},
      {"click 1 2 left 3\n", "t.txt:1: usage"},
      {"drag 1 2 3 4 0\n", "t.txt:1: STEPS"},
      {"drag 1 2 3 4 left 5 6\n", "t.txt:1: usage"},
      {"key F13\n", "t.txt:1: 'F13' is not a key"},
      {"key\n", "t.txt:1: usage: key NAME"},
      {"type\n", "t.txt:1: usage: type TEXT"},
      {"type caf\xc3\xa9\n", "t.txt:1: cannot type"},
      {"hold meta\n", "t.txt:1: 'meta' is not shift"},
      {"wait -1\n", "t.txt:1: N must be"},
      {"wait\n", "t.txt:1: usage: wait N"},
      {"shot\n", "t.txt:1: usage: shot FILE.png"},
      {"end now\n", "t.txt:1: usage: end"},
      {"Move 1 2\n", "t.txt:1: unknown command 'Move'"},
      {"poll\n", "t.txt:1: usage: poll N key NAME"},
      {"poll 3\n", "t.txt:1: usage: poll N"},
      {"poll 0 key a\n", "t.txt:1: N must be a whole number of polls"},
      {"poll 10000001 key a\n", "t.txt:1: N must be"},
      {"poll x key a\n", "t.txt:1: N must be"},
      {"poll 3 click 1 2\n", "t.txt:1: poll takes key, down or up, not 'click'"},
      {"poll 3 wait 2\n", "t.txt:1: poll takes key, down or up, not 'wait'"},
      {"poll 3 poll 4 key a\n", "t.txt:1: poll takes key, down or up, not 'poll'"},
      {"poll 3 key\n", "t.txt:1: usage: key NAME"},
      {"poll 3 key a b\n", "t.txt:1: usage: key NAME"},
      {"poll 3 key F13\n", "t.txt:1: 'F13' is not a key"},
      {"poll 3 down middle\n", "t.txt:1: 'middle' is not a button"},
      {"poll 3 up left right\n", "t.txt:1: usage: down|up"},
  };
  for (const Case& c : cases) {
    Script s;
    std::string error;
    EXPECT_FALSE(host::parseScript(c.text, "t.txt", s, error)) << c.text;
    // rfind with position 0 matches only at the start, so the table may cut a message short but
    // must get its file and line right.
    EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
  }
}

TEST(HostScript, AMissingFileIsAnError) {
  Script s;
  std::string error;
  EXPECT_FALSE(host::loadScript("/no/such/script.txt", s, error));
  EXPECT_NE(error.find("/no/such/script.txt"), std::string::npos);
}

}  // namespace
