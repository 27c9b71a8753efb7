// The information alerts. One-line messages stand as line 2 with an empty line 3.
#include "platform/alert_messages.h"

#include <cstdio>

#include "platform/alerts.h"

namespace {

// The shared lines are sentence fragments. This one closes messages about brushes, the fill tool
// and stencils, so a new wording must read on from each first line that uses it.
constexpr char kScreenFormat[] = "iN tHIs sCREEn fORMAt.";
constexpr char kCustomBrush[] = "cREATe a cUSTOm bRUSh.";
constexpr char kFontIgnored[] = "fONt iGNOREd, a qUOl fONt uSEd iNSTEDd.";
// Has no full stop because most of its users continue the sentence on the next line;
// alertDiskPictureStencil instead ends with it.
constexpr char kStencilUnavailable[] = "sTENCIl iS nOt aBAILABLe";
constexpr char kDiskPicture[] = "dISK-BASEd pICTURe";
// Ends in a comma, so whatever is placed below must finish the sentence. The same holds for
// kRevertNoEffect, which stops at "sINCe".
constexpr char kLargerThanScreen[] = "(lARGEr tHAn sCREEn),";
constexpr char kRevertNoEffect[] = "rEVERt hAs nO eFFeCt, sINCe";

void one(const char* line) { alert(line, ""); }

// Right-aligned in `width` digits with spaces in front; digits beyond the width are dropped
// from the low end.
int fitted(int value, int width) {
  // The first number that no longer fits: width 4 gives 10000. A value of 12345 is divided once
  // and becomes 1234, while 9999 passes unchanged. The padding itself comes from the %4d or %3d of
  // the caller, whose width must match the one given here.
  int limit = 1;
  for (int k = 0; k < width; ++k) limit *= 10;
  while (value >= limit) value /= 10;
  // A negative value never enters the loop above and is shown as 0, so a minus sign cannot widen
  // the field.
  return value < 0 ? 0 : value;
}

}  // namespace

void alertFillTypeNeedsBrush() { alert("bEFORe uSING tHAt fILl tYPe,", kCustomBrush); }
void alertToolNeedsBrush() { alert("bEFORe uSING tHIs tOOl,", kCustomBrush); }
void alertBrushTooLarge() { alert("Brush cannot be that large", kScreenFormat); }
void alertBrushLargerThanScreen() { alert("Can't make a brush", "larger than the screen."); }
void alertTransformBuiltIn() { alert("Can't transform built-in", "brush."); }
void alertNeedCustomBrush() { one("Must have custom brush."); }

void alertBrushTooLargeForMode(int mode) {
  // The numbers are matched literally. A further mode with a size limit needs its own case here,
  // or its refusal passes without a word to the user.
  switch (mode) {
    case 3: alert("Brush is too large for", "smear mode."); return;
    case 4: alert("Brush is too large for", "shade mode."); return;
    case 7: alert("Brush is too large for", "smooth mode."); return;
    default: return;
  }
}

void alertFillToolUnavailable() { alert("Fill tool is not available", kScreenFormat); }
// Spells out both lines itself, so a change to kCustomBrush does not reach this message although
// the text is the same as in alertToolNeedsBrush.
void alertPerspectiveNeedsBrush() { alert("bEFORe uSING tHIs tOOl,", "cREATe a cUSTOm bRUSh."); }
void alertAreaTooComplex() { one("Area is too complex to fill."); }
void alertTileSymmetryBackground() {
  alert("Cannot use tile symmetry", "while background is fixed.");
}

void alertWrongSizeStencil() { one("wRONg sIZe sTENCIl."); }
void alertNotStencilFile() { one("Not a Stencil file."); }
void alertStencilFormat() { alert(kStencilUnavailable, kScreenFormat); }
void alertStencilPageSize() { alert(kStencilUnavailable, "when Page Size is this large."); }
void alertStencilAndBackground() { alert("Cannot combine Stencil and Background", kScreenFormat); }
void alertNoStencil() { one("No Stencil is defined."); }
void alertDiskPictureStencil() { alert3(kDiskPicture, kLargerThanScreen, kStencilUnavailable); }
// Uses all three lines: the first two give the reason and the last names what is refused. The
// stencil and spare page messages for disk pictures are built the same way.
void alertDiskPictureBackground() {
  alert3(kDiskPicture, kLargerThanScreen, "cANNOt fIx bACKGROUNd.");
}
void alertBackgroundAndSpareEms() {
  alert("Cannot put both background and", "spare page into expanded memory.");
}
void alertBackgroundFormat() { alert("In this screen format,", "cannot fix background."); }

void alertBackgroundPageSize(int width, int height) {
  char line[40];
  // With both numbers held to four digits the line is 25 characters long, well inside the buffer.
  // It lives on the stack, so a form has to finish with the text, or copy it, before returning.
  std::snprintf(line, sizeof line, "greater than %4d x %4d.", fitted(width, 4), fitted(height, 4));
  alert3("In this screen format, cannot", "fix background with page size", line);
}

void alertBackgroundEms(int kilobytes) {
  char line[40];
  // A request of 1000 KB does not fit three digits and is shown as 100; 64 is shown with one space
  // in front.
  std::snprintf(line, sizeof line, "Additional %3d KB of", fitted(kilobytes, 3));
  alert3("Insufficient memory to Fix Background.", line, "expanded memory required.");
}

