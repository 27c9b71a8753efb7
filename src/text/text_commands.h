// The font menu's styles and sizes, and the text room's start and end with each screen
// format: the text tool's setups, its commands, the size marks of the text font.
#pragma once

#include <cstdint>

// After the tool table and the command table exist; kerning from the command line.
void textStart(bool kerning);
void textStop();
// The family the font requester returned becomes the text font: the current size if it
// has it, else its smallest; System at its size when the font cannot be had. The text
// tool is selected.
void textFontChosen(const char* family);
