// Scrolling lists: visible rows of item texts with the selected one inverted, and an
// embedded vertical slider.
#pragma once

#include <cstdint>

#include "requesters/requester.h"

inline constexpr int kListSliderWidth = 14;

// Rows and the embedded slider from the gadget's place and the item count.
void listGeometry(Gadget& g);
void listDraw(const Requester& req, Gadget& g);
void listSetItems(Gadget& g, const char* const* items, int count);
// Scrolls so that `first` is the top row (clamped); redraws.
void listSetFirst(Requester& req, Gadget& g, int first);
// Selects an item (-1: none), scrolling it into view; redraws.
void listSelect(Requester& req, Gadget& g, int index);
// A press at the requester-relative point; answers true when the selection was made in
// the rows (false: the slider was used).
bool listPress(Requester& req, Gadget& g, int x, int y);
// Home, End, Up, Down, Page Up, Page Down and letters; false for other keys.
bool listKey(Requester& req, Gadget& g, uint16_t key);
