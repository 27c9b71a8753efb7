// Steps of start-up, the main loop and shut-down whose owners are not built yet. Each
// switch names what the step needs; the step's place in the code holds a static_assert
// on the switch, so turning a switch on points at the line where the call belongs.
#pragma once

#include "shell/screen_formats.h"

// Adapter detection and the VESA probe; with it the Tandy memory reservation and the
// availability check with its warning screen.
inline constexpr bool kHaveAdapterDetection = false;
// The text-mode selection screen and the VGA card screen.
inline constexpr bool kHaveSelectionScreen = false;
// The preferences file in the home directory.
inline constexpr bool kHavePreferences = false;
// The display drivers: video mode, screen raster, pixel layout from the driver.
inline constexpr bool kHaveDisplaySetup = false;
// Default palette, palette slot files, colour cycling and its timer hook.
inline constexpr bool kHavePalette = false;
// Mouse input, the pointer, screen regions and the event loop.
inline constexpr bool kHaveInput = false;
// The interface font.
inline constexpr bool kHaveSystemFont = false;
// Menu bar, toolbox, palette panel and page view regions; the tool table.
inline constexpr bool kHaveMainScreen = false;
// The requester hooks, alerts and the save-changes question.
inline constexpr bool kHaveRequesters = false;
// Perspective parameters and view.
inline constexpr bool kHavePerspective = false;
// Symmetry centre and grid origin.
inline constexpr bool kHaveSymmetry = false;
// Loading the initial picture and the Save command.
inline constexpr bool kHavePictureFiles = false;
// Expanded-memory initialisation and release.
inline constexpr bool kHaveExpandedMemory = false;
// The spare page.
inline constexpr bool kHaveSparePage = false;
// Brush, undo buffer, stencil and background rasters; font buffers; printer settings.
inline constexpr bool kHavePaintState = false;
inline constexpr bool kHaveFonts = false;
inline constexpr bool kHavePrinting = false;

// Without the selection screen a run without a format letter starts in the format that
// a fresh preferences file remembers: k, VGA 640 x 480 in 16 colours.
inline constexpr int kDefaultFormat = kFormatDefault;
