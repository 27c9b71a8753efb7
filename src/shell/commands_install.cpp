/*
 * Binds command codes to the functions that carry them out and, for commands that can show as
 * marked, to the test that answers whether they are. kCommands is the one constant list of these
 * bindings; it is checked for repeated codes while compiling, and installCommands copies it into
 * the command table. From then on a menu item, a key or the window's close button needs only the
 * code to reach the function. The function gets that code as its argument, so one function can
 * serve a whole family of codes and tell them apart itself.
 */
#include "shell/commands_install.h"

#include "brush/brush_commands.h"
#include "brush/brush_outline.h"
#include "brush/brush_size.h"
#include "brush/brush_turns.h"
#include "files/colour_remap.h"
#include "files/load_save.h"
#include "input/commands.h"
#include "input/commands_keys.h"
#include "paint/mode_commands.h"
#include "paint/page_view_commands.h"
#include "paint/rotated_ellipse.h"
#include "paint/stencil_commands.h"
#include "requesters/dialogs/about_requester.h"
#include "requesters/dialogs/fill_type_requester.h"
#include "requesters/dialogs/page_size_requester.h"
#include "requesters/dialogs/print_requester.h"
#include "requesters/dialogs/stencil_requester.h"
#include "shell/colour_commands.h"
#include "shell/file_commands.h"
#include "shell/preference_commands.h"
#include "shell/run_state.h"
#include "shell/spare_commands.h"
#include "shell/view_page_command.h"

