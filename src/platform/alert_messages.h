// One operation per message: every non-fatal message of the program, in the form it is
// shown in (platform/alerts.h). Callers name the message, never its text.
#pragma once

#include <cstdint>

// Brushes and painting.
void alertFillTypeNeedsBrush();
void alertToolNeedsBrush();
void alertBrushTooLarge();
void alertBrushLargerThanScreen();
void alertTransformBuiltIn();
void alertNeedCustomBrush();
// mode 3 smear, 4 shade, 7 smooth; other modes have no message.
void alertBrushTooLargeForMode(int mode);
void alertFillToolUnavailable();
void alertPerspectiveNeedsBrush();
void alertAreaTooComplex();
void alertTileSymmetryBackground();

// Stencil and fixed background.
void alertWrongSizeStencil();
void alertNotStencilFile();
void alertStencilFormat();
void alertStencilPageSize();
void alertStencilAndBackground();
void alertNoStencil();
void alertDiskPictureStencil();
void alertDiskPictureBackground();
void alertBackgroundAndSpareEms();
void alertBackgroundFormat();
void alertBackgroundPageSize(int width, int height);
void alertBackgroundEms(int kilobytes);
void alertLockNeedsBackground();

// Memory: the two memory lines above what could not be done.
void alertMemoryLoadPicture();
void alertMemoryLoadBrush();
void alertMemoryLoadStencil();
void alertMemoryLoadFont();
void alertMemoryPrint();
void alertMemoryOperation();
void alertMemoryBackground();
void alertMemoryStencil();
void alertMemoryPageSize();

// Pictures, pages and the spare page.
void alertRevertNeverSaved();
void alertRevertNoChanges(const char* pictureName);
void alertOldPcx();
void alertPageTooLargeForDisk();
void alertActionAborted();
void alertDiskPictureSparePage();
void alertSparePageDrive();
void alertSparePageAccess();
void alertDeleteOnlyPage();
void alertSparePageCopy();
void alertDeleteSpareFirst();
void alertPageVisible();
void alertPictureTooLarge();
// "cAN't lOAd fILe:" and "cAN't sAVe fILe:" above the reason.
void alertCantLoad(const char* reason);
void alertCantSave(const char* reason);

// The -f name at start-up.
void alertInitialNoDirectory();
void alertInitialInvalidName();
void alertInitialNoFile();
void alertInitialDriveLetter();

// Files and the file requester.
void alertBadFileName();
void alertReplaceDirectory();
void alertWriteProtected();

// Fonts.
void alertFontTooWide();
void alertFontCharactersDropped();
void alertFontBadContents();
void alertFontNotLoaded(const char* family, int size);
void alertMultiColorFonts();
void alertNoColourFonts();

// Printing.
void alertPrinterDriver();
void alertPrinterFile();
void alertChoosePrinter();
// A printer module's status: some have no message.
void alertPrinterStatus(int status);

// Questions: true for the first button.
bool askDeleteFile(const char* name);
bool askSaveLatest(const char* pictureName);
bool askAddFrames();
bool askRevert(const char* pictureName);
bool askMatchPageSize();
bool askDeletePage();
bool askCopyOverSpare();
bool askCannotUndo();
bool askPrinterRetry();
bool askSizeLosesPicture();
bool askReplaceFile(const char* name);
// A file with more colours than the screen format shows: "lOAd" or "cANCEl".
bool askPictureColours(int planes);
bool askBrushColours(int planes);

// The save-changes requester: true when the program may go on (saved or discarded).
bool askSaveBeforeQuitting();
bool askSaveBeforeNewPicture();
bool askSaveBeforeLoading();
