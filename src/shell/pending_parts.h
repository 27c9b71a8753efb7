// Steps of start-up, the main loop and shut-down whose owners are not built yet. Each
// switch names what the step needs; the step's place in the code holds a static_assert
// on the switch, so turning a switch on points at the line where the call belongs.
#pragma once

// Mouse input, the pointer, screen regions and the event loop.
inline constexpr bool kHaveInput = true;
// The interface font.
inline constexpr bool kHaveSystemFont = true;
// Menu bar, toolbox, palette panel and page view regions; the tool table.
inline constexpr bool kHaveMainScreen = true;
// The requester hooks, alerts and the save-changes question.
inline constexpr bool kHaveRequesters = true;
// Perspective parameters and view.
inline constexpr bool kHavePerspective = true;
// The page view's scrolling and the magnified view; the page file's window.
inline constexpr bool kHavePageView = true;
// Stencil and background rasters; font buffers.
inline constexpr bool kHavePaintState = true;
inline constexpr bool kHaveFonts = true;
