// Building the screen raster of a format: geometry, row table, banks, pixel layout.
#pragma once

// The internal format 0..24, with the card's variant (svgaCard). Also points the raster
// hooks at the screen's banks and plane selection, and the plot port (plotTarget) at the
// screen's own.
void screenSetup(int format);
