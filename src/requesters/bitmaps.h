// The requesters' own small images: button ends, radio marks, check boxes and the
// slider arrows.
#pragma once

#include "display/interface_draw.h"

// The rounded ends of a button of this height (14, 17, 18 or 21), doubled for the default
// button; right ends are the left ones mirrored. Other heights get the nearest shorter set.
const Bitmap& buttonEnd(int height, bool isDefault, bool right);
inline constexpr int kButtonEndWidth = 4;

const Bitmap& radioMark(bool on);   // 12 x 9
const Bitmap& checkBox(bool on);    // 13 x 9

enum class Arrow { Left, Right, Up, Down };
const Bitmap& arrowBitmap(Arrow a);
