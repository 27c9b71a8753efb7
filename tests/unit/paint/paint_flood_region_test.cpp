// The flood fill's scan on small pictures of '.' (fillable) and '#': what it paints, that
// diagonals do not leak, that a stop keeps the painted runs, and the queue's overflow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "paint/flood_region.h"

namespace {

// Runs floodRegion on pictures held as text and compares the text afterwards. The scan reaches the
// picture through the plain functions fillable, paint and stop, which share the globals below.
// fill() loads the grid, clears the paint count and starts the scan; the tests then read grid and
// paints. abortAfter is not reset by fill(), so a test that sets it has to put it back.
std::vector<std::string> grid;
int paints = 0;
int abortAfter = -1;  // entries before the stop; -1: never

// There is no bounds check: the scan must ask only about points inside the clip.
bool fillable(int x, int y) { return grid[size_t(y)][size_t(x)] == '.'; }
// Both ends are included. Each cell must still be fillable, so painting a run twice or over a wall
// fails the test. The assertion leaves only this function; the scan itself goes on.
void paint(int x1, int x2, int y) {
  ++paints;
  for (int x = x1; x <= x2; ++x) {
    ASSERT_EQ(grid[size_t(y)][size_t(x)], '.');
    grid[size_t(y)][size_t(x)] = 'o';
  }
}
// With abortAfter = 2 the calls answer false, false, true. The counter then stands at -1, and
// later calls answer false again.
bool stop() { return abortAfter >= 0 && abortAfter-- == 0; }

// The clip's width comes from the first row, so a picture needs at least one row and all rows of
// equal length.
FloodResult fill(std::vector<std::string> picture, int x, int y, int capacity = kFloodQueueEntries) {
  grid = std::move(picture);
  paints = 0;
  const Rect clip{0, 0, int16_t(grid[0].size()), int16_t(grid.size())};
  return floodRegion(FloodTarget{clip, fillable, paint, stop}, x, y, capacity);
}

struct Case {
  const char* name;
  std::vector<std::string> before;
  int x, y;
  std::vector<std::string> after;
};

// A seed on a wall is no error: the fill is done with nothing painted. The spiral runs along the
// top, down the right side, left along row 4 and up column 2 into its pocket, so the scan has to
// turn upwards as well as down.
const Case kCases[] = {
    {"open", {"...", "...", "..."}, 1, 1, {"ooo", "ooo", "ooo"}},
    {"on a wall", {"#.", ".."}, 0, 0, {"#.", ".."}},
    {"diagonal does not leak", {".#..", "#.#.", "..#."}, 0, 0, {"o#..", "#.#.", "..#."}},
    {"one pixel corridor", {"#.###", "#...#", "###.#", "#...#", "#.###"}, 1, 0,
     {"#o###", "#ooo#", "###o#", "#ooo#", "#o###"}},
    {"u shape from the bottom", {".#.", ".#.", "..."}, 2, 0, {"o#o", "o#o", "ooo"}},
    {"spiral back up",
     {"......", ".####.", ".#..#.", ".#.##.", ".#....", ".#####"}, 0, 0,
     {"oooooo", "o####o", "o#oo#o", "o#o##o", "o#oooo", "o#####"}},
    {"walled off", {"..#..", "..#..", "..#.."}, 0, 2, {"oo#..", "oo#..", "oo#.."}},
};

class PaintFloodRegion : public ::testing::TestWithParam<Case> {};

TEST_P(PaintFloodRegion, PaintsTheConnectedArea) {
  const Case& c = GetParam();
  EXPECT_EQ(fill(c.before, c.x, c.y), FLOOD_DONE);
  EXPECT_EQ(grid, c.after);
}

INSTANTIATE_TEST_SUITE_P(Pictures, PaintFloodRegion, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& c) {
                           // Test names may hold only letters, digits and underscores, so the
                           // spaces are replaced.
                           std::string n = c.param.name;
                           for (char& ch : n)
                             if (ch == ' ') ch = '_';
                           return n;
                         });

// A serpentine of one-pixel corridors: many turns, few runs waiting at any time.
std::vector<std::string> serpentine(int w, int h) {
  std::vector<std::string> g(size_t(h), std::string(size_t(w), '.'));
  for (int y = 1; y < h; y += 2) {
    for (int x = 0; x < w; ++x) g[size_t(y)][size_t(x)] = '#';
    // Openings alternate: rows 1, 5, 9 open at the right end, rows 3, 7, 11 at the left.
    g[size_t(y)][size_t(y % 4 == 1 ? w - 1 : 0)] = '.';
  }
  return g;
}

TEST(PaintFloodRegionQueue, MazeOfThousandsOfTurnsFillsWithinTheQueue) {
  auto g = serpentine(40, 4001);  // 2000 turns
  EXPECT_EQ(fill(g, 0, 0), FLOOD_DONE);
  for (const std::string& row : grid) EXPECT_EQ(row.find('.'), std::string::npos) << row;
}

// Comb teeth: every tooth waits in the queue at once.
TEST(PaintFloodRegionQueue, OverflowKeepsWhatWasPainted) {
  std::vector<std::string> g(7, std::string(41, '.'));
  for (int y = 1; y < 7; ++y)
    for (int x = 1; x < 41; x += 2) g[size_t(y)][size_t(x)] = '#';
  // The 21 teeth hang on the single run of row 0, far more than 8 entries can hold. That run is
  // painted whole before the overflow, but some teeth never reach the bottom.
  EXPECT_EQ(fill(g, 0, 0, 8), FLOOD_OVERFLOW);
  EXPECT_EQ(grid[0], std::string(41, 'o'));
  EXPECT_NE(grid[6].find('.'), std::string::npos);
  EXPECT_EQ(fill(g, 0, 0), FLOOD_DONE);
  for (const std::string& row : grid) EXPECT_EQ(row.find('.'), std::string::npos) << row;
}

// 2050 teeth wait at once: more than the full queue holds.
TEST(PaintFloodRegionQueue, TheFullQueueOverflowsOnAWideComb) {
  std::vector<std::string> g(3, std::string(4101, '.'));
  for (int x = 1; x < 4101; x += 2) g[1][size_t(x)] = '#';
  EXPECT_EQ(fill(g, 0, 0), FLOOD_OVERFLOW);
  EXPECT_EQ(grid[0], std::string(4101, 'o'));
  EXPECT_NE(grid[2].find('.'), std::string::npos);
}

TEST(PaintFloodRegionQueue, StopKeepsThePaintedRuns) {
  abortAfter = 2;
  EXPECT_EQ(fill(serpentine(10, 21), 0, 0), FLOOD_ABORTED);
  // A stop has already left the counter at -1; this covers a fill that ended before reaching it.
  abortAfter = -1;
  EXPECT_EQ(grid[0], std::string(10, 'o'));
  EXPECT_EQ(grid[20], std::string(10, '.'));
  EXPECT_GE(paints, 2);
}

TEST(PaintFloodRegionQueue, SeedOutsideTheClipPaintsNothing) {
  // Column 5 does not exist in a row of two, so the clip has to be tested before fillable is
  // asked.
  EXPECT_EQ(fill({"..", ".."}, 5, 0), FLOOD_DONE);
  EXPECT_EQ(paints, 0);
}

}  // namespace
