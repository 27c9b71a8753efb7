/*
 * Maps toolbox icons to their variants, pictures and screen cells, and draws them. A constant
 * table says what an icon can show, while the shared toolbox state says what it shows now; the
 * mouse and action code changes that state and asks for redraws here. Highlighting works backwards
 * from a picture number, searching the table for the icon that owns it. toolboxReset sets up the
 * starting state and draws nothing, so a draw has to follow it.
 */
#include "input/toolbox.h"

#include "display/interface_draw.h"
#include "display/screen_state.h"
#include "input/fill_patterns.h"
#include "input/main_screen.h"
#include "input/tool_state.h"
#include "input/toolbox_actions.h"
#include "input/toolbox_art.h"
#include "raster/raster_address.h"

ToolboxState toolbox;

namespace {

constexpr IconVariant kFreehand[] = {{40, 27}, {1, 1}, {2, 2}};
constexpr IconVariant kLines[] = {{3, 3}, {44, 30}};
constexpr IconVariant kCurves[] = {{4, 4}, {45, 31}};
constexpr IconVariant kRectangles[] = {{6, 7}, {7, 8}, {46, 32}, {47, 33}};
constexpr IconVariant kEllipses[] = {{8, 9}, {9, 10}, {10, 11}, {11, 12}, {48, 34}, {49, 35}};
constexpr IconVariant kPolygons[] = {{26, 13}, {28, 14}};
constexpr IconVariant kPickUp[] = {{14, 15}, {34, 23}};

// The count comes from the array's type, so a list can grow without a second number to keep in
// step.
template <size_t N>
constexpr IconDef variants(const IconVariant (&list)[N], PopupKind popup = POPUP_VARIANTS) {
  return IconDef{list, uint8_t(N), list[0].picture, popup};
}

constexpr IconDef single(int picture, PopupKind popup = POPUP_NONE) {
  return IconDef{nullptr, 0, uint8_t(picture), popup};
}

// Indexed by the ICON_ numbers, so the order must match that enum; a missing last entry would be
// zero-filled without a compile error. Tools and pictures are numbered separately: picture 26 is
// the hand, while tool 26 is the first polygon variant.
constexpr IconDef kIcons[kIconCount] = {
    single(PIC_BRUSHES, POPUP_BRUSHES), variants(kFreehand), variants(kLines),
    variants(kCurves), variants(kRectangles), variants(kEllipses), variants(kPolygons),
    single(43), single(5), single(6),
    variants(kPickUp), single(16), single(PIC_GRID), single(25), single(19, POPUP_MAGNIFIER),
    single(26), single(24), single(PIC_SYMMETRY), single(PIC_UNDO), single(PIC_CLEAR),
    single(PIC_RANGES, POPUP_RANGES), single(PIC_PATTERNS, POPUP_PATTERNS),
};

// The brush pick-up's other pictures, shown by its tools that keep the picked-up colours.
struct PictureAlias {
  uint8_t picture;
  uint8_t icon;
};
constexpr PictureAlias kAliases[] = {
    {38, ICON_PICK_UP}, {39, ICON_PICK_UP}, {40, ICON_PICK_UP}, {41, ICON_PICK_UP}};

// The starting variants: the disc of size 2, continuous freehand, the 4x magnifier, plain
// colour.
constexpr int kStartBrush = 2;
constexpr int kStartFreehand = 2;
constexpr int kStartMagnifier = 3;

int groupOf(int icon) { return icon < kGroupFirstIcon[1] ? 0 : icon < kGroupFirstIcon[2] ? 1 : 2; }

// Only drawing depends on this. The state can change while the toolbox is hidden, and a later
// toolboxDraw shows the result.
bool onScreen() { return mainScreen.toolbox.w > 0 && rasterIsScreen(screenState.screen); }

}  // namespace

const IconDef& iconDef(int icon) { return kIcons[icon]; }

// The table is searched before the aliases: 23 is found as the second pick-up variant, 39 only as
// an alias, and both give ICON_PICK_UP.
int iconOfPicture(int picture) {
  for (int i = 0; i < kIconCount; ++i) {
    const IconDef& d = kIcons[i];
    if (d.picture == picture) return i;
    for (int v = 0; v < d.variantCount; ++v) {
      if (d.variants[v].picture == picture) return i;
    }
  }
  for (const PictureAlias& a : kAliases) {
    if (a.picture == picture) return a.icon;
  }
  return -1;
}

