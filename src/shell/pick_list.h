// A list on a text screen that the user picks from: a highlight bar moved by the arrow
// keys with wrap-around, a letter per item, Enter for the highlighted item.
#pragma once

struct PickList {
  int count;             // items a.. (letter 'a' + index)
  int unlisted;          // an item that has no line: the arrows skip it; -1 for none
  int column;            // highlight bar
  int width;
  int (*rowOf)(int item);  // -1 for the unlisted item
  bool spaceLeaves;      // Space ends the pick (else it is ignored)
};

enum class Pick { Chosen, Escape, Space };

void pickHighlight(const PickList& list, int item, bool on);
int pickNeighbour(const PickList& list, int item, int step);
// Highlights `item` and reads keys until one ends the pick; `item` is then the chosen one.
Pick pickRun(const PickList& list, int& item);
