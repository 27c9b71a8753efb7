// The painting engine's part of a screen format's start and end: its tools, its hooks in
// the tool state machine, the toolbox and the page view, and the brush built.
#pragma once

#include "display/screen_formats.h"

struct PaintSettings {
  Aspect aspect;
  bool squareAspect = false;
  bool fastFeedback = false;
};

// After the page and the scratch segment exist, before the main screen is drawn.
void paintStart(const PaintSettings& settings);
// Before the page and the screen go.
void paintStop();
