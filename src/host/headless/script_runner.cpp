/*
 * Plays the parsed steps through two entry points, step when the program waits and poll when it
 * only looks for input. Both advance the same index next_, so a step is used up once, by whichever
 * reaches it first. Saves and the end of the script are handled in runAtOnce, real inputs in post.
 * The held modifiers, the button state and the pending shift restore carry over from one call to
 * the next.
 */
#include "host/headless/script_runner.h"

#include <iostream>

#include "host/output_file.h"
#include "host/png_writer.h"
#include "machine/host_link.h"

namespace host {

namespace {
// Text modes are 80 x 25 cells; a script point in a text mode is the cell's centre.
constexpr int kTextColumns = 80;
constexpr int kTextRows = 25;
constexpr int kBadOutputStatus = 2;
}  // namespace

IdleOutcome ScriptRunner::step(ScriptTarget& target) {
  // This comes before the wait countdown, so a key's own modifiers are lifted at the next idle
  // even when that idle only passes a tick.
  restoreModifiers(target);
  polls_ = 0;
  if (waitLeft_ > 0) {
    --waitLeft_;
    return IdleOutcome::Tick;
  }
  while (next_ < script_.steps.size()) {
    const ScriptStep& s = script_.steps[next_++];
    if (runAtOnce(s, target)) continue;
    if (s.kind == StepKind::Wait) {
      if (s.ticks == 0) continue;
      // This call already accounts for one tick: `wait 3` returns Tick now and leaves 2 for the
      // next two idles.
      waitLeft_ = s.ticks - 1;
      return IdleOutcome::Tick;
    }
    post(s, target);
    return IdleOutcome::Input;
  }
  throw machine::PowerOff{0};
}

void ScriptRunner::poll(ScriptTarget& target) {
  if (waitLeft_ > 0 || next_ >= script_.steps.size()) return;
  const ScriptStep& s = script_.steps[next_];
  // With atPoll 3 the first two polls only count and the third posts; an idle in between sets the
  // count back to 0.
  if (s.atPoll == 0 || ++polls_ < s.atPoll) return;
  ++next_;
  polls_ = 0;
  restoreModifiers(target);
  post(s, target);
}

void ScriptRunner::restoreModifiers(ScriptTarget& target) {
  if (!restoreShift_) return;
  target.shiftFlags(held_);
  restoreShift_ = false;
}

bool ScriptRunner::runAtOnce(const ScriptStep& s, ScriptTarget& target) {
  std::string error;
  switch (s.kind) {
    case StepKind::Shot:
      target.scanOut(frame_);
      if (!writePng(s.file, frame_, error)) fail(s, error);
      return true;
    case StepKind::Text: {
      if (!target.textMode()) {
        std::cerr << script_.name << ":" << s.line << ": text " << s.file
                  << ": the display is not in a text mode\n";
      }
      // Rows come joined by newlines; every row ends in one, blank last rows included.
      const std::string text = target.textScreen() + '\n';
      if (!writeOutputFile(s.file, text, error)) fail(s, error);
      return true;
    }
    case StepKind::End:
      throw machine::PowerOff{0};
    default:
      return false;
  }
}

void ScriptRunner::post(const ScriptStep& s, ScriptTarget& target) {
  switch (s.kind) {
    case StepKind::Move:
      move(s, target);
      return;
    case StepKind::Down:
      buttons_ |= s.button;
      target.buttons(buttons_);
      return;
    case StepKind::Up:
      buttons_ &= ~s.button;
      target.buttons(buttons_);
      return;
    case StepKind::Key: {
      // The key's own modifiers are down only while it is struck.
      const uint8_t flags = held_ | s.key.modifiers;
      // If Ctrl is already held, a Ctrl key changes no flags and needs no restore.
      if (flags != held_) {
        target.shiftFlags(flags);
        restoreShift_ = true;
      }
      const KeyCode code = keyCode(s.key, held_);
      // A held modifier can turn a valid key into a combination without a code, and then nothing
      // is typed.
      if (code.scan != 0) target.keyStroke(code);
      return;
    }
    case StepKind::Hold:
      held_ |= s.modifier;
      target.shiftFlags(held_);
      return;
    case StepKind::Free:
      held_ &= uint8_t(~s.modifier);
      target.shiftFlags(held_);
      return;
    default:
      return;
  }
}

void ScriptRunner::move(const ScriptStep& s, ScriptTarget& target) {
  target.scanOut(frame_);
  if (frame_.width <= 0 || frame_.height <= 0) return;
  int x = s.x, y = s.y;
  if (target.textMode()) {
    const int cellW = frame_.width / kTextColumns, cellH = frame_.height / kTextRows;
    // In a frame 640 pixels wide a cell is 8 wide, so column 10 becomes 10 * 8 + 4 = 84.
    x = x * cellW + cellW / 2;
    y = y * cellH + cellH / 2;
  }
  target.pointer(x, y, frame_.width, frame_.height);
}

void ScriptRunner::fail(const ScriptStep& s, const std::string& why) const {
  std::cerr << script_.name << ":" << s.line << ": " << why << "\n";
  throw machine::PowerOff{kBadOutputStatus};
}

}  // namespace host
