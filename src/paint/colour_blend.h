// The colour arithmetic of the effects: a paint colour weighed against the colour under
// it, optionally colorized (the paint colour's hue at the brightness of the pixel under
// it), answered as the nearest palette colour. Shared by the span filler, the stroke
// sweeper and the per-pixel brush renderer.
#pragma once

#include <cstdint>

// Per channel (w * paint + (2^shift - w) * old) >> shift (shift 0: the paint colour), then
// the colorize step when colorize is switched on, then the nearest palette colour. A
// result that is exactly the old or the paint colour keeps that index.
uint8_t blendColour(int paint, int old, int weight, int shift);

// The span effect of colorize and translucent on n pixels, in place: the blend of the paint
// colour over each by the translucency weight (or colorize alone), remembered per colour
// under it while the paint colour, the weight and the switches stay the same.
void effectColours(int paint, uint8_t* pixels, int n);
// The palette changed: the remembered blends and nearest colours are forgotten.
void blendsForget();
