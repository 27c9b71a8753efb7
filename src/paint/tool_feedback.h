// What the drawing tools share around their feedback: the ghost under the pointer between
// strokes, drawing between the permanent-drawing marks, the colour step of Cycle mode, and
// the release that keeps the drag feedback as the figure.
#pragma once

#include <initializer_list>

#include "input/tool_state.h"

void ghostAtPointer();
void ghostOff();
// The brush under the pointer between strokes: the hover slots.
void hoverGhost(ToolSlots& s);
// The drag feedback drawn by `show` and taken away by `hide`; with hovering, also while no
// button is held.
void feedbackSlots(ToolSlots& s, ToolSlot show, ToolSlot hide, bool hovering);

// The line from the anchor to the pointer: the first edge's and the chord's feedback.
void lineFromAnchor();

// The permanent-drawing marks, with the stamp and line routine chosen for the new state.
void permanentOn();
void permanentOff();
// Runs draw between the marks (unless drawing is permanent already) at every symmetric
// place, then takes the Cycle step. Each copy moves the tool's symmetry points and the
// figure's own copies of points that draw reads (figure).
void drawPermanently(void (*draw)(), std::initializer_list<Point*> figure = {});
// As drawPermanently, but draw runs once: for figures that replicate their own point list.
void drawPermanentlyOnce(void (*draw)());
// In Cycle mode every permanent stroke and dab moves the colour on by one.
void cycleStep();

// The release's short path: when the drag feedback is what the release would draw, it is
// kept as the figure (its area becomes a change) and true is answered.
bool keepFeedbackAtRelease();
