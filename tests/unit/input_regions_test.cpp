// The event loop and the screen regions: which region hears of each event and in which
// calls, with the held button, the keep-while-held flag, the menu bar and the keys.
#include <string>
#include <vector>

#include "unit/input_test_support.h"

namespace inputtest {
namespace {

// One mouse call as a region received it. The comparison lets a test check a whole sequence, order
// included, in one expectation.
struct Call {
  uint32_t tag;
  int code, button;
  int16_t x, y;
  friend bool operator==(const Call&, const Call&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Call.
void PrintTo(const Call& c, std::ostream* os) {
  *os << "{region " << c.tag << " code " << c.code << " button " << c.button << " at " << c.x
      << "," << c.y << "}";
}

// The recorders have no object of their own to write to, so the logs are global and the Loop
// constructor empties them for each test.
std::vector<Call> calls;
std::vector<std::string> other;  // keys, menu presses and redraws
int turnsLeft = 0;
int16_t barBottom = 0;

void recordMouse(ScreenRegion& r, int code, int button, int16_t x, int16_t y) {
  calls.push_back(Call{r.tag, code, button, x, y});
}
void recordKey(ScreenRegion& r, uint16_t key) {
  other.push_back("key " + std::to_string(key) + " to " + std::to_string(r.tag));
}
void recordRedraw(ScreenRegion& r, const Rect& c) {
  other.push_back("redraw " + std::to_string(r.tag) + " " + std::to_string(c.x) + "," +
                  std::to_string(c.y) + " " + std::to_string(c.w) + "x" + std::to_string(c.h));
}
// Answers false as many times as run was given turns, then true: for run(2) the answers are false,
// false, true.
bool turnsDone() { return turnsLeft-- <= 0; }

struct Loop : InputRig {
  ScreenRegion regions[3];
  Loop() {
    calls.clear();
    other.clear();
    barBottom = 0;
    start(7);
  }
  // The tag is the index plus one, so regions[0] is region 1 in the logs. The loop keeps the
  // region's address, as currentRegion shows, so the array must outlive its use there.
  ScreenRegion& add(int i, Rect r, uint16_t flags = 0) {
    regions[i] = ScreenRegion{flags, r, recordKey, recordMouse, recordRedraw, uint32_t(i + 1)};
    regionAdd(regions[i]);
    return regions[i];
  }
  // Lets the loop take everything queued and make `idle` more turns.
  void run(int turns) {
    turnsLeft = turns;
    runEventLoop(turnsDone);
  }
  // The hook reads barBottom at each call, so a test can set it after this. 0 stands for a hidden
  // bar.
  void menuBar() {
    eventLoopHooks.menuBarBottom = [] { return barBottom; };
    eventLoopHooks.menuPress = [](bool temporary) {
      other.push_back(temporary ? "menus over the hidden bar" : "menus");
    };
  }
};

TEST_F(Loop, ThePointerEntersAndMovesWithRegionCoordinates) {
  add(0, {100, 100, 50, 50});
  move(110, 120);
  run(2);
  move(111, 125);
  run(1);
  // Places are relative to the region's corner: (110, 120) less (100, 100) is (10, 20). The second
  // turn of the first run adds no call, because the pointer has not moved.
  EXPECT_EQ(calls, (std::vector<Call>{{1, MOUSE_ENTER, 0, 10, 20},
                                      {1, MOUSE_MOVE, 0, 11, 25}}));
}

TEST_F(Loop, TheLatestRegionWinsWhereTheyOverlap) {
  add(0, {0, 0, 200, 200});
  add(1, {50, 50, 20, 20});
  move(55, 55);
  run(1);
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls[0].tag, 2u);
  EXPECT_EQ(currentRegion(), &regions[1]);
}

TEST_F(Loop, ARightPressDuringALeftDragSendsNothing) {
  add(0, {0, 0, 640, 480});
  move(10, 10);
  run(1);
  // Drops the enter, so that only the calls of the drag are compared.
  calls.clear();
  press(kLeft);
  press(kRight);
  release(kRight);
  release(kLeft);
  // One turn for each of the four button events; the two of the right button are taken without a
  // call.
  run(4);
  EXPECT_EQ(calls, (std::vector<Call>{{1, MOUSE_DOWN, BUTTON_LEFT, 10, 10},
                                      {1, MOUSE_UP, BUTTON_LEFT, 10, 10}}));
}

// A drag from the left region into the right one, released there.
struct LeaveCase {
  const char* what;
  uint16_t flags;  // of the left region
  std::vector<Call> calls;
};

TEST_F(Loop, LeavingARegionWithAButtonHeld) {
  // Each place is in the coordinates of the region called: at screen x 150 the left region hears
  // 150 and the right one, which starts at 100, hears 50. With the keep flag the leave and the
  // enter come only after the release; without it the new region gets a press of its own, so its
  // release has a partner.
  const LeaveCase cases[] = {
      {"keep-while-held: the region stays current until the release",
       RGF_KEEP_WHILE_HELD,
       {{1, MOUSE_ENTER, 0, 50, 50},
        {1, MOUSE_DOWN, BUTTON_LEFT, 50, 50},
        {1, MOUSE_MOVE, BUTTON_LEFT, 150, 50},
        {1, MOUSE_UP, BUTTON_LEFT, 150, 50},
        {1, MOUSE_LEAVE, 0, 150, 50},
        {2, MOUSE_ENTER, 0, 50, 50}}},
      {"ordinary: leave and enter, the press passed on",
       0,
       {{1, MOUSE_ENTER, 0, 50, 50},
        {1, MOUSE_DOWN, BUTTON_LEFT, 50, 50},
        {1, MOUSE_LEAVE, BUTTON_LEFT, 150, 50},
        {2, MOUSE_ENTER, 0, 50, 50},
        {2, MOUSE_DOWN, BUTTON_LEFT, 50, 50},
        {2, MOUSE_UP, BUTTON_LEFT, 50, 50}}},
  };
  for (const LeaveCase& c : cases) {
    SCOPED_TRACE(c.what);
    regionsClear();
    calls.clear();
    add(0, {0, 0, 100, 100}, c.flags);
    add(1, {100, 0, 100, 100});
    // Back to the left region before the loop runs, since the case before ended over the right
    // one.
    move(50, 50);
    press(kLeft);
    run(1);
    move(150, 50);
    run(1);
    EXPECT_EQ(currentRegion(), &regions[c.flags ? 0 : 1]);
    release(kLeft);
    run(2);
    EXPECT_EQ(calls, c.calls);
  }
}

TEST_F(Loop, AltLeftOnTheTopRowWithTheBarHiddenOpensTheMenus) {
  menuBar();
  add(0, {0, 0, 640, 480});
  move(30, 0);
  shiftFlags(0x08);
  press(kLeft);
  release(kLeft);
  // Alt is up again before the loop runs, so the choice has to rest on the modifiers stored with
  // the press.
  shiftFlags(0);
  run(2);
  EXPECT_EQ(other, std::vector<std::string>{"menus over the hidden bar"});
  // The region hears neither the press that opened the menus nor the release after it.
  EXPECT_EQ(calls, (std::vector<Call>{{1, MOUSE_ENTER, 0, 30, 0}}));
}

TEST_F(Loop, TheSameClickWithoutAltGoesToTheRegionBelow) {
  menuBar();
  add(0, {0, 0, 640, 480});
  move(30, 0);
  press(kLeft);
  release(kLeft);
  run(2);
  EXPECT_TRUE(other.empty());
  EXPECT_EQ(calls, (std::vector<Call>{{1, MOUSE_ENTER, 0, 30, 0},
                                      {1, MOUSE_DOWN, BUTTON_LEFT, 30, 0},
                                      {1, MOUSE_UP, BUTTON_LEFT, 30, 0}}));
}

TEST_F(Loop, AltWithTheRightButtonOrBelowTheTopRowIsAnOrdinaryPress) {
  menuBar();
  add(0, {0, 0, 640, 480});
  shiftFlags(0x08);
  move(30, 0);
  press(kRight);
  release(kRight);
  move(30, 1);
  press(kLeft);
  release(kLeft);
  shiftFlags(0);
  run(4);
  EXPECT_TRUE(other.empty());
  // The change of row between the two clicks gives no MOUSE_MOVE, because it arrives together with
  // a press.
  EXPECT_EQ(calls.size(), 5u);  // enter, down and up twice
}

TEST_F(Loop, APressAboveTheBottomOfTheShownBarOpensTheMenus) {
  menuBar();
  // The bottom is the first row below the bar: a press on row 10 opens the menus, one on row 11
  // goes to the region.
  barBottom = 11;
  add(0, {0, 0, 640, 480});
  move(200, 10);
  press(kLeft);
  release(kLeft);
  move(200, 11);
  press(kLeft);
  run(3);
  EXPECT_EQ(other, std::vector<std::string>{"menus"});
  EXPECT_EQ(calls, (std::vector<Call>{{1, MOUSE_ENTER, 0, 200, 10},
                                      {1, MOUSE_DOWN, BUTTON_LEFT, 200, 11}}));
}

TEST_F(Loop, KeysGoToTheCurrentRegionOrElseToTheGlobalHandler) {
  eventLoopHooks.globalKey = [](uint16_t key) { other.push_back("global " + std::to_string(key)); };
  add(0, {0, 0, 100, 100});
  move(300, 300);
  typeKey('a', 0x1E);
  run(1);
  move(50, 50);
  typeKey('b', 0x30);
  // A single turn is enough: the region under the pointer becomes current before the key is handed
  // out.
  run(1);
  EXPECT_EQ(other, (std::vector<std::string>{"global 97", "key 98 to 1"}));
}

TEST_F(Loop, ARegionAskingForTicksHearsEveryIdleTurn) {
  add(0, {0, 0, 100, 100}, RGF_TICKS);
  move(5, 5);
  run(4);
  int ticks = 0;
  for (const Call& c : calls) ticks += c.code == MOUSE_TICK;
  EXPECT_EQ(ticks, 3);  // the first turn is the enter
}

TEST_F(Loop, ARemovedRegionHearsNothingMore) {
  add(0, {0, 0, 100, 100});
  move(5, 5);
  run(1);
  regionRemove(regions[0]);
  // The region stops being current at once, without another turn of the loop.
  EXPECT_EQ(currentRegion(), nullptr);
  // Cleared after the removal, so only calls from later turns count.
  calls.clear();
  move(6, 6);
  press(kLeft);
  run(2);
  EXPECT_TRUE(calls.empty());
}

TEST_F(Loop, RefreshAsksTheRegionsThatMeetTheAreaAndThePageViewForAll) {
  add(0, {0, 0, 100, 100});
  add(1, {100, 0, 100, 100});
  add(2, {0, 200, 50, 50});
  static const ScreenRegion* view = &regions[1];
  eventLoopHooks.pageView = [] { return view; };
  // The area covers x 90 to 109. Region 1 is asked for its part only, 10 wide from x 90, while
  // region 2 is the page view and is asked for its full 100 x 100. Region 3 starts at y 200 and is
  // not asked.
  screenRefresh(Rect{90, 10, 20, 20});
  EXPECT_EQ(other, (std::vector<std::string>{"redraw 2 100,0 100x100", "redraw 1 90,10 10x20"}));
}

}  // namespace
}  // namespace inputtest
