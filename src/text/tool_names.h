// The information bar's name of every tool (the tool table holds none).
#pragma once

// "" for the tools without callbacks and for numbers outside the table.
const char* toolName(int tool);
