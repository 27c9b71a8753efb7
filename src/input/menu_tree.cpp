// The menu tree: every title, item text, mark column, shortcut and sub-item. The texts are
// copied into one pool of the menu records because the mark refresh writes into them.
#include <cstring>
#include <string>

#include "input/commands_codes.h"
#include "input/menu_records.h"

// Zero-initialised as a global, so until menuTreeBuild sets firstTitle the lookups find an empty
// list and return null.
MenuState menuState;

namespace {

// Text pieces. A hex escape swallows the letters a-f after it, hence the separate literals.
#define ELLIPSIS "\x0E\x0F"
// The unmarked check code, MT_CHECK_OFF.
#define CHECK "\x1F"
// The same byte as KEY. Position tells them apart: first in the text it is a radio mark, later on
// it starts the shortcut.
#define RADIO "\x09"
// Ends the item's own label; each sub-item after it begins with a backslash.
#define SUBS "\x0C"
#define KEY "\x09"

// One item as written in the tables: mark character, label, then a shortcut or a list of
// sub-items.
struct ItemSource {
  const char* text;
  uint8_t flags;
};

// The count travels with the pointer because the item arrays differ in length.
struct TitleSource {
  const char* text;
  const ItemSource* items;
  int count;
};

constexpr uint8_t S = MIF_SEPARATOR;

constexpr ItemSource kAboutItems[] = {
    {" qUOl-pAINt! vERSIOn 1.0" ELLIPSIS, 0},
};

// Row order is part of the command codes: an item's number is its place here, counted from 1.
// Inserting or moving a row renumbers the rows after it, and the command codes must follow.
constexpr ItemSource kPictureItems[] = {
    {" nEw", 0},
    {" rEVERt", 0},
    {" lOAd" ELLIPSIS KEY "L", 0},
    {" sAVe" KEY "S", 0},
    {" sAVe aS" ELLIPSIS, S},
    {" pAGe" "\x1D" "sPARe" KEY "j", 0},
    {" pAGe" "\x1A" "sPARe" KEY "J", 0},
    {" dELETe" SUBS "\\tHIs pAGe\\pICTURe\\bRUSh\\sTENCIl\\PCX\\PCC", S},
    {" vIEw pAGe" KEY "V", 0},
    {" pAGe sIZe" ELLIPSIS, S},
    {" cHOOSe pR" ELLIPSIS, 0},
    {" pRINT" ELLIPSIS, S},
    {" qUIt" KEY "Q", 0},
};

// Sub-items are numbered by their order in the text, and each may carry its own shortcut. In the
// third row, bOTh is 1 with shortcut h, wIDTh is 2 and hEIGHt is 3.
constexpr ItemSource kBrushItems[] = {
    {" reSTORe" KEY "B", 0},
    {" oUTLINe" KEY "O", S},
    {" hALVe" SUBS "\\bOTh" KEY "h\\wIDTh\\hEIGHt", 0},
    {" dOUBLe" SUBS "\\bOTh" KEY "H\\wIDTh" KEY "X\\hEIGHt" KEY "Y", 0},
    {" sTRETCh" SUBS "\\bOTh" KEY "Z\\wIDTh\\hEIGHt", S},
    {" fLIp" SUBS "\\lEFt-tO-rIGHt" KEY "x\\tOp-tO-BOTTOm" KEY "y", 0},
    {" rOTATe" SUBS "\\90 dEGREEz" KEY "z\\180 dEGREEz\\aNy aNGLe", S},
    {" bENd" SUBS "\\lEFt-aNd-rIGHt\\uP-aNd-dOWn", 0},
    {" sHEAr" SUBS "\\lEFt-aNd-rIGHt\\uP-aNd-dOWn", S},
    {" lOAd" ELLIPSIS, 0},
    {" sAVe" ELLIPSIS, 0},
};

// The technique rows start with the unrefreshed radio code, so none counts as marked until a
// refresh writes the marks; the last row is an independent check item.
constexpr ItemSource kTechniqueItems[] = {
    {RADIO "pAINt" KEY "F1", 0},
    {RADIO "sINGLe-cOLOr" KEY "F2", 0},
    {RADIO "rEPLACe" KEY "F3", 0},
    {RADIO "sMEAr" KEY "F4", 0},
    {RADIO "sHADe" KEY "F5", 0},
    {RADIO "cYCLe" KEY "F6", 0},
    {RADIO "sMOOTh" KEY "F7", S},
    {CHECK "mULTi-cYCLe" KEY "M", 0},
};

constexpr ItemSource kStencilItems[] = {
    {CHECK "sTENCIl oN" KEY "`", S},
    {" mAKe" ELLIPSIS, 0},
    {" lOCk fOREGROUNd", 0},
    {" rEVERSe", 0},
    {" dISCARd", S},
    {" lOAd" ELLIPSIS, 0},
    {" sAVe" ELLIPSIS, S},
    {" bACKGROUNd" SUBS "\\fIx\\fREe", 0},
};

constexpr ItemSource kFontItems[] = {
    {" cHOOSe" ELLIPSIS, S},
    {CHECK "pLAIn", 0},
    {CHECK "bOLd", 0},
    {CHECK "uNDERLINe", 0},
    {CHECK "iTALIc", S},
    {RADIO "8 pIXEl", 0},
    {RADIO "12 pIXEl", 0},
    {RADIO "18 pIXEl", 0},
    {RADIO "24 pIXEl", 0},
    {RADIO "36 pIXEl", 0},
    {RADIO "48 pIXEl", 0},
    {RADIO "56 pIXEl", 0},
    {RADIO "72 pIXEl", 0},
    {RADIO "96 pIXEl", 0},
};

constexpr ItemSource kMiscItems[] = {
    {CHECK "iNFo bAr" KEY "F9", 0},
    {CHECK "cOORDIANTEz" KEY "Alt-O", 0},
    {CHECK ELLIPSIS "iN pIXELz", S},
    {CHECK "aNTi-aLIAz" KEY "Alt-A", 0},
    {CHECK "cOLORIZe" KEY "Alt-R", 0},
    {CHECK "TRANSLUCENt" KEY "Alt-T", S},
    {CHECK "cYCLe cLRs" KEY "Tab", 0},
    {" bG" "\x1D" "fG cOLOr" SUBS "\\pICTURe\\bRUSh", 0},
    {" bG" "\x1A" "fG cOLOr" SUBS "\\pICTURe\\bRUSh", S},
    {" pALETTe" SUBS "\\dIALOg" ELLIPSIS KEY "p\\rESTORe\\dEFAULt\\fROm bRUSh", 0},
    {" rEMAp cLRz" SUBS "\\pICTURe\\bRUSh", 0},
};

constexpr ItemSource kPreferenceItems[] = {
    {CHECK "fASt fEEDBACk", 0},
    {CHECK "sQUARe aSPECt", S},
    {CHECK "vIDEo pATTERNz", 0},
    {CHECK "hALFTONEz", S},
    {CHECK "bRUSh hANDLe", 0},
    {CHECK "eXCLUDe eDGe", S},
    {CHECK "bACKUp pICt", S},
    {RADIO "iNCHEz", 0},
    {RADIO "cENTIMETERz", 0},
    {RADIO "POINTz (1/72\")", S},
    {" sPARe pREFz" ELLIPSIS, 0},
};

#undef ELLIPSIS
#undef CHECK
#undef RADIO
#undef SUBS
#undef KEY

// Takes the array by reference so that N is deduced from it, and the count cannot drift from the
// table.
template <int N>
constexpr TitleSource title(const char* text, const ItemSource (&items)[N]) {
  return {text, items, N};
}

// The order here gives the title numbers, the high byte of the command codes: "?" is 1, pICTURe 2,
// bRUSh 3.
constexpr TitleSource kTitles[] = {
    title("?", kAboutItems),          title("pICTURe", kPictureItems),
    title("bRUSh", kBrushItems),      title("tECHNIQUEz", kTechniqueItems),
    title("sTENCIl", kStencilItems),  title("fONt", kFontItems),
    title("mISc.", kMiscItems),       title("pREFERENCEz", kPreferenceItems),
};
constexpr int kTitleCount = int(sizeof kTitles / sizeof kTitles[0]);

// Evaluated at compile time to size the item array exactly; a row added to a table needs no other
// change here.
constexpr int itemCount() {
  int n = 0;
  for (const TitleSource& t : kTitles) n += t.count;
  return n;
}

// The + 1 is the terminating zero, which menuTreeBuild copies as well. Both must count alike, or
// the copies would overrun the pool.
constexpr int textBytes() {
  int n = 0;
  for (const TitleSource& t : kTitles) {
    for (int i = 0; i < t.count; ++i) n += int(std::char_traits<char>::length(t.items[i].text)) + 1;
  }
  return n;
}

// Item numbers are 4 bits of the command code.
constexpr bool itemsNumberable() {
  for (const TitleSource& t : kTitles) {
    if (t.count > 15) return false;
  }
  return true;
}
static_assert(itemsNumberable(), "a title has more items than a command code can number");

// Fixed storage for the whole tree: nothing is allocated, and pointers to titles and items keep
// their addresses across rebuilds.
MenuTitle titles[kTitleCount];
MenuItem items[itemCount()];
char textPool[textBytes()];

}  // namespace

