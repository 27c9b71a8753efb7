/*
 * Keeps the inverted title recorded in menuState in step with what the bar shows.
 */
#include "input/menu_bar.h"

#include "input/main_screen.h"
#include "input/menu_draw.h"
#include "input/menu_records.h"

void menuBarDraw() {
  drawMenuBar();
  menuState.invertedTitle = nullptr;
}

void menuCommandDone() {
  MenuTitle* title = menuState.invertedTitle;
  // Forgotten even when the bar is hidden, so a later call doesn't invert the title again.
  menuState.invertedTitle = nullptr;
  if (title && mainScreen.menuBarShown) invertTitle(*title);
}

int16_t menuBarBottom() { return mainScreen.menuBarShown ? menuState.barHeight : 0; }
