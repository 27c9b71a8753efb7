/*
 * Finds the art for a picture number by replacing aliases and then searching the tables of the
 * wanted size.
 */
#include "input/toolbox_art.h"

namespace {

// The brush pick-up's other pictures look like the first two.
struct Alias {
  int picture;
  int drawnAs;
};
constexpr Alias kAliases[] = {{38, 15}, {39, 15}, {40, 23}, {41, 23}};

constexpr Art kEmpty{nullptr, 0, 0};

const Art* find(const ArtEntry* entries, int count, int picture) {
  for (int i = 0; i < count; ++i) {
    if (entries[i].picture == picture) return &entries[i].art;
  }
  return nullptr;
}

}  // namespace

const Art& pictureArt(int picture, bool large) {
  for (const Alias& a : kAliases) {
    if (a.picture == picture) picture = a.drawnAs;
  }
  const Art* art = large ? find(kLargeShapeArt, kLargeShapeArtCount, picture)
                         : find(kSmallArt, kSmallArtCount, picture);
  // Large art is split over two tables, so a miss in the shapes is not final; small art has just
  // one.
  if (!art && large) art = find(kLargeToolArt, kLargeToolArtCount, picture);
  return art ? *art : kEmpty;
}
