// The brush room's part of a screen format's start and end: the pick-up and transform
// tools, the custom brush's hooks in the rooms below, and its memory given back.
#pragma once

// After paintStart and the painting commands.
void brushStart();
// Before paintStop.
void brushStop();
