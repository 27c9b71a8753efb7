// The stencil: a one-plane mask of the page whose set pixels keep their colour whatever is
// painted over them. It is made from a set of protected colours, loaded from a file,
// inverted, or built from the painted foreground, and can be switched off without being
// lost. One mask serves both pages; each page keeps its own switch (the spare page's is
// in its view state).
#pragma once

#include <cstdint>

#include "raster/raster.h"
#include "raster/rect.h"

struct StencilState {
  Raster stencil;                   // page-sized, mask form (rasterAllocMask); set = protected
  bool stencilOn = false;
  uint8_t protectedColours[32] = {};  // bit c = colour c, bitOf order; kept between uses
  bool pass = false;                // a notification since the last temporary figure began
};
extern StencilState stencilState;

// The view state byte of the spare page that holds its stencil switch.
inline constexpr int kSpareStencilByte = 0;

// Told whenever the stencil or the background switches change (the information bar).
extern void (*stencilSwitchesShown)();

// 0 when a stencil can be had for the page; otherwise the reason is shown and 1 answered.
int stencilAvailable();
// The stencil at the page's size (kept when it already is); null when none can be had
// (the memory alert shown, the stencil off).
Raster* createStencil();
void makeStencilFromColours();
void discardStencil();
void reverseStencil();
void setStencilOn(bool on);
// Off always works; on only with a stencil of the page raster's size. offWithout: no
// stencil at all switches off too (the page exchange).
void switchStencil(bool on, bool offWithout = false);
void toggleStencil();
// The stencil the picture writer stores as the mask plane: when it exists and is on.
Raster* stencilForSave();
// Whether painting must keep the protected pixels now.
bool stencilActive();
// Whether a stencil of the page raster's size exists.
bool stencilFitsPage();

// The pixels the stencil protects inside a page rectangle put back from the page onto the
// working surface (and their committed foreground-mask bits into the live mask).
void restoreProtected(const Rect& pageRect);
// The damage notification's part: whether the protected pixels of a notified rectangle
// are put back now (permanent drawing, or a second notification of temporary drawing
// without cyclic or mirror symmetry).
bool stencilRestoresNotified();

// The stencil and its switch gone with the page or the screen format.
void stencilRelease();
