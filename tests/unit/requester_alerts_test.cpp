// The alert forms as requesters: which lines and buttons each form shows, which keys and
// clicks answer, and that the requester is closed again after every form.
#include <string>
#include <vector>

#include "page/page_document.h"
#include "platform/alerts.h"
#include "unit/requester_test_support.h"

namespace reqtest {
namespace {

// Counts calls of the redraw hook, which the tests take as the sign that a requester was closed.
int closes = 0;

struct RequesterAlerts : RequesterRig {
  RequesterAlerts() {
    closes = 0;
    requesterScreenHooks.redrawRects = [](const Rect*, int) { ++closes; };
    alertRequesterInstall();
    pageDocumentReset();
  }
  // The save hook is global and must not reach the next test.
  ~RequesterAlerts() override { saveChangesHooks = SaveChangesHooks{}; }
  // The texts of the open requester's gadgets by number, 1 first, "-" for a layout code.
  static std::string shown() {
    // Walks the numbers from 1 until none is found. Buttons come out in brackets and first, then
    // the text lines from the bottom one up.
    std::string out;
    for (int n = 1; const Gadget* g = gadgetByNumber(n); ++n) {
      if (!out.empty()) out += "|";
      out += g->kind == GK_BUTTON ? std::string("[") + g->button.text + "]" : g->label.text;
    }
    return out;
  }
  // Runs a form; false when the script ran out while it waited.
  template <class Form>
  bool ran(Form form) {
    // The script must be queued before the form runs, as the form returns only when a step answers
    // it. If the steps run out, OutOfSteps leaves the form halfway, so interrupts are enabled and
    // open requesters closed by hand.
    try {
      form();
      return true;
    } catch (const OutOfSteps&) {
      interruptsRestore(true);
      while (requesterDepth() > 0) requesterClose();
      return false;
    }
  }
  // Queues a step that reads the gadgets while the form is open. The string is held by reference
  // and must outlive the run.
  void look(std::string& into) {
    then([&into] { into = shown(); });
  }
  // The key, or with ascii 0 a click on the button of that number.
  void keyOrClick(uint8_t ascii, uint8_t scan, int number) {
    if (ascii) {
      key(ascii, scan);
    } else {
      // The position is worked out when the click happens, because no requester is open yet while
      // the script is being written.
      click([number] { return centreOf(number); });
    }
  }
};

TEST_F(RequesterAlerts, AlertShowsTwoLinesAndOkTakesEnterButNotEsc) {
  std::string lines;
  // Stays -1 if the step after Esc is never reached, which the check for 1 would catch.
  int depthAfterEsc = -1;
  look(lines);
  key(0x1B, kScanEsc);
  then([&] { depthAfterEsc = requesterDepth(); });
  key(0x0D, kScanEnter);
  EXPECT_TRUE(ran([] { alert("line two", "line three"); }));
  EXPECT_EQ(lines, "[OK]|line three|line two");
  EXPECT_EQ(depthAfterEsc, 1) << "Esc does nothing: there is no button 2";
  EXPECT_EQ(requesterDepth(), 0);
  EXPECT_EQ(closes, 1);
}

TEST_F(RequesterAlerts, AlertWithAnEmptySecondLineStillShowsTheThirdAndOk) {
  std::string lines;
  look(lines);
  click([] { return centreOf(1); });
  EXPECT_TRUE(ran([] { alert("", "only this"); }));
  // The empty line still has its gadget, hence the closing bar with nothing after it.
  EXPECT_EQ(lines, "[OK]|only this|");
}

TEST_F(RequesterAlerts, Alert3AndAlertMemoryShowThreeLines) {
  std::string three, memory;
  look(three);
  key(0x0D, kScanEnter);
  look(memory);
  key(0x0D, kScanEnter);
  // Both forms run in one script: the first Enter closes alert3, and the second look then sees the
  // memory alert.
  EXPECT_TRUE(ran([] {
    alert3("one", "two", "three");
    alertMemory("to load font.");
  }));
  EXPECT_EQ(three, "[OK]|three|two|one");
  EXPECT_EQ(memory, "[OK]|to load font.|nOt eNOUGh bASe mEMORy|rEFEr To mANUAl: mANAGINg mEMORy.");
}

// One question with its two buttons, the key or click given to it, and the expected answer.
struct AskCase {
  const char* name;
  const char* button1;
  const char* button2;
  uint8_t ascii, scan;  // the answering key, 0 / 0 for a click on the second button
  int answer;           // 1 true, 0 false, -1 no answer from that key
};

// Enter and Esc answer with either pair of buttons, but y and n only with kButtonYep and
// kButtonNa.
const AskCase kAskCases[] = {
    {"OkEnter", kButtonOk, kButtonCancel, 0x0D, kScanEnter, 1},
    {"OkEsc", kButtonOk, kButtonCancel, 0x1B, kScanEsc, 0},
    {"OkClickCancel", kButtonOk, kButtonCancel, 0, 0, 0},
    {"OkIgnoresY", kButtonOk, kButtonCancel, 'y', 0x15, -1},
    {"OkIgnoresN", kButtonOk, kButtonCancel, 'n', 0x31, -1},
    {"YepY", kButtonYep, kButtonNa, 'y', 0x15, 1},
    {"YepN", kButtonYep, kButtonNa, 'n', 0x31, 0},
    {"YepEnter", kButtonYep, kButtonNa, 0x0D, kScanEnter, 1},
    {"YepEsc", kButtonYep, kButtonNa, 0x1B, kScanEsc, 0},
    {"YepIgnoresOtherLetters", kButtonYep, kButtonNa, 'x', 0x2D, -1},
};

// Joins the fixture with a parameter, so the table cases run with the same script helpers.
struct RequesterAsk : RequesterAlerts, ::testing::WithParamInterface<AskCase> {};

TEST_P(RequesterAsk, AnswersByItsButtonsAndKeys) {
  const AskCase& c = GetParam();
  std::string lines;
  look(lines);
  keyOrClick(c.ascii, c.scan, 2);
  bool answer = false;
  // For a key that answers nothing the script runs out and ran gives false; answer is then
  // meaningless and is not checked.
  const bool answered = ran([&] { answer = ask("sure?", "really?", c.button1, c.button2); });
  EXPECT_EQ(lines, std::string("[") + c.button1 + "]|[" + c.button2 + "]|really?|sure?");
  EXPECT_EQ(answered, c.answer >= 0);
  if (answered) {
    EXPECT_EQ(answer, c.answer == 1);
  }
  EXPECT_EQ(requesterDepth(), 0);
}

INSTANTIATE_TEST_SUITE_P(Requester, RequesterAsk, ::testing::ValuesIn(kAskCases),
                         [](const auto& p) { return std::string(p.param.name); });

// The y closes the question, so look reads the alert that follows. It must show its single OK and
// neither button of the question.
TEST_F(RequesterAlerts, TheButtonsComeBackAfterAQuestion) {
  std::string lines;
  key('y', 0x15);
  look(lines);
  key(0x0D, kScanEnter);
  EXPECT_TRUE(ran([] {
    ask("a", "b", kButtonYep, kButtonNa);
    alert("c", "d");
  }));
  EXPECT_EQ(lines, "[OK]|d|c");
}

// Shared with the save hooks, which capture nothing.
int saves = 0;
bool saveWorks = false;

// answer is true when the program may go on, and saves is how often the save hook must have been
// called.
struct SaveCase {
  const char* name;
  uint8_t ascii, scan;  // 0 / 0: a click on dISCARd
  bool hook;
  bool answer;
  int saves;
};

// Saving lets the program go on only if the hook exists and succeeds. Discarding goes on with no
// save, and Esc stops without one.
const SaveCase kSaveCases[] = {
    {"SaveKeyWithoutSaveCommand", 's', 0x1F, false, false, 0},
    {"EnterWithoutSaveCommand", 0x0D, kScanEnter, false, false, 0},
    {"SaveThatWorks", 's', 0x1F, true, true, 1},
    {"DiscardKey", 'd', 0x20, true, true, 0},
    {"DiscardClick", 0, 0, true, true, 0},
    {"Cancel", 0x1B, kScanEsc, true, false, 0},
};

struct RequesterSaveChanges : RequesterAlerts, ::testing::WithParamInterface<SaveCase> {};

TEST_P(RequesterSaveChanges, AnswersWhetherTheProgramMayGoOn) {
  const SaveCase& c = GetParam();
  saves = 0;
  saveWorks = true;
  // Without the hook, the save key and Enter must give false and save nothing.
  if (c.hook) {
    saveChangesHooks.savePicture = [] {
      ++saves;
      return saveWorks;
    };
  }
  // The name appears in the first line of the question, as the expected text below shows.
  std::strcpy(picture.pictureName, "tEST.LBm");
  std::string lines;
  look(lines);
  keyOrClick(c.ascii, c.scan, 3);
  // Starts as the opposite of the expected answer, so a form that never sets it fails the test.
  bool answer = !c.answer;
  EXPECT_TRUE(ran([&] { answer = askSaveChanges("qUITTINg?"); }));
  EXPECT_EQ(answer, c.answer);
  EXPECT_EQ(saves, c.saves);
  EXPECT_EQ(lines, "[SAVe]|[cANCEl]|[dISCARd]|bEFORe qUITTINg?|sAVe cHANGEs To pICTURe \"tEST.LBm\"");
  EXPECT_EQ(requesterDepth(), 0);
}

INSTANTIATE_TEST_SUITE_P(Requester, RequesterSaveChanges, ::testing::ValuesIn(kSaveCases),
                         [](const auto& p) { return std::string(p.param.name); });

// The hook is called but reports failure, so the answer must be false and the unsaved picture is
// not given up.
TEST_F(RequesterAlerts, AFailedSaveKeepsTheProgram) {
  saveWorks = false;
  saveChangesHooks.savePicture = [] { return saveWorks; };
  key('s', 0x1F);
  bool answer = true;
  EXPECT_TRUE(ran([&] { answer = askSaveChanges("cREATINg nEw pICTURe?"); }));
  EXPECT_FALSE(answer);
}

// Four open requesters are the limit here. No step is scripted, so ran gives true only if both
// forms return without waiting.
TEST_F(RequesterAlerts, WithFourRequestersOpenAFormAnswersAtOnce) {
  Requester levels[4]{};
  static constexpr uint8_t kDefinition[] = {GK_LABEL, kDefinitionEnd};
  static const char* const kTexts[] = {"x"};
  for (Requester& r : levels) {
    requesterBuild(r, kDefinition, kTexts, nullptr);
    ASSERT_TRUE(requesterOpen(r));
  }
  // Starts true, so the false checked below must come from ask.
  bool answer = true;
  EXPECT_TRUE(ran([&] {
    alert("a", "b");
    answer = ask("a", "b", kButtonOk, kButtonCancel);
  }));
  EXPECT_FALSE(answer);
  EXPECT_EQ(requesterDepth(), 4);
  // The refused forms leave the stack as it was, with the fourth requester still on top.
  EXPECT_EQ(currentRequester(), &levels[3]);
  while (requesterDepth() > 0) requesterClose();
  // All are closed before their gadgets are freed.
  for (Requester& r : levels) requesterFree(r);
}

TEST_F(RequesterAlerts, RemovingGoesBackToThePrintingForms) {
  // From here alert prints its two lines to standard output and returns with no key scripted.
  alertRequesterRemove();
  ::testing::internal::CaptureStdout();
  EXPECT_TRUE(ran([] { alert("printed", "instead"); }));
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "printed\ninstead\n");
  EXPECT_EQ(idles, 0);
}

}  // namespace
}  // namespace reqtest
