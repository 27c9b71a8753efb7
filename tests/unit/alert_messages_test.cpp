// Every per-message operation shows its lines in its form: recorded through forms of the
// test's own.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/alert_messages.h"
#include "platform/alerts.h"

namespace {

// The forms write the text of the last message here. They capture nothing, so what they record has
// to sit in a variable at namespace scope, shared by all the cases of a run. The fixture empties
// it before each case, which lets an empty string mean that no form was called.
std::string shown;
// The reply that the two question forms hand back. The table's cases compare only the recorded
// text, so its value does not matter to them; the last test changes it to see the reply come
// through.
bool answer = true;

// Building a std::string from a null pointer is undefined, so null is spelled out as "(null)".
// This also keeps a null line apart from an empty one: a one-line message such as NoStencil is
// expected to end in " / " with nothing after it, so passing null for its second line would fail.
std::string text(const char* s) { return s ? s : "(null)"; }

// The members are filled by position: two-line alert, three-line alert, two-button question, save
// question. Each entry starts its record with a tag of its own (alert, alert3, ask, save), so a
// message sent through the wrong form fails even when its words are right.
constexpr ::AlertForms kRecording{
    [](const char* l2, const char* l3) { shown = "alert " + text(l2) + " / " + text(l3); },
    [](const char* l1, const char* l2, const char* l3) {
      // This form is given its first line by the caller, whereas the two-line form above receives
      // only the second and third. The slashes mark where one line ends, so text that moved from
      // one line to the next is caught as well.
      shown = "alert3 " + text(l1) + " / " + text(l2) + " / " + text(l3);
    },
    [](const char* l2, const char* l3, const char* b1, const char* b2) {
      // The button captions go in brackets after the lines, since they differ between questions:
      // AskDeletePage expects [OK|cANCEl] and AskMatchPageSize expects [yEp|Na].
      shown = "ask " + text(l2) + " / " + text(l3) + " [" + text(b1) + "|" + text(b2) + "]";
      return answer;
    },
    [](const char* verb) {
      // Only the verb phrase reaches this form, so the record holds just that:
      // AskSaveBeforeQuitting gives "save qUITTINg?".
      shown = "save " + text(verb);
      return answer;
    },
};

// One row of the table: a call that raises a message and the exact record it must leave.
struct MessageCase {
  // Becomes part of the test's name, so it must be unique in the table and made of letters and
  // digits only.
  const char* name;
  // A std::function, because the table mixes plain functions that take no arguments with lambdas
  // that supply them. The lambdas around questions drop the answer, as the type returns nothing.
  std::function<void()> raise;
  // Empty when the call must show nothing at all.
  std::string expected;
};

// The memory messages share their form and first two lines and differ in the third. With "to
// print." the result ends in "nOt eNOUGh bASe mEMORy / to print.", which both MemoryPrint and
// PrinterStatus3 expect.
std::string memory(const char* line3) {
  // The first operand is made a std::string because two character pointers cannot be added.
  return std::string("alert3 rEFEr To mANUAl: mANAGINg mEMORy. / nOt eNOUGh bASe mEMORy / ") +
         line3;
}

// Rows with arguments pin down formatting and choice. Page sizes take four places: 640 and 48
// become " 640 x   48", while 12345 is cut to 1234. The EMS amount takes three, so 64 has a space
// before it. AskReplaceFile keeps twelve characters, an 8.3 name with its dot, so
// "averylongname.lbm" becomes "averylongnam". Brush modes 3, 4 and 7 have a message and mode 2
// shows none. Printer statuses 0, 130 and 255 are silent, 3, 5, 128 and 129 have their own texts,
// and 7 gets the general error.
const MessageCase kMessages[] = {
    {"FillTypeNeedsBrush", alertFillTypeNeedsBrush,
     "alert bEFORe uSING tHAt fILl tYPe, / cREATe a cUSTOm bRUSh."},
    {"ToolNeedsBrush", alertToolNeedsBrush,
     "alert bEFORe uSING tHIs tOOl, / cREATe a cUSTOm bRUSh."},
    {"WrongSizeStencil", alertWrongSizeStencil, "alert wRONg sIZe sTENCIl. / "},
    {"RevertNeverSaved", alertRevertNeverSaved,
     "alert rEVERt hAs nO eFFeCt, sINCe / this Picture has never been Saved."},
    {"RevertNoChanges", [] { alertRevertNoChanges("fROMQUOl"); },
     "alert3 rEVERt hAs nO eFFeCt, sINCe / no changes have been made to picture / "
     "\"fROMQUOl\" since the last Save."},
    {"FontTooWide", alertFontTooWide,
     "alert Characters are wider than 255 pixels. / fONt iGNOREd, a qUOl fONt uSEd iNSTEDd."},
    {"FontCharactersDropped", alertFontCharactersDropped,
     "alert Characters were dropped from the font / to fit program's 64 KB font buffer."},
    {"FontBadContents", alertFontBadContents,
     "alert Font file has improper contents. / fONt iGNOREd, a qUOl fONt uSEd iNSTEDd."},
    {"BrushTooLarge", alertBrushTooLarge,
     "alert Brush cannot be that large / iN tHIs sCREEn fORMAt."},
    {"StencilFormat", alertStencilFormat, "alert sTENCIl iS nOt aBAILABLe / iN tHIs sCREEn fORMAt."},
    {"StencilPageSize", alertStencilPageSize,
     "alert sTENCIl iS nOt aBAILABLe / when Page Size is this large."},
    {"StencilAndBackground", alertStencilAndBackground,
     "alert Cannot combine Stencil and Background / iN tHIs sCREEn fORMAt."},
    {"FillToolUnavailable", alertFillToolUnavailable,
     "alert Fill tool is not available / iN tHIs sCREEn fORMAt."},
    {"DiskPictureStencil", alertDiskPictureStencil,
     "alert3 dISK-BASEd pICTURe / (lARGEr tHAn sCREEn), / sTENCIl iS nOt aBAILABLe"},
    {"DiskPictureSparePage", alertDiskPictureSparePage,
     "alert3 dISK-BASEd pICTURe / (lARGEr tHAn sCREEn), / sPARe pAGe iS nOt aVAILABLe"},
    {"DiskPictureBackground", alertDiskPictureBackground,
     "alert3 dISK-BASEd pICTURe / (lARGEr tHAn sCREEn), / cANNOt fIx bACKGROUNd."},
    {"NotStencilFile", alertNotStencilFile, "alert Not a Stencil file. / "},
    {"OldPcx", alertOldPcx,
     "alert Old PCX format - see section in manual: / \"Converting old PCX format files.\""},
    {"PageTooLargeForDisk", alertPageTooLargeForDisk,
     "alert Not enough disk space / to edit a picture that large."},
    {"ActionAborted", alertActionAborted, "alert As you requested, / that action has been aborted."},
    {"SparePageDrive", alertSparePageDrive,
     "alert Couldn't put spare page on drive / indicated by Spare Page Prefs."},
    {"SparePageAccess", alertSparePageAccess, "alert Error accessing spare / page on disk."},
    {"DeleteOnlyPage", alertDeleteOnlyPage, "alert Can't delete only page. / "},
    {"SparePageCopy", alertSparePageCopy, "alert Couldn't copy to spare / page on disk."},
    {"DeleteSpareFirst", alertDeleteSpareFirst,
     "alert Delete spare page before / changing page size."},
    {"PrinterDriver", alertPrinterDriver, "alert Unable to load / printer driver."},
    {"InitialNoDirectory", alertInitialNoDirectory,
     "alert Initial file name refers to a / directory that does not exist."},
    {"InitialInvalidName", alertInitialInvalidName,
     "alert Initial file name is an / invalid MS-DOS file name."},
    {"InitialNoFile", alertInitialNoFile, "alert Specified initial file / does not exist."},
    {"InitialDriveLetter", alertInitialDriveLetter,
     "alert Sorry, a drive letter is not / permitted in the initial file name."},
    {"MultiColorFonts", alertMultiColorFonts,
     "alert Multi-Color fonts are for / 256-color screen formats."},
    {"PrinterFile", alertPrinterFile, "alert Could not read / printer file."},
    {"ChoosePrinter", alertChoosePrinter, "alert You must first choose / a printer."},
    {"BrushLargerThanScreen", alertBrushLargerThanScreen,
     "alert Can't make a brush / larger than the screen."},
    {"TransformBuiltIn", alertTransformBuiltIn, "alert Can't transform built-in / brush."},
    {"NeedCustomBrush", alertNeedCustomBrush, "alert Must have custom brush. / "},
    {"TileSymmetryBackground", alertTileSymmetryBackground,
     "alert Cannot use tile symmetry / while background is fixed."},
    {"BackgroundAndSpareEms", alertBackgroundAndSpareEms,
     "alert Cannot put both background and / spare page into expanded memory."},
    {"BackgroundFormat", alertBackgroundFormat,
     "alert In this screen format, / cannot fix background."},
    {"BackgroundPageSize", [] { alertBackgroundPageSize(640, 48); },
     "alert3 In this screen format, cannot / fix background with page size / "
     "greater than  640 x   48."},
    {"BackgroundPageSizeTooWide", [] { alertBackgroundPageSize(12345, 8000); },
     "alert3 In this screen format, cannot / fix background with page size / "
     "greater than 1234 x 8000."},
    {"BackgroundEms", [] { alertBackgroundEms(64); },
     "alert3 Insufficient memory to Fix Background. / Additional  64 KB of / "
     "expanded memory required."},
    {"AreaTooComplex", alertAreaTooComplex, "alert Area is too complex to fill. / "},
    {"NoStencil", alertNoStencil, "alert No Stencil is defined. / "},
    {"LockNeedsBackground", alertLockNeedsBackground,
     "alert Need fixed background / to lock foreground."},
    {"PageVisible", alertPageVisible, "alert Entire page is already / visible."},
    {"PictureTooLarge", alertPictureTooLarge, "alert The picture cannot be / this large."},
    {"BadFileName", alertBadFileName, "alert Not an acceptable / MS-DOS filename."},
    {"ReplaceDirectory", alertReplaceDirectory, "alert Can't replace directory. / "},
    {"WriteProtected", alertWriteProtected, "alert File is write-protected. / "},
    {"SmearMode", [] { alertBrushTooLargeForMode(3); }, "alert Brush is too large for / smear mode."},
    {"ShadeMode", [] { alertBrushTooLargeForMode(4); }, "alert Brush is too large for / shade mode."},
    {"SmoothMode", [] { alertBrushTooLargeForMode(7); },
     "alert Brush is too large for / smooth mode."},
    {"OtherMode", [] { alertBrushTooLargeForMode(2); }, ""},
    {"FontNotLoaded", [] { alertFontNotLoaded("Times", 24); },
     "alert Couldn't load font: / Times 24."},
    {"NoColourFonts", alertNoColourFonts, "alert nO cOLOr fONTz aRe aVAILABLe. / "},
    {"CantLoad", [] { alertCantLoad("dISk fULl."); }, "alert cAN't lOAd fILe: / dISk fULl."},
    {"CantSave", [] { alertCantSave("I/O eRROr."); }, "alert cAN't sAVe fILe: / I/O eRROr."},
    {"MemoryLoadPicture", alertMemoryLoadPicture, memory("to load entire picture.")},
    {"MemoryLoadBrush", alertMemoryLoadBrush, memory("to load brush.")},
    {"MemoryLoadStencil", alertMemoryLoadStencil, memory("to load Stencil.")},
    {"MemoryLoadFont", alertMemoryLoadFont, memory("to load font.")},
    {"MemoryPrint", alertMemoryPrint, memory("to print.")},
    {"MemoryOperation", alertMemoryOperation, memory("to complete operation.")},
    {"MemoryBackground", alertMemoryBackground, memory("for background screen.")},
    {"MemoryStencil", alertMemoryStencil, memory("for Stencil.")},
    {"MemoryPageSize", alertMemoryPageSize, memory("for requested page size.")},
    {"PrinterStatus3", [] { alertPrinterStatus(3); }, memory("to print.")},
    {"PrinterStatus5", [] { alertPrinterStatus(5); },
     "alert Print size is too wide / for your paper."},
    {"PrinterStatus128", [] { alertPrinterStatus(128); }, "alert Printer is out of paper. / "},
    {"PrinterStatus129", [] { alertPrinterStatus(129); },
     "alert Printer is out of ink / or ribbon."},
    {"PrinterStatus0", [] { alertPrinterStatus(0); }, ""},
    {"PrinterStatus130", [] { alertPrinterStatus(130); }, ""},
    {"PrinterStatus255", [] { alertPrinterStatus(255); }, ""},
    {"PrinterStatus7", [] { alertPrinterStatus(7); }, "alert Error while printing. / "},
    {"AskDeleteFile", [] { askDeleteFile("pic.lbm"); },
     "ask Permanently delete from your disk / the file \"pic.lbm\"? [OK|cANCEl]"},
    {"AskSaveLatest", [] { askSaveLatest("a.lbm"); },
     "ask Save latest changes / oF pICTURe \"a.lbm\"? [OK|cANCEl]"},
    {"AskAddFrames", [] { askAddFrames(); },
     "ask Add additional frames / to the sequence? [OK|cANCEl]"},
    {"AskRevert", [] { askRevert("b.lbm"); },
     "ask Revert to last saved version / oF pICTURe \"b.lbm\"? [OK|cANCEl]"},
    {"AskMatchPageSize", [] { askMatchPageSize(); },
     "ask Change Page Size to match / picture being loaded? [yEp|Na]"},
    {"AskDeletePage", [] { askDeletePage(); },
     "ask aRe yOu sURe yOu wANt To / delete this page? [OK|cANCEl]"},
    {"AskCopyOverSpare", [] { askCopyOverSpare(); },
     "ask Spare page has unsaved changes. / Copy over the spare page? [OK|cANCEl]"},
    {"AskCannotUndo", [] { askCannotUndo(); },
     "ask Warning: This change / cannot be undone. [OK|cANCEl]"},
    {"AskPrinterRetry", [] { askPrinterRetry(); },
     "ask Can't communicate with / printer.  Try again? [yEp|Na]"},
    {"AskSizeLosesPicture", [] { askSizeLosesPicture(); },
     "ask Size change will lose / part of picture. [OK|cANCEl]"},
    {"AskReplaceFile", [] { askReplaceFile("averylongname.lbm"); },
     "ask Replace contents of / averylongnam? [OK|cANCEl]"},
    {"AskReplaceShortFile", [] { askReplaceFile("pic.lbm"); },
     "ask Replace contents of / pic.lbm? [OK|cANCEl]"},
    {"AskSaveBeforeQuitting", [] { askSaveBeforeQuitting(); }, "save qUITTINg?"},
    {"AskSaveBeforeNewPicture", [] { askSaveBeforeNewPicture(); }, "save cREATINg nEw pICTURe?"},
};

// GoogleTest builds a new fixture for every row, so each message starts with the recording forms
// in place and an empty record, whatever order the rows run in.
struct PlatformAlertMessages : ::testing::TestWithParam<MessageCase> {
  // Installing comes before the test body because the message functions take no form as an
  // argument; they reach the installed set by themselves.
  PlatformAlertMessages() {
    alertFormsInstall(kRecording);
    // Without this, a row that expects silence, such as OtherMode, would see the text of a row run
    // earlier in the same process.
    shown.clear();
  }
  // The destructor runs even after a failed expectation, so the recording forms do not stay
  // installed for tests that follow.
  ~PlatformAlertMessages() override { alertFormsReset(); }
};

// Runs once for each row of the table.
TEST_P(PlatformAlertMessages, ShowsItsLinesInItsForm) {
  const MessageCase& c = GetParam();
  // The forms return at once instead of waiting for a user, so the record is complete when this
  // call comes back.
  c.raise();
  // The whole record is compared, so the form, the order of the lines, the spacing and the
  // captions are all checked together.
  EXPECT_EQ(shown, c.expected);
}

// The second argument names each instance after its row instead of its index, so a failure reads
// ".../OldPcx". GoogleTest refuses duplicate names and characters other than letters, digits and
// underscores, which a new row has to respect.
INSTANTIATE_TEST_SUITE_P(Platform, PlatformAlertMessages, ::testing::ValuesIn(kMessages),
                         [](const auto& p) { return std::string(p.param.name); });

// Covers what the table leaves out, the value a question returns. It does not use the fixture, so
// it has to install and reset the forms itself.
TEST(PlatformAlertMessagesAnswers, QuestionsAnswerWhatTheFormAnswers) {
  alertFormsInstall(kRecording);
  // Both values are tried, because a question that always returned the same answer would pass with
  // only one of them.
  for (bool a : {true, false}) {
    answer = a;
    // The three calls cover both question forms: the first two go through the two-button form with
    // different captions, the third through the save form.
    EXPECT_EQ(askDeletePage(), a);
    EXPECT_EQ(askMatchPageSize(), a);
    EXPECT_EQ(askSaveBeforeQuitting(), a);
  }
  // Expectations do not leave the function when they fail, so this line is reached either way.
  alertFormsReset();
}

}  // namespace
