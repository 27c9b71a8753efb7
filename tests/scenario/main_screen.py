# The main screen's geometry as the tests expect it, worked out from the screen format:
# the menu bar strip, the toolbox at the right edge (icon groups, colour indicator, palette
# panel) and the page view. Imported by the scenario and GUI tests' checks.

# Formats whose pixels have a horizontal (and a vertical) aspect shift, and the 4-bit packed
# ones that get the small menu bar.
HORIZONTAL_SHIFT = set("acfhm")
VERTICAL_SHIFT = set("abcdfhimno")
PACKED4 = set("mn")
GROUP_FIRST = (0, 10, 20)


def under_brush(x, y, px, py):
    """Whether (x, y) may show the brush that the freehand tool draws under a pointer at
    (px, py): the default disc of size 2 reaches at most 4 pixels from it either way."""
    return abs(x - px) <= 4 and abs(y - py) <= 4
GROUP_ROWS = (5, 5, 1)


def beyond_page(x, y, colours):
    """The colour index the page view shows at screen (x, y) past the page's right or bottom
    edge: a checkerboard of the highest colour (where x + y is even) and colour 0."""
    return colours - 1 if (x + y) % 2 == 0 else 0


class Layout:
    def __init__(self, letter, width, height, colours):
        self.width, self.height, self.colours = width, height, colours
        self.menu = 12 if height < 348 or letter in PACKED4 else 16
        self.icon_w = 12 if letter in HORIZONTAL_SHIFT else 24
        self.icon_h = 10 if height <= 347 else 20 if height <= 399 else 22
        self.row_h = self.icon_h + 1
        self.strip = 2 * self.icon_w
        self.toolbox_x = width - self.strip
        self.view = (0, self.menu, width - self.strip, height - self.menu)
        self.group_y = []
        y = self.menu
        for rows in GROUP_ROWS:
            self.group_y.append(y)
            y += rows * self.row_h
        columns, rows, scroll = {2: (1, 2, 0), 4: (1, 4, 0), 16: (2, 8, 0)}.get(colours, (0, 0, 0))
        if colours == 256:
            columns, rows = 4, (8 if height < 480 else 16)
            scroll = 16 if height > 480 and letter not in VERTICAL_SHIFT else 8
        cell_h = max((height - y - self.row_h - scroll) // rows, 1)
        self.columns, self.rows, self.cell_h = columns, rows, cell_h
        self.cell_w = self.strip // columns
        grid_h = cell_h * rows
        self.indicator = (self.toolbox_x, y, self.strip, height - y - grid_h - scroll)
        self.grid_y = y + self.indicator[3]
        self.scroll = (self.toolbox_x, self.grid_y + grid_h, self.strip, scroll) if scroll else None

    def icon(self, n):
        """The icon's cell (x, y, w, h): a line on its left and bottom, the face inside."""
        g = 0 if n < 10 else 1 if n < 20 else 2
        local = n - GROUP_FIRST[g]
        return (self.toolbox_x + local % 2 * self.icon_w, self.group_y[g] + local // 2 * self.row_h,
                self.icon_w, self.row_h)

    def icon_centre(self, n):
        x, y, w, h = self.icon(n)
        return x + w // 2, y + h // 2

    def panel_cell(self, index):
        """The cell of the index-th colour shown (x, y, w, h)."""
        column, row = divmod(index, self.rows)
        return (self.toolbox_x + column * self.cell_w, self.grid_y + row * self.cell_h,
                self.cell_w, self.cell_h)

    def panel_centre(self, index):
        x, y, w, h = self.panel_cell(index)
        return x + w // 2, y + h // 2

    def in_view(self, x, y):
        vx, vy, vw, vh = self.view
        return vx <= x < vx + vw and vy <= y < vy + vh
