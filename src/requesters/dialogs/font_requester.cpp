/*
 * Lets the user pick a font family from a sorted list of monochrome or multi-colour fonts.
 * chooseFont sets up the kind and the list before opening, then run handles answers until a usable
 * family is chosen or the requester is cancelled. The caller's name buffer is both the entry to
 * highlight and the place for the result. The kind lives in fontFiles and outlasts the requester,
 * so the next opening starts with it.
 */
#include "requesters/dialogs/font_requester.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "display/system_font.h"
#include "input/commands.h"
#include "input/toolbox_actions.h"
#include "platform/alert_messages.h"
#include "platform/bios.h"
#include "raster/pixel_layout.h"
#include "requesters/list_gadget.h"
#include "requesters/requester.h"
#include "text/font_catalogue.h"
#include "text/font_files.h"
#include "text/text_commands.h"
#include "text/text_state.h"

namespace {

enum : int { kOk = 1, kCancel = 2, kColour = 3, kMono = 4, kList = 5 };
// The BIOS clock ticks about 18.2 times a second, so 9 ticks are about 0.49 s.
constexpr uint32_t kDoubleClickTicks = 9;

constexpr uint8_t kDefinition[] = {
    GK_LIST, 18, 8, 0, 255, GK_NEW_ROW,
    GK_RADIO | GA_LEFT, 1, GK_NEW_COLUMN, GK_RADIO | GA_LEFT, 1, GK_NEW_ROW,
    GK_BUTTON | GA_LEFT, 0, GK_NEW_COLUMN, GK_BUTTON | GA_RIGHT, 1, kDefinitionEnd,
};
const char* const kTexts[] = {"mONOCHROMe", "mULTi-cOLOr", "cANCEl", "OK"};

Requester fontRequester;
// Points at the names inside fontCatalogue without copying them, so the list has to be refilled
// after every scan.
const char* names[kMostFamilies];
int nameCount = 0;

struct LastClick {
  int index = -1;
  uint32_t tick = 0;
};
LastClick lastClick;

int byName(const void* a, const void* b) {
  return std::strcmp(*static_cast<const char* const*>(a), *static_cast<const char* const*>(b));
}

// setKind runs both before the opening and during it; this tells the helpers whether to go through
// the drawing calls or just set the gadget's fields. The depth is tested first, so that
// currentRequester is asked only when one is open.
bool isOpen() { return requesterDepth() > 0 && currentRequester() == &fontRequester; }

Gadget& list() { return *gadgetByNumberIn(fontRequester, kList); }

// The catalogue of the kind, sorted; multi-colour lists leave System out.
void fillList(const char* selected) {
  scanFonts();
  nameCount = 0;
  for (int i = 0; i < fontCatalogue.count; ++i) {
    const char* name = fontCatalogue.families[i].name;
    if (fontFiles.kind == FONT_COLOUR && std::strcmp(name, kSystemFontName) == 0) continue;
    names[nameCount++] = name;
  }
  std::qsort(names, size_t(nameCount), sizeof names[0], byName);
  listSetItems(list(), names, nameCount);
  // Stays -1 when the wanted family is not of this kind; OK then does nothing until an entry is
  // highlighted.
  int index = -1;
  for (int i = 0; i < nameCount; ++i) {
    if (std::strcmp(names[i], selected) == 0) index = i;
  }
  if (isOpen()) {
    listSelect(fontRequester, list(), index);
  } else {
    list().list.selected = int16_t(index);
  }
  // A click from before the refill must not pair with a later one, as the same index may now be
  // another family.
  lastClick = LastClick{};
}

// The kind's radio button on, the other off.
void markKind(FontKind kind) {
  for (const int number : {kMono, kColour}) {
    Gadget& g = *gadgetByNumberIn(fontRequester, number);
    // On when both sides agree: for FONT_MONO, kMono compares false with false and goes on,
    // kColour true with false and goes off.
    const bool on = (number == kColour) == (kind == FONT_COLOUR);
    if (isOpen()) {
      toggleSet(fontRequester, g, on);
    } else {
      g.toggle.state = on;
    }
  }
}

void setKind(FontKind kind, const char* selected) {
  // Set first, because fillList decides by it whether to leave System out.
  fontFiles.kind = kind;
  markKind(kind);
  fillList(selected);
}

// Multi-colour fonts need 256 colours and at least one file.
void chooseColour(const char* selected) {
  if (pixelLayout.colourCount != 256) {
    alertMultiColorFonts();
    // Going back through setKind also moves the radio mark to monochrome again.
    return setKind(FONT_MONO, selected);
  }
  setKind(FONT_COLOUR, selected);
  // The list must be filled to know this; System is not counted, so it alone does not make a
  // multi-colour list.
  if (nameCount > 0) return;
  alertNoColourFonts();
  setKind(FONT_MONO, selected);
}

int toList(uint16_t key) {
  listKey(fontRequester, list(), key);
  // 0 is no gadget number, so run takes no action for a key that moved in the list.
  return 0;
}

// The same entry clicked twice within half a second chooses it.
bool doubleClicked() {
  const int index = list().list.selected;
  const uint32_t now = clockTicks();
  // Clicks at ticks 100 and 109 count as double, at 100 and 110 not. The index must match too, and
  // -1 never does.
  const bool twice = index >= 0 && index == lastClick.index && now - lastClick.tick <= kDoubleClickTicks;
  lastClick = LastClick{index, now};
  return twice;
}

// A family with one of the menu sizes; its flags are set.
bool takeChoice(char* name) {
  const int index = list().list.selected;
  if (index < 0 || index >= nameCount) return false;
  // Overwrites the shared size flags even when the family is then refused; chooseFont sets them
  // again for the current font after a cancel.
  markSizes(names[index]);
  bool any = false;
  for (bool flag : fontCatalogue.sizeFlags) any = any || flag;
  // Written only for a usable family, so a refusal keeps the name that setKind highlights when the
  // kind is switched.
  if (any) std::snprintf(name, kFamilyNameBytes, "%s", names[index]);
  return any;
}

int run(char* name) {
  for (;;) {
    const int answer = requesterWait(nullptr, toList);
    if (answer == kCancel) return kCancel;
    if (answer == kMono) setKind(FONT_MONO, name);
    if (answer == kColour) chooseColour(name);
    // doubleClicked records each click, so it is asked only for answers from the list.
    const bool chosen = answer == kOk || (answer == kList && doubleClicked());
    if (chosen && takeChoice(name)) return kOk;
  }
}

void chooseCommand(uint16_t) {
  char name[kFamilyNameBytes];
  // Works on a copy, so the current font's name stays as it is until textFontChosen gets the new
  // one.
  std::snprintf(name, sizeof name, "%s", textState.fontName);
  if (chooseFont(name)) textFontChosen(name);
}

}  // namespace

bool chooseFont(char* name) {
  if (!fontRequester.gadgets) {
    requesterBuild(fontRequester, kDefinition, kTexts, nullptr);
    fontRequester.title = "cHOOSe fONt";
  }
  setKind(fontFiles.kind, name);
  if (!requesterOpen(fontRequester)) return false;
  const int answer = run(name);
  requesterClose();
  if (answer != kOk) markSizes(textState.fontName);
  return answer == kOk;
}

void fontRequesterInstall() {
  commandSet(CMD_FONT_CHOOSE, chooseCommand);
  toolboxHooks.fontRequester = [] { chooseCommand(CMD_FONT_CHOOSE); };
}

void fontRequesterFree() { requesterFree(fontRequester); }
