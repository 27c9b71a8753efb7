#include "shell/startup.h"

#include <cstring>

#include "brush/brush_start.h"
#include "brush/perspective.h"
#include "display/colour_cycling.h"
#include "display/mode_set.h"
#include "display/palette.h"
#include "display/palette_commands.h"
#include "display/palette_slots.h"
#include "display/screen_setup.h"
#include "display/screen_state.h"
#include "display/svga_cards.h"
#include "display/system_font.h"
#include "display/tandy_memory.h"
#include "display/video_state.h"
#include "files/load_save.h"
#include "input/commands.h"
#include "input/input_events.h"
#include "input/key_table.h"
#include "input/main_screen.h"
#include "input/menu_bar.h"
#include "input/menu_layout.h"
#include "input/menu_marks.h"
#include "input/tool_state.h"
#include "page/page_document.h"
#include "page/page_file.h"
#include "page/spare_page.h"
#include "paint/fixed_background.h"
#include "paint/paint_commands.h"
#include "paint/page_view.h"
#include "paint/paint_start.h"
#include "paint/stencil.h"
#include "paint/symmetry.h"
#include "platform/dos.h"
#include "platform/fatal_exit.h"
#include "raster/ems_placement.h"
#include "raster/pixel_layout.h"
#include "raster/raster_draw.h"
#include "raster/scratch.h"
#include "platform/alert_messages.h"
#include "shell/command_line.h"
#include "shell/adapter_detect.h"
#include "shell/commands_install.h"
#include "shell/directories.h"
#include "shell/fatal_cleanup.h"
#include "shell/file_commands.h"
#include "shell/format_screen.h"
#include "shell/initial_file.h"
#include "shell/pending_parts.h"
#include "shell/preferences.h"
#include "shell/printer_prefs.h"
#include "print/print_size.h"
#include "shell/run_state.h"
#include "shell/spare_commands.h"
#include "shell/screen_repair.h"
#include "display/screen_formats.h"
#include "requesters/dialogs/font_requester.h"
#include "requesters/dialogs/fill_type_requester.h"
#include "requesters/dialogs/frame_type_requester.h"
#include "shell/preference_commands.h"
#include "requesters/dialogs/grid_requester.h"
#include "requesters/dialogs/perspective_requester.h"
#include "requesters/dialogs/symmetry_requester.h"
#include "shell/test_hooks.h"
#include "text/font_catalogue.h"
#include "text/font_select.h"
#include "text/info_bar.h"
#include "text/text_commands.h"

