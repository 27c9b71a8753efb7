// The "fILl tYPe" requester: the fill kind of filled figures and the flood fill, fill to
// background, the translucency percentage, level and contrast. A chosen kind takes effect
// at once; cANCEl puts back the entry kind and colours. Key F and the right clicks on the
// filled figures' and the fill tool's icons open it.
#pragma once

// The kind chosen by gadget g (7..23), 255 for gadgets that choose none.
int fillTypeGadgetKind(int g);
// The gadget that shows a kind marked; 0: none (the bounding-box gradients).
int fillTypeKindGadget(int kind);

// 1: OK, 2: cancelled.
int fillTypeRequester();
void fillTypeRequesterInstall();
void fillTypeRequesterFree();
