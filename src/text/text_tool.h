// The text tool (tools 17 and 18): a click places the pen, keys type at it in the text
// font, size and style, with pair kerning; Backspace takes back what the typed-text memory
// remembers, Return starts the next line, Esc leaves the tool.
#pragma once

// The setup routines of tools 17 and 18 into the tool table.
void textToolInstall();
// Shut-down: the typed-text memory goes.
void textToolStop();
// After the text font, size or style changed: the tool's metrics again.
void textFontChanged();
