// Requesters: every dialog of the program is a Requester with a list of gadgets, built
// from a compact definition, sized and placed by an automatic layout, run by one modal
// loop on the event queue, and stacked up to four deep. The main screen under them is
// repaired through the hooks the main loop gives.
#pragma once

#include <cstdint>

#include "platform/machine_link.h"
#include "raster/rect.h"

// Gadget kinds, and the layout codes (kind >= 32) that are list entries too.
inline constexpr uint8_t GK_BUTTON = 0;
inline constexpr uint8_t GK_RADIO = 1;
inline constexpr uint8_t GK_CHECK = 2;
inline constexpr uint8_t GK_TEXT = 3;
inline constexpr uint8_t GK_SLIDER = 4;
inline constexpr uint8_t GK_LIST = 5;
inline constexpr uint8_t GK_LABEL = 6;
inline constexpr uint8_t GK_RULE = 7;
inline constexpr uint8_t GK_HEADING = 8;
inline constexpr uint8_t GK_SPACE = 9;
inline constexpr uint8_t GK_NEW_COLUMN = 32;
inline constexpr uint8_t GK_NEW_ROW = 33;
inline constexpr uint8_t GK_ADD_SPACE = 34;
inline constexpr uint8_t GK_TAB_COLUMN = 35;
inline constexpr uint8_t GK_BESIDE = 36;
inline constexpr uint8_t GK_OFFSET = 37;
inline constexpr uint8_t GK_NARROW_BUTTON = 63;  // fixed width; a plain button after layout
inline constexpr uint8_t kLayoutCodes = 32;
// Alignment within the column (the definition byte's bits 6-7).
inline constexpr uint8_t GA_LEFT = 0x00;
inline constexpr uint8_t GA_CENTRE = 0x40;
inline constexpr uint8_t GA_RIGHT = 0x80;
inline constexpr uint8_t kDefinitionEnd = 255;
inline constexpr int kFirstNumberAfterHeading = 2049;
inline constexpr int kDefaultButton = 1;  // Enter
inline constexpr int kCancelButton = 2;   // Esc

struct Gadget;
struct Requester;
using SliderCallback = void (*)(Gadget& slider);

struct ButtonFields {
  const char* text;
  uint8_t isDefault;
  uint8_t narrow;  // defined as a narrow button: sized as one at every layout
};
struct ToggleFields {  // radio buttons and check boxes
  const char* text;
  uint8_t state;
  uint8_t group;  // radio buttons
};
struct FieldFields {  // text fields
  char* buffer;     // holds maxLength characters and the closing NUL
  uint8_t maxLength;
};
struct SliderFields {
  uint8_t horizontal;
  uint8_t reverse;  // the first arrow steps up, and the thumb runs from the far end
  uint8_t step;
  int16_t value;    // 0..maximum
  int16_t maximum;
  int16_t visible;  // of maximum + visible in all: the thumb's share of the track
  SliderCallback pressed;
  SliderCallback changed;
  SliderCallback released;
  Gadget* owner;    // the list an embedded slider scrolls
  // Derived from the gadget's place, requester-relative.
  Rect arrowDown;   // left or top
  Rect arrowUp;     // right or bottom
  Rect track;
  Rect thumb;
};
struct ListFields {
  uint8_t columns;  // visible width in characters
  uint8_t rows;     // visible rows
  int16_t count;
  int16_t selected;  // -1: none
  const char* const* items;
  int16_t first;     // first visible item
  Gadget* slider;    // embedded vertical slider
};
struct TextFields {  // labels and headings
  const char* text;
};
struct CodeFields {  // layout codes 34, 35, 37
  uint8_t value;
};

struct Gadget {
  Gadget* next;
  uint8_t kind;
  uint8_t align;
  int16_t x, y, w, h;  // relative to the requester; sizes set by the layout
  FarPtr block;        // the near-heap block the record lives in
  union {
    ButtonFields button;
    ToggleFields toggle;
    FieldFields field;
    SliderFields slider;
    ListFields list;
    TextFields label;
    CodeFields code;
  };
  Gadget() : button{} {}
};

struct Requester {
  uint16_t movable;  // dragged by its title bar, kept inside the page view
  const char* title;  // null or empty: no title bar text
  Rect titleBar;
  Rect rect;
  void (*afterRedraw)(Requester&);
  Gadget* activeField;
  int16_t selStart;
  int16_t selEnd;  // = selStart: a cursor
  Gadget* gadgets;  // head: the bottom-right gadget
};

// What the screen under the requesters needs from the main loop.
struct RequesterScreenHooks {
  void (*redrawRects)(const Rect* rects, int count) = nullptr;
  void (*redrawAll)() = nullptr;
  // Nonzero: the screen can be repaired by rectangles; 0: it must be redrawn whole.
  int (*repairsByRects)() = nullptr;
  // Before the first level opens: the painting still only on the screen goes into the
  // picture, since the repair after the last one closes redraws the view from the picture.
  void (*keepScreenWork)() = nullptr;
};
extern RequesterScreenHooks requesterScreenHooks;

struct RequesterColours {
  uint16_t titleBar = 0;
  int16_t titleText = -1;  // -1: the highest colour index
};
extern RequesterColours requesterColours;

inline constexpr int kMaxRequesterLevels = 4;

// Builds the gadget list: one byte a kind (alignment in bits 6-7), its bytes, texts from
// `texts` in order (a text field's entry is its buffer), three callbacks a slider.
// Memory comes from the near heap; its failure is fatal.
void requesterBuild(Requester& req, const uint8_t* definition, const char* const* texts,
                    const SliderCallback* callbacks);
// Frees the gadget list and returns to the last drawing tool.
void requesterFree(Requester& req);
// Only frees the gadget list (requesters kept for the whole run, at shut-down).
void requesterFreeGadgets(Requester& req);

// Lays out, centres and draws it on top of the stack; a fifth level is not opened
// (answers false).
bool requesterOpen(Requester& req);
// The same with the top-left corner at `at` instead of centred (a movable requester is
// still kept inside the page view).
bool requesterOpenAt(Requester& req, Point at);
void requesterClose();
int requesterDepth();
Requester* currentRequester();

// The modal loop: answers a gadget number, or the nonzero answer of a filter. The click
// filter gets the requester-relative point and the button.
using ClickFilter = int (*)(int x, int y, int button);
using KeyFilter = int (*)(uint16_t key);
int requesterWait(ClickFilter clickFilter, KeyFilter keyFilter);

void requesterFlash(int number);
// Radio button (its group cleared), check box, slider value, list's first visible item.
void gadgetSet(int number, int state);
// A radio button or check box set and redrawn; a radio button set on clears its group.
void toggleSet(Requester& req, Gadget& g, bool on);
void gadgetSetText(int number, const char* text, bool selectAll);
void gadgetSetNumber(int number, int value);
// In screen coordinates.
void requesterRedrawArea(const Rect& area);

// Gadgets of the current requester by number (kinds 0-9 from 1 in list order, from 2049
// after a heading); null when there is none.
Gadget* gadgetByNumber(int number);
Gadget* gadgetByNumberIn(Requester& req, int number);
int gadgetNumberIn(Requester& req, const Gadget& g);