void toolboxReset() {
  for (int i = 0; i < kIconCount; ++i) {
    toolbox.variant[i] = 0;
    toolbox.picture[i] = kIcons[i].picture;
  }
  toolbox.variant[ICON_BRUSH] = kStartBrush;
  toolbox.variant[ICON_FREEHAND] = kStartFreehand;
  // The loop left the first variant's picture, 27, here; variant 2 needs picture 2.
  toolbox.picture[ICON_FREEHAND] = kFreehand[kStartFreehand].picture;
  toolbox.variant[ICON_MAGNIFIER] = kStartMagnifier;
  toolbox.variant[ICON_PATTERNS] = kPlainPattern;
  toolbox.toolIcon = -1;
  toolbox.pressedIcon = -1;
}

int variantTool(int icon) {
  const IconDef& d = kIcons[icon];
  // Icons without a variant list give kToolReturn, so their tool has to be chosen by icon number.
  return d.variants ? d.variants[toolbox.variant[icon]].tool : kToolReturn;
}

Rect iconRect(int icon) {
  const MainScreenLayout& m = mainScreen;
  const int g = groupOf(icon);
  // Places run left to right, then down: place 5 of a group is column 1, row 2.
  const int local = icon - kGroupFirstIcon[g];
  const Rect& group = m.groups[g];
  return Rect{int16_t(group.x + (local % 2) * m.iconWidth),
              int16_t(group.y + (local / 2) * m.rowHeight), m.iconWidth, m.rowHeight};
}

int iconAt(int group, int x, int y) {
  const MainScreenLayout& m = mainScreen;
  // Division rounds toward zero, so without this test x = -1 would count as column 0. The width
  // test also prevents a division by zero.
  if (x < 0 || y < 0 || m.iconWidth <= 0) return -1;
  const int column = x / m.iconWidth;
  const int row = y / m.rowHeight;
  if (column > 1 || row >= kGroupRows[group]) return -1;
  return kGroupFirstIcon[group] + 2 * row + column;
}

bool iconInverted(int icon) {
  // These come first, so the grid icon is inverted while held down even if the grid is off.
  if (icon == toolbox.toolIcon || icon == toolbox.pressedIcon) return true;
  if (icon == ICON_GRID) return toolState.gridOn;
  if (icon == ICON_SYMMETRY) return toolboxHooks.symmetryOn && toolboxHooks.symmetryOn();
  return false;
}

void toolboxDrawIcon(int icon) {
  if (!onScreen()) return;
  const MainScreenLayout& m = mainScreen;
  const Rect cell = iconRect(icon);
  const bool inverted = iconInverted(icon);
  const int ink = inverted ? paperColour() : inkColour();
  const int paper = inverted ? inkColour() : paperColour();
  const Rect face{int16_t(cell.x + 1), cell.y, int16_t(cell.w - 1), m.iconHeight};
  drawFill(face, paper);
  // The left and bottom lines keep the ink colour when the icon is inverted, which is why the face
  // starts one pixel in.
  drawFill(Rect{cell.x, cell.y, 1, cell.h}, inkColour());
  drawFill(Rect{cell.x, int16_t(cell.y + m.iconHeight), cell.w, 1}, inkColour());
  const bool small = m.iconHeight < kLargeArtHeight;
  // Icons under 20 lines high use the small art, doubled only if the face has room for 2 * 11 = 22
  // pixels.
  drawArt(pictureArt(toolbox.picture[icon], !small), face, ink, small && face.w >= 2 * kSmallArtWidth);
}

void toolboxDraw() {
  for (int i = 0; i < kIconCount; ++i) toolboxDrawIcon(i);
}

void toolboxHighlight(int picture) {
  const int icon = iconOfPicture(picture);
  if (icon < 0) return;
  toolbox.picture[icon] = uint8_t(picture);
  const IconDef& d = kIcons[icon];
  for (int v = 0; v < d.variantCount; ++v) {
    // Keeps the variant in step with the picture, so a later click on the icon chooses this tool
    // again. An alias matches no variant and leaves the old one current.
    if (d.variants[v].picture == picture) toolbox.variant[icon] = uint8_t(v);
  }
  const int old = toolbox.toolIcon;
  toolbox.toolIcon = int8_t(icon);
  // toolIcon has already changed, so the old icon loses its highlight here. A new variant of the
  // same icon needs only the one draw below.
  if (old >= 0 && old != icon) toolboxDrawIcon(old);
  toolboxDrawIcon(icon);
}
