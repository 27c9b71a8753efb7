// The automatic layout: every gadget sized by its kind, stacked into columns, columns into
// rows; columns marked with the same tab column are as wide as the widest of them and line
// up across rows. The rightmost columns of a row keep their widths and the first one takes
// what is left, so a row's buttons go to both edges.
#include "requesters/requester_layout.h"

#include <algorithm>

#include "display/char_draw.h"
#include "display/system_font.h"
#include "raster/pixel_layout.h"
#include "requesters/list_gadget.h"
#include "requesters/slider.h"

namespace {

constexpr int kMaxColumns = 64;
constexpr int kMaxRows = 32;
constexpr int kTabColumns = 5;
constexpr int kGap = 5;  // between columns, and between gadgets on one line
constexpr int kMaxEntries = 512;

int textWidth(const char* text) { return text ? stringWidth(text) : 0; }
bool emptyText(const char* text) { return !text || !*text; }

// Rewrites the kind to GK_BUTTON, so a later layout knows a narrow button only by its `narrow`
// field. An empty caption shrinks the button to no width and 6 pixels of height.
void sizeButton(Gadget& g, bool large) {
  const int extra = g.button.isDefault ? 16 : 10;
  g.kind = GK_BUTTON;
  if (g.button.narrow) {
    g.w = int16_t(textWidth("WW") + extra);
  } else {
    g.w = int16_t(std::max(textWidth(g.button.text), textWidth("Xxxxxx") + 4) + extra);
  }
  if (emptyText(g.button.text)) {
    g.w = 0;
    g.h = 6;
    return;
  }
  g.h = int16_t(g.button.isDefault ? (large ? 21 : 18) : (large ? 17 : 14));
}

void sizeToggle(Gadget& g, int boxSpace) {
  const bool empty = emptyText(g.toggle.text);
  g.w = int16_t(empty ? 0 : textWidth(g.toggle.text) + boxSpace);
  g.h = int16_t(empty ? 0 : fontHeight() + 1);
}

void sizeGadget(Gadget& g, bool large) {
  switch (g.kind) {
    case GK_BUTTON:
    case GK_NARROW_BUTTON: sizeButton(g, large); return;
    case GK_RADIO: sizeToggle(g, large ? 18 : 17); return;
    case GK_CHECK: sizeToggle(g, 18); return;
    case GK_TEXT:
      g.w = int16_t(g.field.maxLength * averageCharWidth() + 4);
      g.h = int16_t(fontHeight() + 4);
      return;
    case GK_LIST:
      // Of the 16 added, 14 are the slider, 1 the left frame line and 1 the blank before the text.
      g.w = int16_t(g.list.columns * averageCharWidth() + 16);
      g.h = int16_t(g.list.rows * (fontHeight() + 2) + 2);
      return;
    case GK_LABEL:
      g.w = int16_t(textWidth(g.label.text));
      g.h = int16_t(fontHeight());
      return;
    case GK_RULE:
      // No width of its own, so it cannot widen a column; `place` stretches it later.
      g.w = 0;
      g.h = 3;
      return;
    default: return;  // sliders and spaces keep their stored sizes
  }
}

// Narrow buttons start with kind 63, above kLayoutCodes, so sizeGadget must have turned them into
// plain buttons before this test.
bool placedByLayout(const Gadget& g) { return g.kind < kLayoutCodes && g.kind != GK_HEADING; }

struct Column {
  int width = 0;
  int height = 0;
  int tab = -1;
  int row = 0;
};

// The walk shared by measuring and placing: it turns the entries into lines, columns and
// rows and calls `line` for each line of gadgets (first..last in reading order).
struct Walk {
  Gadget* const* entries;
  int count;
  Column columns[kMaxColumns];
  int columnCount = 0;
  int rowCount = 1;

