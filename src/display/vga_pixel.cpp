#include "display/vga_pixel.h"

#include "display/adapter_state.h"
#include "display/vga_io.h"
#include "platform/machine_link.h"
#include "raster/raster_address.h"

void vgaSetPixel(Raster& screen, int x, int y, int colour) {
  const uint16_t off = uint16_t(rowOffset(screen, y) + (x >> 3));
  // The pointer's interrupt-time drawing resets the graphics controller: keep it out
  // until the controller is back in its plain state.
  const bool wasEnabled = interruptsDisable();
  gcWrite(GC_MODE, 0);
  gcWrite(GC_SET_RESET, uint8_t(colour & 0x0F));
  gcWrite(GC_ENABLE_SET_RESET, 0x0F);
  gcWrite(GC_BIT_MASK, uint8_t(0x80 >> (x & 7)));
  planeSelectionWrite(PlaneSelection{0x0F, adapterSelection.planeSelection.readMap});
  // The read loads the latches, so the pixels the bit mask leaves alone are kept.
  pokeByte(screen.planeSeg[0], off, peekByte(screen.planeSeg[0], off));
  gcWrite(GC_SET_RESET, 0);
  gcWrite(GC_ENABLE_SET_RESET, 0);
  gcWrite(GC_BIT_MASK, 0xFF);
  interruptsRestore(wasEnabled);
}
