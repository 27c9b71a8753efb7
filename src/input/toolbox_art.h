// The toolbox's pictures in two sizes: small for icons 10 lines high (doubled in width in
// the wide toolbox), large for icons of 20 and 22 lines and for the pop-up cells.
#pragma once

#include "display/interface_draw.h"

inline constexpr int kSmallArtWidth = 11;
inline constexpr int kSmallArtHeight = 10;
inline constexpr int kLargeArtWidth = 22;
inline constexpr int kLargeArtHeight = 20;

struct ArtEntry {
  int picture;
  Art art;
};

// The tables of the three art files, each in picture order of its own.
extern const ArtEntry kSmallArt[];
extern const int kSmallArtCount;
extern const ArtEntry kLargeShapeArt[];
extern const int kLargeShapeArtCount;
extern const ArtEntry kLargeToolArt[];
extern const int kLargeToolArtCount;

// The picture's art; an empty picture for numbers that have none.
const Art& pictureArt(int picture, bool large);
