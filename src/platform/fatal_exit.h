// The one way out for conditions the program cannot go on from. Any room may call
// fatalExit; the shell installs the clean-up that puts the machine back (timer hook,
// page file, mouse handler, expanded memory, video mode and equipment byte) before the
// message is printed in text mode and the program returns to DOS with status 0.
#pragma once

// The messages of the fatal conditions, exactly as printed.
inline constexpr char kFatalFileNameExpected[] = "File name expected; e.g., '-f FILENAME'\n";
inline constexpr char kFatalFormatLetter[] = "Screen Format letter must be between A and W.\n";
inline constexpr char kFatalTandyMemory[] = "Could not reserve Tandy graphics memory.\n";
inline constexpr char kFatalNoMouse[] = "Did not find a mouse driver.\n";
// The three video failures are the screen formats' own (display/screen_formats.h).
inline constexpr char kFatalNoMemory[] =
    "Not enough memory to run qUOl-pAINt! in that screen format.\n";
inline constexpr char kFatalTemporaryStorage[] = "Couldn't allocate temporary storage.\n";
inline constexpr char kFatalRasterOverflow[] = "Program bug: temporary raster overflow.\n";
// The page file: filling it failed; any later transfer of the window failed.
inline constexpr char kFatalPageFileWrite[] =
    "Disk problem: couldn't write to picture temporary file.\n";
inline constexpr char kFatalPageWindow[] = "MV1";
// The printer message is built around the module file's name.
inline constexpr char kFatalPrintModuleBefore[] = "Print Module File \"";
inline constexpr char kFatalPrintModuleAfter[] = "\" nOt fOUNd iN qUOl-pAINt!'Z dIRECTORy.\n";

using FatalCleanup = void (*)();

// The shell's clean-up; nullptr (the default) skips straight to the message.
void fatalExitSetCleanup(FatalCleanup cleanup);

// Runs the clean-up once, prints the message through DOS and exits with status 0.
[[noreturn]] void fatalExit(const char* message);

// The printer message: kFatalPrintModuleBefore + name + kFatalPrintModuleAfter.
[[noreturn]] void fatalExitPrintModule(const char* moduleName);