  // Runs twice over the same sizes: `measure` needs only the column totals, `place` the position
  // of each line. A line stays open, with `lineFirst` not negative, until a gadget that is not
  // beside it, a code that ends it or the column's end.
  template <class LineFn>
  void run(LineFn line) {
    columnCount = 0;
    rowCount = 1;
    Column col;
    int offset = 0;
    bool beside = false;
    int lineFirst = -1;
    int lineLast = -1;
    int lineWidth = 0;
    int lineHeight = 0;
    auto endLine = [&] {
      if (lineFirst < 0) return;
      // Called before the height grows, so `col.height` is the line's top within the column. Lines
      // of 8 and 12 pixels start at 0 and 9 and leave a height of 22.
      line(col, columnCount, lineFirst, lineLast, offset, lineWidth, lineHeight);
      col.width = std::max(col.width, offset + lineWidth);
      col.height += lineHeight + 1;
      lineFirst = -1;
    };
    auto endColumn = [&] {
      endLine();
      if (columnCount < kMaxColumns) columns[columnCount++] = col;
      col = Column{};
      col.row = rowCount - 1;
      offset = 0;
    };
    for (int i = 0; i < count; ++i) {
      Gadget& g = *entries[i];
      switch (g.kind) {
        case GK_NEW_COLUMN: endColumn(); continue;
        case GK_NEW_ROW:
          endColumn();
          if (rowCount < kMaxRows) ++rowCount;
          // endColumn gave the new column the old row number, so it is set again after the count
          // moves. Once kMaxRows is reached, further columns join the last row.
          col.row = rowCount - 1;
          continue;
        case GK_ADD_SPACE:
          endLine();
          col.height += g.code.value;
          continue;
        case GK_TAB_COLUMN: col.tab = std::min<int>(g.code.value, kTabColumns - 1); continue;
        case GK_BESIDE: beside = lineFirst >= 0; continue;
        case GK_OFFSET:
          endLine();
          // Holds for the following lines until another offset or the end of the column.
          offset = g.code.value;
          continue;
        default: break;
      }
      if (!placedByLayout(g)) continue;
      if (beside) {
        // A 40 pixel gadget with one of 30 beside it makes a line of 75.
        lineWidth += kGap + g.w;
        lineHeight = std::max<int>(lineHeight, g.h);
        lineLast = i;
        beside = false;
        continue;
      }
      endLine();
      lineFirst = lineLast = i;
      lineWidth = g.w;
      lineHeight = g.h;
    }
    endColumn();
  }
};

struct Metrics {
  bool large;
  int margin;  // inside the frame, each side
  int titleHeight;
  int tabWidth[kTabColumns] = {};
  int rowHeight[kMaxRows] = {};
  int rowY[kMaxRows] = {};
};

int columnWidth(const Metrics& m, const Column& c) {
  return c.tab >= 0 ? m.tabWidth[c.tab] : c.width;
}

int roundUp(int value, int unit) { return unit > 1 ? (value + unit - 1) / unit * unit : value; }

void measure(Requester& req, Walk& walk, Metrics& m) {
  walk.run([](Column&, int, int, int, int, int, int) {});
  int widest = 0;
  int tabs = 0;
  for (int c = 0; c < walk.columnCount; ++c) {
    const Column& col = walk.columns[c];
    if (col.tab >= 0) m.tabWidth[col.tab] = std::max(m.tabWidth[col.tab], col.width);
    m.rowHeight[col.row] = std::max(m.rowHeight[col.row], col.height);
  }
  for (int t = 0; t < kTabColumns; ++t) tabs += m.tabWidth[t] ? m.tabWidth[t] + kGap : 0;
  for (int r = 0; r < walk.rowCount; ++r) {
    int width = 0;
    for (int c = 0; c < walk.columnCount; ++c) {
      // Each column counts a gap after it, one more than lies between them. columnPlaces takes
      // those 5 pixels back as insets of 2 at the left and 3 at the right.
      if (walk.columns[c].row == r) width += columnWidth(m, walk.columns[c]) + kGap;
    }
    widest = std::max(widest, width);
  }
  const bool titled = req.title && *req.title;
  // A long title can make the requester wider than its rows; in a row without tab columns the
  // first column takes the surplus.
  widest = std::max({widest, titled ? stringWidth(req.title) : 0, tabs});
  int width = widest + 2 * m.margin;
  if (m.large) width = roundUp(width, pixelLayout.pixelsPerByte);
  m.titleHeight = !titled ? 4 : m.large ? 16 : 10;
  int height = m.titleHeight + (m.large ? 6 : 4);
  int y = m.titleHeight + (m.large ? 3 : 2);
  for (int r = 0; r < walk.rowCount; ++r) {
    m.rowY[r] = y;
    y += m.rowHeight[r] + 1;
    height += m.rowHeight[r] + 1;
  }
  req.rect.w = int16_t(width);
  req.rect.h = int16_t(height);
  req.titleBar = Rect{0, 0, int16_t(width), int16_t(m.titleHeight)};
}

// Left edge and width of every column of a row.
void columnPlaces(const Requester& req, const Walk& walk, const Metrics& m, int row, int* x,
                  int* w) {
  const int left = m.margin + 2;
  const int right = req.rect.w - m.margin - 3;
  int first = -1;
  bool tabbed = false;
  for (int c = 0; c < walk.columnCount; ++c) {
    if (walk.columns[c].row != row) continue;
    if (first < 0) first = c;
    tabbed |= walk.columns[c].tab >= 0;
    w[c] = columnWidth(m, walk.columns[c]);
  }
  if (first < 0) return;
  // With a tab column in the row, columns run from the left. A tabbed one jumps to the sum of the
  // used tab widths and gaps before it: widths 50 and 30 put tab 2 at left + 90. An untabbed one
  // follows the column before it.
  if (tabbed) {
    int at = left;
    for (int c = first; c < walk.columnCount && walk.columns[c].row == row; ++c) {
      const int tab = walk.columns[c].tab;
      if (tab >= 0) {
        at = left;
        for (int t = 0; t < tab; ++t) at += m.tabWidth[t] ? m.tabWidth[t] + kGap : 0;
      }
      x[c] = at;
      at += w[c] + kGap;
    }
    return;
  }
  // Without tabs the later columns are packed from the right edge. In a requester 130 wide with
  // margin 4, columns of 60 and 40 put the second at 83 and widen the first to 72.
  int at = right;
  for (int c = walk.columnCount - 1; c > first; --c) {
    if (walk.columns[c].row != row) continue;
    at -= w[c];
    x[c] = at;
    at -= kGap;
  }
  x[first] = left;
  w[first] = std::max(w[first], at - left);
}

int alignedX(int x, int space, int width, uint8_t align) {
  if (align == GA_CENTRE) return x + (space - width) / 2;
  if (align == GA_RIGHT) return x + space - width;
  return x;
}

void place(Requester& req, Walk& walk, const Metrics& m) {
  int colX[kMaxColumns] = {};
  int colW[kMaxColumns] = {};
  for (int r = 0; r < walk.rowCount; ++r) columnPlaces(req, walk, m, r, colX, colW);
  walk.run([&](Column& col, int index, int first, int last, int offset, int lineWidth,
               int lineHeight) {
    const Column& whole = walk.columns[index];
    // `whole` holds the totals from `measure`, as the second run rewrites a column only after its
    // last line. A column shorter than its row is centred in it.
    const int top = m.rowY[whole.row] + (m.rowHeight[whole.row] - whole.height) / 2;
    const int y = top + col.height;
    int x = alignedX(colX[index] + offset, colW[index] - offset, lineWidth,
                     walk.entries[first]->align);
    for (int i = first; i <= last; ++i) {
      Gadget& g = *walk.entries[i];
      // The range may contain layout codes, such as the beside marks between gadgets.
      if (!placedByLayout(g)) continue;
      g.x = int16_t(x);
      g.y = int16_t(y + (lineHeight - g.h) / 2);
      x += g.w + kGap;
      if (g.kind == GK_RULE) {
        // Overrides the column's place: the rule runs across the requester, less one pixel at each
        // side.
        g.x = 1;
        g.w = int16_t(req.rect.w - 2);
      }
    }
  });
}

}  // namespace

void requesterLayout(Requester& req) {
  const bool large = largeInterfaceFont();
  Gadget* entries[kMaxEntries];
  int count = 0;
  for (Gadget* g = req.gadgets; g && count < kMaxEntries; g = g->next) entries[count++] = g;
  // The list links the last gadget first, so this restores the definition's order, which the walk
  // depends on.
  std::reverse(entries, entries + count);
  for (int i = 0; i < count; ++i) sizeGadget(*entries[i], large);
  Walk walk{entries, count};
  Metrics m{large, large ? 6 : 4, 0};
  measure(req, walk, m);
  place(req, walk, m);
  // Slider and list parts derive from the gadget's final place, so they come after `place`.
  for (int i = 0; i < count; ++i) {
    Gadget& g = *entries[i];
    if (g.kind == GK_SLIDER) sliderGeometry(g);
    if (g.kind == GK_LIST) listGeometry(g);
  }
}
