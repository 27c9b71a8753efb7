// The brush-size tool (25): dragging sets the size of the built-in brush, or the
// airbrush's radius, with the brush of each size shown under the pointer meanwhile.
#pragma once

// Which size the next use of the tool sets; for the brush, a custom brush in use (or a
// tool that paints without a brush) gives way to the last built-in code first.
void brushSizeFor(bool airbrush);
void brushSizeToolInstall();