// Fills the three arrays front to back, with one item pointer and one text pointer running on
// across all titles. Each rebuild also empties the rectangles and enables every item, so layout
// and mark refresh have to come after it.
void menuTreeBuild() {
  MenuItem* item = items;
  char* text = textPool;
  for (int t = 0; t < kTitleCount; ++t) {
    const TitleSource& source = kTitles[t];
    // `item` already points at this title's first item, because the inner loop left it just past
    // the previous title's last one.
    titles[t] = MenuTitle{t + 1 < kTitleCount ? &titles[t + 1] : nullptr, {}, {}, source.text,
                          item};
    for (int i = 0; i < source.count; ++i, ++item) {
      const size_t bytes = std::strlen(source.items[i].text) + 1;
      std::memcpy(text, source.items[i].text, bytes);
      *item = MenuItem{i + 1 < source.count ? item + 1 : nullptr, {}, text,
                       source.items[i].flags, 0};
      text += bytes;
    }
  }
  menuState.firstTitle = titles;
}

// For a number below 1 the loop does not run and t is still the first title, hence the test on
// return.
MenuTitle* menuTitleAt(int number) {
  MenuTitle* t = menuState.firstTitle;
  for (int n = 1; t && n < number; ++n) t = t->next;
  return number >= 1 ? t : nullptr;
}

