// What the drawing tools share around their feedback: the ghost under the pointer between
// strokes, drawing between the permanent-drawing marks, the colour step of Cycle mode, and
// the release that keeps the drag feedback as the figure.
#pragma once

void ghostAtPointer();
void ghostOff();

// The permanent-drawing marks, with the stamp and line routine chosen for the new state.
void permanentOn();
void permanentOff();
// Runs draw between the marks (unless drawing is permanent already), then takes the Cycle
// step.
void drawPermanently(void (*draw)());
// In Cycle mode every permanent stroke and dab moves the colour on by one.
void cycleStep();

// The release's short path: when the drag feedback is what the release would draw, it is
// kept as the figure (its area becomes a change) and true is answered.
bool keepFeedbackAtRelease();
