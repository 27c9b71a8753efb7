/*
 * Connects the font menu and the font requester to the text state. The style and size commands
 * change textState and then call changed(), which has the text tool measure the font again and
 * refreshes the menu marks. textStart installs these commands together with the text tool and the
 * information bar, and textStop undoes the tool before the font is released.
 */
#include "text/text_commands.h"

#include <cstdio>
#include <initializer_list>
#include <cstring>

#include "display/system_font.h"
#include "input/commands.h"
#include "input/menu_marks.h"
#include "input/tool_state.h"
#include "text/font_catalogue.h"
#include "text/font_select.h"
#include "text/info_bar.h"
#include "text/text_state.h"
#include "text/text_tool.h"

namespace {

TextState& t = textState;

uint16_t styleBit(uint16_t code) {
  switch (code) {
    case CMD_STYLE_BOLD: return STYLE_BOLD;
    case CMD_STYLE_UNDERLINE: return STYLE_UNDERLINE;
    case CMD_STYLE_ITALIC: return STYLE_ITALIC;
    default: return 0;
  }
}

void changed() {
  textFontChanged();
  refreshMarks();
}

void chooseStyle(uint16_t code) {
  const uint16_t bit = styleBit(code);
  // Each style toggles on its own, so bold chosen on bold plus italic (3) leaves italic (2); Plain
  // has no bit and clears them all.
  t.style = bit ? uint16_t(t.style ^ bit) : 0;
  changed();
}

bool styleMarked(uint16_t code) {
  const uint16_t bit = styleBit(code);
  return bit ? (t.style & bit) != 0 : t.style == 0;
}

int sizeIndexOf(uint16_t code) { return code - CMD_FONT_SIZE_FIRST; }

void chooseSize(uint16_t code) {
  t.sizeIndex = uint8_t(sizeIndexOf(code));
  changed();
}

bool sizeMarked(uint16_t code) { return t.sizeIndex == sizeIndexOf(code); }
bool sizeAvailable(uint16_t code) { return fontCatalogue.sizeFlags[sizeIndexOf(code)]; }

int systemSizeIndex() {
  for (int i = 0; i < kMenuSizeCount; ++i) {
    // Without a match the first menu size is used.
    if (kMenuSizes[i] == systemFont().nominalSize) return i;
  }
  return 0;
}

void useSystemAsTextFont() {
  std::snprintf(t.fontName, sizeof t.fontName, "%s", kSystemFontName);
  t.sizeIndex = uint8_t(systemSizeIndex());
}

}  // namespace

void textStart(bool kerning) {
  t.kerning = kerning;
  textToolInstall();
  for (uint16_t code : {CMD_STYLE_PLAIN, CMD_STYLE_BOLD, CMD_STYLE_UNDERLINE, CMD_STYLE_ITALIC}) {
    commandSet(code, chooseStyle, styleMarked);
  }
  for (uint16_t code = CMD_FONT_SIZE_FIRST; code <= CMD_FONT_SIZE_LAST; ++code) {
    commandSet(code, chooseSize, sizeMarked, sizeAvailable);
  }
  infoBarCommandsInstall();
  // System's size is looked up afresh at each start, as the font may have changed with the screen
  // format.
  if (std::strcmp(t.fontName, kSystemFontName) == 0) useSystemAsTextFont();
  markSizes(t.fontName);
  refreshMarks();
}

void textStop() {
  textToolStop();
  releaseFont();
}

void textFontChosen(const char* family) {
  markSizes(family);
  std::snprintf(t.fontName, sizeof t.fontName, "%s", family);
  if (!fontCatalogue.sizeFlags[t.sizeIndex]) {
    // Running downwards without a stop leaves the lowest available index: with sizes 2 and 5
    // present, 5 is set first and then 2. With none, the index stays.
    for (int i = kMenuSizeCount - 1; i >= 0; --i) {
      if (fontCatalogue.sizeFlags[i]) t.sizeIndex = uint8_t(i);
    }
  }
  if (!selectFont(t.fontName, t.sizeIndex)) {
    // The family's marks were set above, so they must be redone for System.
    useSystemAsTextFont();
    markSizes(t.fontName);
  }
  useSystemFont();
  changed();
  selectTool(TOOL_TEXT);
}
