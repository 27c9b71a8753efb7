// Sliders: two arrow buttons and a track with a thumb. The value runs 0..maximum; the
// thumb's length is its visible share of the track.
#pragma once

#include "requesters/requester.h"

inline constexpr int kArrowAlongHorizontal = 11;
inline constexpr int kArrowAlongVertical = 9;
inline constexpr int kMinThumbHorizontal = 11;
inline constexpr int kMinThumbVertical = 8;

// Arrow, track and thumb rectangles from the gadget's place, size and value.
void sliderGeometry(Gadget& g);
void sliderDraw(const Requester& req, Gadget& g);
// The value the thumb stands for when it starts `offset` pixels into the track.
int sliderValueAt(const Gadget& g, int offset);
// Clamped to 0..maximum; the thumb is redrawn when the requester is open.
void sliderSetValue(Requester& req, Gadget& g, int value);
// A press at the requester-relative point: follows the button until it is released.
void sliderPress(Requester& req, Gadget& g, int x, int y);