MenuItem* menuItemAt(const MenuTitle& title, int number) {
  MenuItem* item = title.firstItem;
  for (int n = 1; item && n < number; ++n) item = item->next;
  return number >= 1 ? item : nullptr;
}

// Counts the titles before this one. A title that is not in the list gives one more than the
// number of titles, not an error.
int menuTitleNumber(const MenuTitle& title) {
  int n = 1;
  for (const MenuTitle* t = menuState.firstTitle; t && t != &title; t = t->next) ++n;
  return n;
}

// The item must belong to `title`; otherwise the result is one past the title's last item.
int menuItemNumber(const MenuTitle& title, const MenuItem& item) {
  int n = 1;
  for (const MenuItem* i = title.firstItem; i && i != &item; i = i->next) ++n;
  return n;
}

// Code 0x0304 is title 3, item 4: the dOUBLe row of bRUSh. Item number 0 or one past the end gives
// null, so callers must test the result.
MenuItem* menuItemOf(uint16_t code) {
  const MenuTitle* title = menuTitleAt(commandTitle(code));
  return title ? menuItemAt(*title, commandItem(code)) : nullptr;
}

// Works for a sub-item's text too, where the next backslash begins the following sub-item.
const char* menuItemTextEnd(const char* text) {
  const char* end = std::strchr(text, MT_SUB_SEPARATOR);
  return end ? end : text + std::strlen(text);
}

// Counts the backslashes, one before each sub-item: the fLIp row has 2, and a text without any
// gives 0. A label therefore cannot contain a backslash of its own.
int menuSubCount(const MenuItem& item) {
  int n = 0;
  for (const char* c = std::strchr(item.text, MT_SUB_SEPARATOR); c;
       c = std::strchr(c + 1, MT_SUB_SEPARATOR)) {
    ++n;
  }
  return n;
}

// Steps past one backslash per number: for hALVe, 2 gives "wIDTh\hEIGHt". The result points into
// the item's text and runs on into later sub-items, so its end has to come from menuItemTextEnd. A
// number past the count gives null.
const char* menuSubText(const MenuItem& item, int number) {
  const char* c = item.text;
  for (int n = 0; n < number; ++n) {
    c = std::strchr(c, MT_SUB_SEPARATOR);
    if (!c) return nullptr;
    ++c;
  }
  return number >= 1 ? c : nullptr;
}
