/*
 * Turns script text into a flat list of steps, one command to a line. parseScript cuts the text
 * into lines, parseLine looks the first word up in kCommands, and that row's parser checks the
 * arguments and appends the steps. A parser answers an empty string for success or else the
 * reason, and the first reason ends the parse with the script's name and line number in front.
 * Words are views into the text, which must therefore outlive the parse.
 */
#include "host/headless/script.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>

#include "host/quoted.h"

namespace host {

namespace {

constexpr unsigned kDefaultDragSteps = 16;
// Together with kMaxCoordinate this bounds the product in parseDrag: 65534 * 10000 = 655,340,000
// fits a 32-bit long.
constexpr long kMaxDragSteps = 10000;
constexpr long kMaxWaitTicks = 10000000;
constexpr long kMaxCoordinate = 32767;
constexpr long kMaxPolls = 10000000;

using Words = std::vector<std::string_view>;
using Steps = std::vector<ScriptStep>;

struct Line {
  Words args;             // the words after the command, up to a comment
  std::string_view rest;  // the raw text after the command and one blank (for `type`)
  int number = 0;
};

// Adds the steps of one command or answers why it cannot.
using CommandParser = std::string (*)(const Line& line, Steps& steps);

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Never yields an empty word, which the callers rely on when they look at a word's first character
// without a test.
Words splitWords(std::string_view text) {
  Words words;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && isBlank(text[i])) ++i;
    const size_t start = i;
    while (i < text.size() && !isBlank(text[i])) ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

// The whole word must be the number: "12x" and "+5" are both refused. `out` may already hold a
// value that is out of range, so use it only after a true answer.
bool parseNumber(std::string_view word, long min, long max, long& out) {
  const char* end = word.data() + word.size();
  const auto [ptr, ec] = std::from_chars(word.data(), end, out);
  return !word.empty() && ec == std::errc() && ptr == end && out >= min && out <= max;
}

std::string wantWords(const Line& line, size_t min, size_t max, const char* usage) {
  if (line.args.size() < min || line.args.size() > max) return std::string("usage: ") + usage;
  return {};
}

// x and y are set only when both words are good. Negative coordinates are allowed.
std::string parsePoint(std::string_view xWord, std::string_view yWord, int& x, int& y) {
  long vx = 0, vy = 0;
  if (!parseNumber(xWord, -kMaxCoordinate, kMaxCoordinate, vx) ||
      !parseNumber(yWord, -kMaxCoordinate, kMaxCoordinate, vy)) {
    return inQuotes(std::string(xWord) + " " + std::string(yWord)) + " is not a point";
  }
  x = int(vx);
  y = int(vy);
  return {};
}

// The bit is left as it was for an unknown word; callers start it at 1, so a button not named is
// the left one.
std::string parseButton(std::string_view word, unsigned& bit) {
  if (word == "left") bit = 1;
  else if (word == "right") bit = 2;
  else return inQuotes(word) + " is not a button (left or right)";
  return {};
}

// Each step keeps its script line's number, so all the steps of one drag or click share it.
ScriptStep step(StepKind kind, const Line& line) {
  ScriptStep s;
  s.kind = kind;
  s.line = line.number;
  return s;
}

void addMove(const Line& line, int x, int y, Steps& steps) {
  ScriptStep s = step(StepKind::Move, line);
  s.x = x;
  s.y = y;
  steps.push_back(s);
}

void addButton(StepKind kind, const Line& line, unsigned bit, Steps& steps) {
  ScriptStep s = step(kind, line);
  s.button = bit;
  steps.push_back(s);
}

std::string parseMove(const Line& line, Steps& steps) {
  if (auto e = wantWords(line, 2, 2, "move X Y"); !e.empty()) return e;
  int x = 0, y = 0;
  if (auto e = parsePoint(line.args[0], line.args[1], x, y); !e.empty()) return e;
  addMove(line, x, y, steps);
  return {};
}

// Adds exactly one step on success, which parsePoll depends on.
std::string parseUpDown(StepKind kind, const Line& line, Steps& steps) {
  if (auto e = wantWords(line, 0, 1, "down|up [left|right]"); !e.empty()) return e;
  unsigned bit = 1;
  if (!line.args.empty()) {
    if (auto e = parseButton(line.args[0], bit); !e.empty()) return e;
  }
  addButton(kind, line, bit, steps);
  return {};
}

std::string parseClick(const Line& line, Steps& steps) {
  if (auto e = wantWords(line, 2, 3, "click X Y [left|right]"); !e.empty()) return e;
  int x = 0, y = 0;
  unsigned bit = 1;
  if (auto e = parsePoint(line.args[0], line.args[1], x, y); !e.empty()) return e;
  if (line.args.size() == 3) {
    if (auto e = parseButton(line.args[2], bit); !e.empty()) return e;
  }
  // The steps are added only after all the arguments have passed, so a refused click leaves none
  // behind.
  addMove(line, x, y, steps);
  addButton(StepKind::Down, line, bit, steps);
  addButton(StepKind::Up, line, bit, steps);
  return {};
}

std::string parseDrag(const Line& line, Steps& steps) {
  if (auto e = wantWords(line, 4, 6, "drag X1 Y1 X2 Y2 [left|right] [STEPS]"); !e.empty()) {
    return e;
  }
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  if (auto e = parsePoint(line.args[0], line.args[1], x1, y1); !e.empty()) return e;
  if (auto e = parsePoint(line.args[2], line.args[3], x2, y2); !e.empty()) return e;
  unsigned bit = 1;
  long count = kDefaultDragSteps;
  size_t next = 4;
  // A fifth word starting with a digit is the step count, and any other must be a button: "drag 0
  // 0 8 8 4" drags with the left button in 4 steps. The cast keeps characters above 127 from
  // reaching isdigit as negative values.
  if (next < line.args.size() && !std::isdigit(uint8_t(line.args[next][0]))) {
    if (auto e = parseButton(line.args[next++], bit); !e.empty()) return e;
  }
  if (next < line.args.size() && !parseNumber(line.args[next++], 1, kMaxDragSteps, count)) {
    return "STEPS must be a whole number from 1 to " + std::to_string(kMaxDragSteps);
  }
  // Catches a word left over after the count, as in "drag 0 0 8 8 4 left", where the button comes
  // too late.
  if (next != line.args.size()) return "usage: drag X1 Y1 X2 Y2 [left|right] [STEPS]";
  addMove(line, x1, y1, steps);
  addButton(StepKind::Down, line, bit, steps);
  for (long i = 1; i <= count; ++i) {
    // Multiplying before dividing keeps the fractions from adding up, and the last step lands
    // exactly on the end point: from 0 to 10 in 4 steps gives 2, 5, 7, 10.
    addMove(line, int(x1 + (x2 - x1) * i / count), int(y1 + (y2 - y1) * i / count), steps);
  }
  addButton(StepKind::Up, line, bit, steps);
  return {};
}

std::string parseKey(const Line& line, Steps& steps) {
  if (auto e = wantWords(line, 1, 1, "key NAME"); !e.empty()) return e;
  ScriptStep s = step(StepKind::Key, line);
  std::string error;
  if (!parseKeyName(line.args[0], s.key, error)) return error;
  steps.push_back(s);
  return {};
}

// One Key step for each character of the raw text, so blanks count too. A refused character leaves
// the steps before it in the list, but the error ends the whole parse.
std::string parseType(const Line& line, Steps& steps) {
  if (line.rest.empty()) return "usage: type TEXT";
  for (char c : line.rest) {
    ScriptStep s = step(StepKind::Key, line);
    if (!keyForCharacter(c, s.key)) {
      // Through uint8_t the message shows a code from 0 to 255, such as 233 for the byte 0xE9, and
      // never a negative number.
      return "cannot type character " + std::to_string(uint8_t(c)) + " on a PC keyboard";
    }
    steps.push_back(s);
  }
  return {};
}

std::string parseModifier(StepKind kind, const Line& line, Steps& steps) {
  if (auto e = wantWords(line, 1, 1, "hold|free shift|ctrl|alt"); !e.empty()) return e;
  ScriptStep s = step(kind, line);
  const std::string_view word = line.args[0];
  if (word == "shift") s.modifier = kShiftBit;
  else if (word == "ctrl") s.modifier = kCtrlBit;
  else if (word == "alt") s.modifier = kAltBit;
  else return inQuotes(word) + " is not shift, ctrl or alt";
  steps.push_back(s);
  return {};
}

std::string parseWait(const Line& line, Steps& steps) {
  if (auto e = wantWords(line, 1, 1, "wait N"); !e.empty()) return e;
  long ticks = 0;
  // 0 is accepted and still adds a Wait step.
  if (!parseNumber(line.args[0], 0, kMaxWaitTicks, ticks)) {
    return "N must be a whole number of clock ticks from 0 to " + std::to_string(kMaxWaitTicks);
  }
  ScriptStep s = step(StepKind::Wait, line);
  s.ticks = unsigned(ticks);
  steps.push_back(s);
  return {};
}

// `poll N key NAME`, `poll N down|up [left|right]`: the command's one step, taken at the
// program's Nth poll after the step before.
std::string parsePoll(const Line& line, Steps& steps) {
  constexpr const char* kUsage = "usage: poll N key NAME|down [left|right]|up [left|right]";
  // Guards args[1] and the removal of two words below.
  if (line.args.size() < 2) return kUsage;
  long polls = 0;
  if (!parseNumber(line.args[0], 1, kMaxPolls, polls)) {
    return "N must be a whole number of polls from 1 to " + std::to_string(kMaxPolls);
  }
  Line inner = line;
  // Without N and the command word, the rest looks to the inner parser like a line of its own.
  // Those parsers read only `args`, so `rest` may stay as it was.
  inner.args.erase(inner.args.begin(), inner.args.begin() + 2);
  const std::string_view command = line.args[1];
  std::string error;
  if (command == "key") error = parseKey(inner, steps);
  else if (command == "down") error = parseUpDown(StepKind::Down, inner, steps);
  else if (command == "up") error = parseUpDown(StepKind::Up, inner, steps);
  else return "poll takes key, down or up, not " + inQuotes(command);
  if (!error.empty()) return error;
  // back() is the step just added, because key, down and up each add exactly one. A command adding
  // several, such as click, would get the poll number on its last step only.
  steps.back().atPoll = unsigned(polls);
  return {};
}

std::string parseFileCommand(StepKind kind, const Line& line, Steps& steps) {
  if (auto e = wantWords(line, 1, 1, kind == StepKind::Shot ? "shot FILE.png" : "text FILE");
      !e.empty()) {
    return e;
  }
  ScriptStep s = step(kind, line);
  s.file = std::string(line.args[0]);
  steps.push_back(s);
  return {};
}

std::string parseEnd(const Line& line, Steps& steps) {
  if (auto e = wantWords(line, 0, 0, "end"); !e.empty()) return e;
  steps.push_back(step(StepKind::End, line));
  return {};
}

struct CommandRow {
  std::string_view name;
  CommandParser parse;
};

// Names must match exactly, in lower case. The lambdas fix the step kind for parsers that serve
// two commands and capture nothing, so they convert to the plain function pointer of
// CommandParser.
const CommandRow kCommands[] = {
    {"move", parseMove},
    {"down", [](const Line& l, Steps& s) { return parseUpDown(StepKind::Down, l, s); }},
    {"up", [](const Line& l, Steps& s) { return parseUpDown(StepKind::Up, l, s); }},
    {"click", parseClick},
    {"drag", parseDrag},
    {"key", parseKey},
    {"type", parseType},
    {"hold", [](const Line& l, Steps& s) { return parseModifier(StepKind::Hold, l, s); }},
    {"free", [](const Line& l, Steps& s) { return parseModifier(StepKind::Free, l, s); }},
    {"wait", parseWait},
    {"poll", parsePoll},
    {"shot", [](const Line& l, Steps& s) { return parseFileCommand(StepKind::Shot, l, s); }},
    {"text", [](const Line& l, Steps& s) { return parseFileCommand(StepKind::Text, l, s); }},
    {"end", parseEnd},
};

// Where a command's key name stands, if it takes one: `key NAME`, `poll N key NAME`.
size_t keyNameAt(const Words& words) {
  // The answer is an index into `words`, command included, so 0 can stand for no key name. It may
  // lie past the end, as for "poll 5 key", since argumentsOf only compares it.
  if (words[0] == "key") return 1;
  if (words[0] == "poll" && words.size() > 2 && words[2] == "key") return 3;
  return 0;
}

// The words after the command up to a comment. A key name may itself be "#".
Words argumentsOf(const Words& words) {
  const size_t keyName = keyNameAt(words);
  Words args;
  for (size_t i = 1; i < words.size(); ++i) {
    // A "#" starts a comment only at the beginning of a word. "key # # note" keeps the first "#"
    // as the key name and drops everything from the second on.
    if (words[i][0] == '#' && i != keyName) break;
    args.push_back(words[i]);
  }
  return args;
}

std::string parseLine(std::string_view text, int number, Steps& steps) {
  const Words words = splitWords(text);
  // Blank lines and comment lines are good lines that add no steps.
  if (words.empty() || words[0][0] == '#') return {};
  for (const CommandRow& row : kCommands) {
    if (row.name != words[0]) continue;
    Line line;
    line.number = number;
    line.args = argumentsOf(words);
    // `type` takes the rest of the line as it stands, blanks and "#" included.
    const size_t after = size_t(words[0].data() + words[0].size() - text.data());
    // Exactly one character is skipped after the command: for "  type  a", `after` is 6 and `rest`
    // is " a", so the second blank gets typed. A line that ends with the command has an empty
    // `rest`.
    line.rest = after < text.size() ? text.substr(after + 1) : std::string_view();
    return row.parse(line, steps);
  }
  return "unknown command '" + std::string(words[0]) + "'";
}

}  // namespace

bool parseScript(std::string_view text, const std::string& name, Script& out,
                 std::string& error) {
  out.name = name;
  // Steps from an earlier parse go first. After a failure the list still holds those of the lines
  // before the bad one, so use it only when the answer is true.
  out.steps.clear();
  int number = 0;
  while (!text.empty()) {
    ++number;
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line needs no newline: with npos the line is all that is left, and the empty
    // remainder ends the loop.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Lines may end in CR LF. A CR left on would become part of the last word or of the text to
    // type.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (std::string why = parseLine(line, number, out.steps); !why.empty()) {
      error = name + ":" + std::to_string(number) + ": " + why;
      return false;
    }
  }
  return true;
}

// The path also serves as the script's name in error messages. An empty file is accepted and gives
// a script without steps.
bool loadScript(const std::string& path, Script& out, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot read the script";
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // Opening can succeed and reading still fail; this keeps a partly read script from being taken
  // as whole.
  if (in.bad()) {
    error = path + ": cannot read the script";
    return false;
  }
  // The temporary string lives until parseScript returns, long enough for the views into it.
  return parseScript(text.str(), path, out, error);
}

}  // namespace host