namespace {

constexpr uint8_t kCtrlCVector = 0x23;

// Copies a command-line word into a run-state buffer; false when it does not fit.
bool copyWord(char* out, int size, const char* word) {
  if (std::strlen(word) >= size_t(size)) return false;
  std::strcpy(out, word);
  return true;
}

void takeCommandLine(int argc, char** argv) {
  CommandLine line;
  if (const char* error = parseCommandLine(argc, argv, line)) fatalExit(error);
  runState.emsSwitch = line.emsSwitch;
  runState.kerning = line.kerning;
  runState.formatArgument = line.formatIndex;
  if (line.initialFile) {
    runState.initialFileSet = true;
    // A name longer than any DOS path is no MS-DOS file name: it is checked as an empty one.
    if (!copyWord(runState.initialFileName, kFileNameBytes, line.initialFile)) {
      runState.initialFileName[0] = '\0';
    }
  }
  // A home argument longer than any DOS path names no directory: the start one is used.
  runState.homeArgumentSet =
      line.homeArgument && copyWord(runState.homeArgument, kDirectoryBytes, line.homeArgument);
}

void ignoreCtrlC() {
  dosSetVector(kCtrlCVector, makeFarRoutine([](Regs&) {}));
}

void readDirectories() {
  selectSingleFloppyDrive();
  readCurrentDirectory(runState.startDirectory);
  resolveHomeDirectory(runState.homeArgumentSet ? runState.homeArgument : nullptr,
                       runState.startDirectory, runState.homeDirectory);
  // The page file lives in the root of the start drive.
  pageFileSetDrive(uint8_t(runState.startDirectory[0] - 'a'));
}

// The user left from the selection or warning screen.
[[noreturn]] void leaveToDos() {
  videoRestoreState();
  changeToDirectory(runState.startDirectory);
  dosExit(0);
}

void writeChangedPreferences() {
  if (runState.preferencesDirty) prefsWrite();
}

// The format just chosen is remembered even when the display cannot show it.
[[noreturn]] void videoFailure(const char* message) {
  writeChangedPreferences();
  fatalExit(message);
}

// Video mode, screen raster and pixel layout; the page learns the screen's size.
void setUpDisplay(int format) {
  if (plotTarget) *plotTarget = PlotTarget{};
  const int mode = screenFormat(format).mode;
  svgaCard = vesaInUse() ? kSvgaCardVesa : videoChoice.vgaCard;
  if (!modeSet(mode)) {
    videoFailure(modeSetFailureMessage(mode, videoChoice.vgaCard, vesaInUse()));
  }
  if (!memoryCheck(mode)) videoFailure(kMsgNoVideoRam);
  screenSetup(mode);
  Raster& screen = screenState.screen;
  picture.screen = &screen;
  pageSetScreen(screen.bounds.w, screen.bounds.h, screen.flags & RF_BYTE_WIDTH);
  // A newly chosen format is remembered as soon as the mouse answers.
  inputStartHooks.mouseFound = writeChangedPreferences;
  inputStart();
  pageHooks.abortPressed = spacePressed;
  spareHooksInstall();
  fontsStart(runState.homeDirectory);
  loadSystemFont(true, runState.homeDirectory);
  scanFonts();
}

int allocateScratch() {
  const Rect& s = picture.screenRect;
  const bool offScreen = formatFlags(runState.currentFormat) & MF_OFFSCREEN;
  return scratchAllocate(s.w, s.h, offScreen, expandedMemory.emsActive);
}

// The page at screen size and the temporary raster buffer; the buffer comes first when
// memory is short. Answers the page's result.
int allocatePageAndScratch() {
  const Rect& s = picture.screenRect;
  const int planes = pixelLayout.planeCount;
  const int page = pageSetSize(s.w, s.h, planes, false);
  if (page == PAGE_NONE) fatalExit(kFatalNoMemory);
  if (allocateScratch() == 0) return page;
  pageRelease();
  // The page given back for the buffer is still the run's first: its windows keep leaving
  // room for the rest of the start-up.
  picture.firstPage = 1;
  if (allocateScratch() != 0) fatalExit(kFatalNoMemory);
  const int again = pageSetSize(s.w, s.h, planes, false);
  if (again == PAGE_NONE) fatalExit(kFatalNoMemory);
  return again;
}

// A new page size: the old page's stencil and background go, the views start at its top-left corner, the symmetry centre goes back
// to the middle and the print layout follows.
void pageSizeChanged() {
  // What belonged to the old page: the fixed background and the stencil (the spare page,
  // of the old size, is gone too).
  backgroundRelease();
  stencilRelease();
  setMark(false, CMD_STENCIL_ON);
  pageViewSizeChanged();
  recentreSymmetry();
  printPageSizeChanged();
}

// The brush, the tools and the working surface of the format.
void startPainting() {
  PaintSettings settings;
  settings.aspect = screenFormat(runState.currentFormat).aspect;
  settings.squareAspect = prefs.squareAspect;
  settings.fastFeedback = prefs.fastFeedback;
  paintStart(settings);
  applyDitherPreferences();
  paintCommandsInstall();
  brushStart();
  pageHooks.sizeChanged = pageSizeChanged;
}

void buildMainScreen(int pageResult) {
  pageClear(true);
  if (expandedMemory.emsActive) menuLayout();
  refreshMarks();
  mainScreenHooks.drawMenuBar = menuBarDraw;
  menusInstallHooks();
  mainScreenBuild(runState.currentFormat);
  if (pageResult == PAGE_SCREEN_SIZED) {
    alertMemoryPageSize();
  }
}

// The text tool, the font menu and the information bar of the format.
void startText() {
  const ScreenFormat& f = screenFormat(runState.currentFormat);
  const Raster& screen = screenState.screen;
  barLayout(screen.bounds.w, screen.bounds.h, pixelLayout.planeCount == 1 ? pixelLayout.bitsPerPixel : 1,
            f.aspect.x, f.aspect.y);
  textStart(runState.kerning);
  fontRequesterInstall();
  symmetryRequesterInstall();
  perspOptionsInstall();
  gridRequesterInstall();
  fillTypeRequesterInstall();
  frameTypeRequesterInstall();
}

void startPicture() {
  initSymmetry(symmetry.symmetryPoints, symmetry.symmetryMirror, picture.requestedWidth / 2,
               picture.pageRect.h / 2);
  toolState.gridOriginX = 0;
  toolState.gridOriginY = 0;
  perspCentreOnPage();
  perspReset();
  if (!runState.initialFileSet) return;
  validateInitialFile();
  if (!runState.initialFileSet) return;
  loadNamedPicture(runState.initialFileName);
}

}  // namespace

void startupOnce(int argc, char** argv) {
  runStateReset();
  pageDocumentReset();
  paletteAttach(picture.palette);
  printSettingsReset();
  loadSaveReset();
  installCommands();
  fatalExitSetCleanup(shellFatalCleanup);
  takeCommandLine(argc, argv);
  detectDisplay(runState);
  if ((runState.adapterFlags & AD_TANDY) && !tandyMemoryReserve()) fatalExit(kFatalTandyMemory);
  ignoreCtrlC();
  criticalErrorHandlerInstall();
  installCommands();
}

void startupForFormat(bool restart) {
  videoSaveState();
  readDirectories();
  prefsRead(true);
  // The spare page's drive is a preference; its reserve switch is written, never read.
  sparePage.spareDrivePref = prefs.sparePageDrive >= kSpareStartDrive && prefs.sparePageDrive <= 5
                                 ? prefs.sparePageDrive : kSpareStartDrive;
  if (selectScreenFormat(restart) == kNoFormat) leaveToDos();
  printerPrefsStartup(runState.currentFormat);
  if (runState.emsSwitch) emsInit();
  requesterHooksInstall();
  fileCommandsStart();
  setUpDisplay(runState.currentFormat);
  paletteSlotsCreate(picture.palette);
  paletteHardwareInit(formatPaletteKind(runState.currentFormat));
  cycleInit();
  paletteInstallDefault(picture.palette);
  perspDefaults();
  perspApply();
  // Without expanded memory the menus' save-under storage comes from DOS: it is taken
  // before the page, whose window then fits what is left. With it, the page has the first
  // pick of the expanded-memory slots.
  if (!expandedMemory.emsActive) menuLayout();
  const int page = allocatePageAndScratch();
  startPainting();
  buildMainScreen(page);
  startText();
  startPicture();
  testHooksAfterStartup();
}
