# Where the palette requester's parts lie in a shot, for the scenario tests: the requester's
# rectangle found from its white body, and the sliders and grid cells placed from it as the
# layout with the 8 x 8 System font places them. The palette page's three sliders lie 137
# pixels left of the requester's right edge, 12 pixels apart from 12 below its top; the
# gradient page's (range, spatter, speed) 60, 77 and 77 pixels from the right edge, 12, 30
# and 48 below the top. The grid sits 10 pixels in from the left in the row that starts 54
# (palette) or 66 (gradient) below the top, centred beside the column of five buttons, 4
# pixels inside its space.
from PIL import Image
from requester_text import requester_box as white_area  # the body's white part round the centre

WHITE = (255, 255, 255)
TITLE = 10
SLIDERS = {
    "palette": [(137, 12, 101), (137, 24, 101), (137, 36, 101)],
    "gradient": [(60, 12, 53), (77, 30, 70), (77, 48, 70)],
}
GRID_ROW = {"palette": 54, "gradient": 66}
# Three buttons, the spacer and the page switch, a pixel under each; 43 when the three are
# blanked into spacers (the CGA formats).
BUTTON_COLUMN = 67


def white_run(px, x, y, step, height):
    """The last row from y on, going by step, of the white column x: rules break it only for
    a pixel or two."""
    last, dark = y, 0
    while 0 < y < height - 1 and dark <= 2:
        y += step
        dark = dark + 1 if px[x, y] != WHITE else 0
        if dark == 0:
            last = y
    return last


def requester_rect(im, white_title=False):
    """(x, y, w, h): the body's first column runs white from under the title bar (from the
    top frame when the title bar is white too) to the bottom frame, broken only by the
    lines of the rules."""
    px = im.load()
    x0, y0, x1, _ = white_area(im)
    top = white_run(px, x0, y0, -1, im.size[1]) - (1 if white_title else TITLE)
    bottom = white_run(px, x0, y0, 1, im.size[1]) + 1
    return x0 - 1, top, x1 - x0 + 2, bottom + 1 - top


class Requester:
    """The requester of one page in a shot, with the grid of the screen's colours."""

    def __init__(self, shot, page, colours, button_column=BUTTON_COLUMN, white_title=False):
        im = Image.open(shot).convert("RGB")
        self.page, self.colours, self.button_column = page, colours, button_column
        self.rect = requester_rect(im, white_title)
        width, height = im.size
        if colours < 256:
            self.cell_w, self.cell_h = 16, 16
        else:
            self.cell_w, self.cell_h = (8, 9) if width > 400 else (5, 5)
        self.rows = 16 if colours >= 256 else 1 if colours <= 4 else 4
        columns = (colours + self.rows - 1) // self.rows
        narrow = colours >= 256 and (width, height) == (320, 200)
        self.pitch_x = self.cell_w + (3 if narrow else 4)
        self.grid_w = (columns - 1) * self.pitch_x + self.cell_w
        self.grid_h = self.rows * self.cell_h

    def slider(self, n, part):
        """A point of the n-th slider: its arrows, its thumb at value 0 or its far end."""
        x, y, w, _ = self.rect
        right, top, width = SLIDERS[self.page][n]
        left = x + w - right
        at = {"left": left + 5, "right": left + width - 6, "thumb": left + 16, "end": left + width - 1}
        return at[part], y + top + 5

    def cell(self, n):
        x, y = self.rect[0], self.rect[1]
        space = self.grid_h + 8 + 1
        top = y + GRID_ROW[self.page] + (max(space, self.button_column) - space) // 2 + 4
        column, row = divmod(n, self.rows)
        return (x + 10 + column * self.pitch_x + self.cell_w // 2,
                top + row * self.cell_h + self.cell_h // 2)

    def cells(self, shot):
        """Every colour's cell as the shot shows it."""
        px = Image.open(shot).convert("RGB").load()
        return [px[self.cell(n)] for n in range(self.colours)]
