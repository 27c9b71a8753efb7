// The tool table: 67 tools, each with its flags, pointer, toolbox picture, symmetry point
// count, follow-up tool and setup routine. The rooms that own the tools (paint, brush,
// text) install the setup routines at start-up; until then a tool's setup does nothing.
#pragma once

#include <cstdint>

enum : uint16_t {
  TF_DRAWING = 0x0001,          // a drawing tool even with TF_UTILITY
  TF_NO_GRID = 0x0002,
  TF_ONE_PIXEL_FEEDBACK = 0x0004,
  TF_HOVER_SYMMETRY = 0x0010,
  TF_DRAG_SYMMETRY = 0x0020,
  TF_NO_UNDO = 0x0040,          // also: never the last drawing tool
  TF_UTILITY = 0x0080,          // not the last drawing tool unless TF_DRAWING
  TF_ALWAYS_REDRAW = 0x0100,
  TF_PERMANENT = 0x0200,
  TF_CONTINUATION = 0x0400,     // finishing calls the second exit hook
  TF_SELECT_CLEARED = 0x0800,   // cleared in the current copy whenever a tool is selected
  TF_NO_ERASE = 0x1000,         // the right button does not swap in the background colour
  TF_NO_SHIFT_LOCK = 0x2000,
  TF_NO_PAINT = 0x4000,
  TF_SHORT_RELEASE = 0x8000,
};

// The pointer byte: shape index and the brush switch.
enum : uint8_t { TP_SHAPE = 0x3F, TP_ONE_PIXEL = 0x40, TP_SWITCH_BRUSH = 0x80 };

inline constexpr int kToolCount = 67;
// As a `next`: back to the last drawing tool; as a tool to select: nothing.
inline constexpr int kToolReturn = 255;

// Tool numbers that the input room itself names.
enum : int {
  TOOL_NONE = 0,
  TOOL_DOTTED_FREEHAND = 1,
  TOOL_FREEHAND = 2,
  TOOL_LINE = 3,
  TOOL_CURVE = 4,
  TOOL_CURVE_BEND = 5,
  TOOL_PICK_UP_RECT = 14,
  TOOL_MAGNIFIER = 15,
  TOOL_FILL = 16,
  TOOL_TEXT = 17,
  TOOL_TEXT_TYPING = 18,
  TOOL_GRID_CELL = 19,
  TOOL_SYMMETRY_CENTRE = 20,
  TOOL_COLOUR_PICK = 21,
  TOOL_BRUSH_SIZE = 25,
  TOOL_AIRBRUSH = 30,
  TOOL_PERSPECTIVE = 36,
  TOOL_FILLED_FREEHAND = 59,
  TOOL_HAND = 63,
};

// Called with 0 when the tool is selected and with 1 when it is re-activated.
using ToolSetup = void (*)(int reactivate);

struct ToolEntry {
  uint16_t flags;
  uint8_t pointer;         // TP_*
  uint8_t highlight;       // toolbox picture; 0 leaves the highlight as it is
  uint8_t symmetryPoints;  // tool points the symmetry engine transforms
  uint8_t next;            // tool after a completing release; kToolReturn
  ToolSetup setup;         // never null
};

const ToolEntry& toolEntry(int n);
// The owning room's setup for tool n; nullptr puts the no-op back.
void toolSetupInstall(int n, ToolSetup setup);
// Every setup back to the no-op (tests, a new screen format).
void toolSetupsReset();