void alertLockNeedsBackground() { alert("Need fixed background", "to lock foreground."); }

// These give only the end of the sentence, so each phrase must read on from the fixed lines that
// alertMemory puts above it.
void alertMemoryLoadPicture() { alertMemory("to load entire picture."); }
void alertMemoryLoadBrush() { alertMemory("to load brush."); }
void alertMemoryLoadStencil() { alertMemory("to load Stencil."); }
void alertMemoryLoadFont() { alertMemory("to load font."); }
void alertMemoryPrint() { alertMemory("to print."); }
void alertMemoryOperation() { alertMemory("to complete operation."); }
void alertMemoryBackground() { alertMemory("for background screen."); }
void alertMemoryStencil() { alertMemory("for Stencil."); }
void alertMemoryPageSize() { alertMemory("for requested page size."); }

void alertRevertNeverSaved() { alert(kRevertNoEffect, "this Picture has never been Saved."); }

void alertRevertNoChanges(const char* pictureName) {
  char line[120];
  // pictureName must not be null, as %s reads it. Quotes and fixed words take 23 characters, so
  // names of up to 96 fit; with a longer one snprintf cuts the end of the line, not the start of
  // the name.
  std::snprintf(line, sizeof line, "\"%s\" since the last Save.", pictureName);
  alert3(kRevertNoEffect, "no changes have been made to picture", line);
}

void alertOldPcx() {
  alert("Old PCX format - see section in manual:", "\"Converting old PCX format files.\"");
}
void alertPageTooLargeForDisk() { alert("Not enough disk space", "to edit a picture that large."); }
void alertActionAborted() { alert("As you requested,", "that action has been aborted."); }
void alertDiskPictureSparePage() {
  alert3(kDiskPicture, kLargerThanScreen, "sPARe pAGe iS nOt aVAILABLe");
}
void alertSparePageDrive() {
  alert("Couldn't put spare page on drive", "indicated by Spare Page Prefs.");
}
void alertSparePageAccess() { alert("Error accessing spare", "page on disk."); }
void alertDeleteOnlyPage() { one("Can't delete only page."); }
void alertSparePageCopy() { alert("Couldn't copy to spare", "page on disk."); }
void alertDeleteSpareFirst() { alert("Delete spare page before", "changing page size."); }
void alertPageVisible() { alert("Entire page is already", "visible."); }
void alertPictureTooLarge() { alert("The picture cannot be", "this large."); }
// The reason is passed through unchanged as the lower line. With the printing forms a null or
// empty reason leaves just the heading.
void alertCantLoad(const char* reason) { alert("cAN't lOAd fILe:", reason); }
void alertCantSave(const char* reason) { alert("cAN't sAVe fILe:", reason); }

void alertInitialNoDirectory() {
  alert("Initial file name refers to a", "directory that does not exist.");
}
void alertInitialInvalidName() { alert("Initial file name is an", "invalid MS-DOS file name."); }
void alertInitialNoFile() { alert("Specified initial file", "does not exist."); }
void alertInitialDriveLetter() {
  alert("Sorry, a drive letter is not", "permitted in the initial file name.");
}

void alertBadFileName() { alert("Not an acceptable", "MS-DOS filename."); }
void alertReplaceDirectory() { one("Can't replace directory."); }
void alertWriteProtected() { one("File is write-protected."); }

// Only reports the substitution that kFontIgnored speaks of; no font is changed here.
void alertFontTooWide() { alert("Characters are wider than 255 pixels.", kFontIgnored); }
void alertFontCharactersDropped() {
  alert("Characters were dropped from the font", "to fit program's 64 KB font buffer.");
}
void alertFontBadContents() { alert("Font file has improper contents.", kFontIgnored); }

void alertFontNotLoaded(const char* family, int size) {
  char line[48];
  // For a two-digit size a family name of up to 43 characters fits. A longer one pushes the size
  // out of the line, but the text stays terminated.
  std::snprintf(line, sizeof line, "%s %d.", family, size);
  alert("Couldn't load font:", line);
}

void alertMultiColorFonts() { alert("Multi-Color fonts are for", "256-color screen formats."); }
void alertNoColourFonts() { one("nO cOLOr fONTz aRe aVAILABLe."); }

void alertPrinterDriver() { alert("Unable to load", "printer driver."); }
void alertPrinterFile() { alert("Could not read", "printer file."); }
void alertChoosePrinter() { alert("You must first choose", "a printer."); }

void alertPrinterStatus(int status) {
  // Three statuses return silently, so the caller cannot take the absence of an alert as proof of
  // status 0.
  switch (status) {
    case 0:
    case 130:
    case 255: return;
    // Goes through the memory form, so this status appears as three lines like the other memory
    // messages.
    case 3: alertMemoryPrint(); return;
    case 5: alert("Print size is too wide", "for your paper."); return;
    case 128: one("Printer is out of paper."); return;
    case 129: alert("Printer is out of ink", "or ribbon."); return;
    // Catches each status not listed, negative ones included: 7 or -1 gives this general text.
    default: one("Error while printing.");
  }
}