namespace {

// One row of kCommands, written in braces in the order code, run, marked, so the fields must keep
// this order. The members have to stay usable in constant expressions, because eachCodeOnce reads
// the rows while compiling.
struct Installed {
  uint16_t code;
  // Receives the code it was run for. commandDeleteFile depends on this: five rows share it, and
  // the code picks the kind of file.
  CommandRun run;
  // Answers whether the command is on or chosen at the moment, as cyclingOn and preferenceOn do. A
  // row that leaves it out holds nullptr, which is handed to commandSet as it is.
  CommandTest marked = nullptr;
};

// Makes a row whose code is taken but answered by the shared commandNotYet, with no mark test.
// Such a row counts in the uniqueness check, so when a command gets a function of its own its
// notYet row must be replaced: a second row for CMD_KEY_UNDO beside the first would stop the
// build.
constexpr Installed notYet(uint16_t code) { return {code, commandNotYet}; }

// Fits requestQuit, which takes no code, to the signature of a command. It only asks for the end:
// runMainLoop first leaves its event loop, then confirmQuit asks about unsaved work and can send
// the user back into another round.
void quit(uint16_t) { requestQuit(); }

// The order of the rows carries no meaning, since no code appears twice. Codes written as a base
// plus an offset rely on the numbering running on from the base; CMD_KEY_MAGNIFY_2 + 5 and
// CMD_KEY_MAGNIFY_8 must be different numbers, or the check below fails. For some shared functions
// a new row is not enough: togglePreference does nothing for a code missing from its own list, and
// commandDeleteFile treats a code it does not know as PCC. The lambda for CMD_KEY_FILL_TYPE drops
// the code, which fillTypeRequester does not take.
constexpr Installed kCommands[] = {
    // The program.
    {CMD_QUIT, quit},
    {CMD_ABOUT, aboutRequester},
    // Picture, brush and stencil files.
    {CMD_NEW_PICTURE, commandNewPicture}, {CMD_REVERT, commandRevert},
    {CMD_LOAD_PICTURE, commandLoadPicture}, {CMD_SAVE_PICTURE, commandSavePicture},
    {CMD_SAVE_PICTURE_AS, commandSavePictureAs}, {CMD_LOAD_BRUSH, commandLoadBrush},
    {CMD_SAVE_BRUSH, commandSaveBrush}, {CMD_LOAD_STENCIL, commandLoadStencil},
    {CMD_SAVE_STENCIL, commandSaveStencil},
    {CMD_DELETE_PICTURE_FILE, commandDeleteFile}, {CMD_DELETE_BRUSH_FILE, commandDeleteFile},
    {CMD_DELETE_STENCIL_FILE, commandDeleteFile}, {CMD_DELETE_PCX_FILE, commandDeleteFile},
    {CMD_DELETE_PCC_FILE, commandDeleteFile},
    {CMD_KEY_PREVIOUS_FRAME, commandFrameStep}, {CMD_KEY_NEXT_FRAME, commandFrameStep},
    // The spare page.
    {CMD_SWAP_SPARE, commandSwapSpare}, {CMD_COPY_TO_SPARE, commandCopyToSpare},
    {CMD_DELETE_PAGE, commandDeletePage}, {CMD_SPARE_PREFS, commandSparePreferences},
    // The page, the view and the magnifier.
    {CMD_VIEW_PAGE, viewPage}, {CMD_PAGE_SIZE, commandPageSize}, {CMD_KEY_CENTRE_VIEW, commandMagnifierKey},
    {CMD_KEY_MAGNIFIER_OFF, commandMagnifierKey}, {CMD_KEY_MAGNIFY_2, commandMagnifierKey},
    {CMD_KEY_MAGNIFY_2 + 1, commandMagnifierKey}, {CMD_KEY_MAGNIFY_2 + 2, commandMagnifierKey},
    {CMD_KEY_MAGNIFY_2 + 3, commandMagnifierKey}, {CMD_KEY_MAGNIFY_2 + 4, commandMagnifierKey},
    {CMD_KEY_MAGNIFY_2 + 5, commandMagnifierKey}, {CMD_KEY_MAGNIFY_8, commandMagnifierKey},
    {CMD_KEY_MAGNIFY_LESS, commandMagnifierKey}, {CMD_KEY_MAGNIFY_MORE, commandMagnifierKey},
    {CMD_KEY_MAGNIFIER, commandMagnifierKey}, {CMD_KEY_SCROLL_UP, commandScrollView},
    {CMD_KEY_SCROLL_DOWN, commandScrollView}, {CMD_KEY_SCROLL_LEFT, commandScrollView},
    {CMD_KEY_SCROLL_RIGHT, commandScrollView},
    {CMD_KEY_HIDE_BARS, keyHideBars},
    // Brush transforms and perspective.
    {CMD_BRUSH_RESTORE, commandRestoreBrush}, {CMD_BRUSH_OUTLINE, commandOutline},
    {CMD_HALVE_BOTH, commandHalve}, {CMD_HALVE_WIDTH, commandHalve}, {CMD_HALVE_HEIGHT, commandHalve},
    {CMD_DOUBLE_BOTH, commandDouble}, {CMD_DOUBLE_WIDTH, commandDouble},
    {CMD_DOUBLE_HEIGHT, commandDouble}, {CMD_STRETCH_BOTH, commandTransformTool},
    {CMD_STRETCH_WIDTH, commandTransformTool}, {CMD_STRETCH_HEIGHT, commandTransformTool},
    {CMD_FLIP_HORIZONTAL, commandFlip}, {CMD_FLIP_VERTICAL, commandFlip},
    {CMD_ROTATE_90, commandRotate}, {CMD_ROTATE_180, commandRotate},
    {CMD_ROTATE_ANY, commandTransformTool}, {CMD_BEND_HORIZONTAL, commandTransformTool},
    {CMD_BEND_VERTICAL, commandTransformTool},
    {CMD_SHEAR_HORIZONTAL, commandTransformTool}, {CMD_SHEAR_VERTICAL, commandTransformTool},
    {CMD_EXCLUDE_EDGE, commandExcludeEdge, excludeEdgeOn},
    {CMD_BRUSH_HANDLE, commandBrushHandle, brushHandleOn},
    {CMD_KEY_BRUSH_PICK_UP, keyToolboxIcon}, {CMD_KEY_PERSPECTIVE, keyToolboxIcon},
    // Brushes, painting modes and effects.
    {CMD_MODE_PAINT, commandPaintMode, paintModeChosen},
    {CMD_MODE_PAINT + 1, commandPaintMode, paintModeChosen},
    {CMD_MODE_PAINT + 2, commandPaintMode, paintModeChosen},
    {CMD_MODE_PAINT + 3, commandPaintMode, paintModeChosen},
    {CMD_MODE_PAINT + 4, commandPaintMode, paintModeChosen},
    {CMD_MODE_PAINT + 5, commandPaintMode, paintModeChosen},
    {CMD_MODE_SMOOTH, commandPaintMode, paintModeChosen},
    {CMD_MULTI_CYCLE, commandModeSwitch, modeSwitchOn},
    {CMD_ANTI_ALIAS, commandModeSwitch, modeSwitchOn},
    {CMD_COLORIZE, commandModeSwitch, modeSwitchOn},
    {CMD_TRANSLUCENT, commandModeSwitch, modeSwitchOn},
    notYet(CMD_KEY_BRUSH_BIGGER), notYet(CMD_KEY_BRUSH_SMALLER), notYet(CMD_KEY_ONE_PIXEL_BRUSH),
    // Tools.
    {CMD_KEY_POINTER_OVER_BRUSH, keyPointerOverBrush}, {CMD_KEY_FINISH_TOOL, keyFinishTool},
    {CMD_KEY_COLOUR_PICK, keySelectTool}, {CMD_KEY_CIRCLE, keySelectTool},
    {CMD_KEY_FILLED_CIRCLE, keySelectTool}, {CMD_KEY_FREEHAND, keySelectTool},
    {CMD_KEY_FILLED_FREEHAND, keySelectTool}, {CMD_KEY_ELLIPSE, keyRotatedEllipse},
    {CMD_KEY_FILLED_ELLIPSE, keyRotatedEllipse}, {CMD_KEY_FILL, keyToolboxIcon},
    {CMD_KEY_CURVE, keySelectTool}, {CMD_KEY_RECTANGLE, keySelectTool},
    {CMD_KEY_FILLED_RECTANGLE, keySelectTool}, {CMD_KEY_DOTTED_FREEHAND, keySelectTool},
    {CMD_KEY_TEXT, keySelectTool}, {CMD_KEY_LINE, keySelectTool},
    {CMD_KEY_POLYGON, keySelectTool}, {CMD_KEY_FILLED_POLYGON, keySelectTool},
    {CMD_KEY_GRID, keyGrid}, {CMD_KEY_GRID_REALIGN, keyGrid}, notYet(CMD_KEY_SYMMETRY),
    notYet(CMD_KEY_UNDO), notYet(CMD_KEY_CLEAR), {CMD_KEY_FILL_TYPE, [](uint16_t) { fillTypeRequester(); }},
    // Colours, the palette and colour cycling.
    {CMD_KEY_FOREGROUND_ROW_DOWN, keyColourStep}, {CMD_KEY_FOREGROUND_ROW_UP, keyColourStep},
    {CMD_KEY_FOREGROUND_DOWN, keyColourStep}, {CMD_KEY_FOREGROUND_UP, keyColourStep},
    {CMD_KEY_BACKGROUND_DOWN, keyColourStep}, {CMD_KEY_BACKGROUND_UP, keyColourStep},
    {CMD_CYCLE_COLOURS, toggleCycling, cyclingOn},
    {CMD_PALETTE_RESTORE, restorePalette},
    {CMD_PALETTE_DEFAULT, defaultPalette},
    {CMD_PALETTE_FROM_BRUSH, paletteOfBrush},
    {CMD_EXCHANGE_PICTURE, commandExchangeColours}, {CMD_EXCHANGE_BRUSH, commandExchangeColours},
    {CMD_REPLACE_PICTURE, commandReplaceBackground}, {CMD_REPLACE_BRUSH, commandReplaceBackground},
    {CMD_PALETTE_DIALOG, paletteDialog}, {CMD_REMAP_PICTURE, commandRemapPicture},
    {CMD_REMAP_BRUSH, commandRemapBrush},
    // Stencil and background.
    {CMD_STENCIL_ON, commandStencilOn, stencilOnMarked}, {CMD_STENCIL_MAKE, commandMakeStencil},
    {CMD_LOCK_FOREGROUND, commandLockForeground}, {CMD_STENCIL_REVERSE, commandReverseStencil},
    {CMD_STENCIL_DISCARD, commandDiscardStencil}, {CMD_FIX_BACKGROUND, commandFixBackground},
    {CMD_FREE_BACKGROUND, commandFreeBackground},
    // Fonts, text and the information bar.
    notYet(CMD_FONT_CHOOSE), notYet(CMD_STYLE_PLAIN), notYet(CMD_STYLE_BOLD),
    notYet(CMD_STYLE_UNDERLINE), notYet(CMD_STYLE_ITALIC), notYet(CMD_FONT_SIZE_FIRST),
    notYet(CMD_FONT_SIZE_FIRST + 1), notYet(CMD_FONT_SIZE_FIRST + 2),
    notYet(CMD_FONT_SIZE_FIRST + 3), notYet(CMD_FONT_SIZE_FIRST + 4),
    notYet(CMD_FONT_SIZE_FIRST + 5), notYet(CMD_FONT_SIZE_FIRST + 6),
    notYet(CMD_FONT_SIZE_FIRST + 7), notYet(CMD_FONT_SIZE_LAST), notYet(CMD_INFO_BAR),
    notYet(CMD_COORDINATES), notYet(CMD_IN_PIXELS), notYet(CMD_KEY_FREE_MEMORY),
    // The menus themselves.
    {CMD_KEY_REPEAT, repeatLastCommand},
    // Preferences.
    {CMD_FAST_FEEDBACK, togglePreference, preferenceOn},
    {CMD_SQUARE_ASPECT, togglePreference, preferenceOn},
    {CMD_VIDEO_PATTERNS, togglePreference, preferenceOn},
    {CMD_HALFTONES, togglePreference, preferenceOn},
    {CMD_BACKUP_PICTURE, togglePreference, preferenceOn},
    {CMD_UNIT_INCHES, chooseMeasuringUnit, measuringUnitChosen},
    {CMD_UNIT_INCHES + 1, chooseMeasuringUnit, measuringUnitChosen},
    {CMD_UNIT_POINTS, chooseMeasuringUnit, measuringUnitChosen},
};

// Compares each row with the whole list, itself included, so a code used once gives a count of 1.
// If two rows share a code, the first of them counts 2 and the answer is false. The work grows
// with the square of the number of rows, but it is done while compiling.
constexpr bool eachCodeOnce() {
  for (const Installed& a : kCommands) {
    int seen = 0;
    for (const Installed& b : kCommands) seen += a.code == b.code;
    if (seen != 1) return false;
  }
  return true;
}
// Turns a repeated code into a build error; otherwise commandSet would be handed two functions for
// the same command.
static_assert(eachCodeOnce(), "a command is installed twice");

}  // namespace

void installCommands() {
  // Has to come before the loop, because clearing later would drop the rows just set.
  commandTableClear();
  for (const Installed& c : kCommands) commandSet(c.code, c.run, c.marked);
  // Set-up that is not expressed as rows of kCommands. It stays after the clear, so a command
  // entered by one of these calls would be kept. eachCodeOnce sees only kCommands and cannot
  // notice a clash with such a command.
  viewPageInstall();
  paletteRequesterHookInstall();
  printRequestersInstall();
}
