# The toolbox and palette panel session of tools_toolbox_test.sh: the script it runs and
# what every shot of it must show, from one list of steps.
#
#   toolbox_plan.py script LETTER            the input script, on standard output
#   toolbox_plan.py check LETTER DIR SOURCE   the shots in DIR against the expectations
#
# Every shot is checked whole for the toolbox: each icon's face is its picture (read from
# the program's own picture tables) in ink on paper, or inverted when the icon is
# highlighted. The palette panel's framed cell is the foreground colour, and the colour
# indicator shows the foreground colour in its box on the background colour, or the sample
# of the fill: a two-colour tile in those colours, or a gradient.
import re
import sys

from PIL import Image

from main_screen import Layout

FORMATS = {"k": (640, 480, 16), "f": (320, 200, 256)}

# Each icon's variants as (tool, picture); the icons without variants and their picture.
VARIANTS = {1: [40, 1, 2], 2: [3, 30], 3: [4, 31], 4: [7, 8, 32, 33], 5: [9, 10, 11, 12, 34, 35],
            6: [13, 14], 10: [15, 23]}
SINGLE = {0: 22, 7: 43, 8: 5, 9: 6, 11: 16, 12: 17, 13: 25, 14: 19, 15: 26, 16: 24, 17: 18,
          18: 20, 19: 21, 20: 28, 21: 29}
POPUP_COLUMNS = {1: 3, 2: 2, 3: 2, 4: 2, 5: 2, 6: 2, 10: 2}
# Icons whose left click selects a tool (the variant icons, and these).
TOOL_ICONS = {7, 8, 9, 11, 14, 15, 16}
# The first range of the default cycling ranges, and the second.
RANGE_LOW = {16: (1, 0), 256: (16, 32)}
PATTERN_TILES = {0: [0xAAAA, 0x5555] * 4}


def load_art(source):
    """The picture tables of the program: small pictures and large ones by number."""
    def parse(name):
        text = open(f"{source}/src/input/{name}").read()
        return {int(n): re.findall(r'"([.#]+)"', body)
                for n, body in re.findall(r"const char\* k(\d+)\[\] = \{(.*?)\};", text, re.S)}
    large = parse("toolbox_art_shapes.cpp")
    large.update(parse("toolbox_art_tools.cpp"))
    return parse("toolbox_art_small.cpp"), large


class State:
    def __init__(self):
        self.picture = {i: v[0] for i, v in VARIANTS.items()}
        self.picture.update(SINGLE)
        self.picture[1] = 2  # the default tool, continuous freehand
        self.variant = {1: 2}
        self.tool_icon = 1
        self.pressed = None  # held down
        self.grid = False
        self.symmetry = False
        self.fg, self.bg, self.first = 1, 0, 0
        self.fill = None  # the indicator's sample: None, "gradient" or "tile"

    def set_fg(self, colour, layout):
        """The foreground colour; with 256 colours the panel scrolls to show its column."""
        self.fg = colour
        rows = layout.rows
        shown = rows * layout.columns
        if layout.colours != 256:
            return
        if colour < self.first:
            self.first = colour - colour % rows
        elif colour >= self.first + shown:
            self.first = colour - colour % rows - (shown - rows)

    def copy(self):
        s = State()
        s.__dict__.update({k: (dict(v) if isinstance(v, dict) else v) for k, v in self.__dict__.items()})
        return s


class Plan:
    """Builds the script and, beside it, the state every shot must show."""

    def __init__(self, letter):
        self.letter = letter
        width, height, self.colours = FORMATS[letter]
        self.layout = Layout(letter, width, height, self.colours)
        vx, vy, vw, vh = self.layout.view
        self.away = (vx + 8, vy + vh - 24)  # the page view's bottom-left, far from it all
        self.lines = []
        self.shots = []  # (name, state, extra check or None)
        self.state = State()
        self.alerts = 0

    def shot(self, name, extra=None):
        self.lines += [f"move {self.away[0]} {self.away[1]}", f"shot {name}.png"]
        self.shots.append((name, self.state.copy(), extra))

    def click_icon(self, icon, button="left"):
        x, y = self.layout.icon_centre(icon)
        self.lines.append(f"click {x} {y} {button}")
        s = self.state
        if button != "left":
            return
        if icon in VARIANTS or icon in TOOL_ICONS:
            s.tool_icon = icon
        elif icon == 12:
            s.grid = not s.grid
        elif icon == 17:
            s.symmetry = not s.symmetry
        elif icon == 13:
            # The alert waits for Enter; its shot is read back by the test script.
            self.alerts += 1
            self.lines += [f"move {self.away[0]} {self.away[1]}",
                           f"shot perspective_alert{self.alerts}.png", "key Enter"]
        elif icon == 20:
            s.set_fg(RANGE_LOW[self.colours][0], self.layout)
            s.fill = "gradient"
        elif icon == 21:
            s.fill = "tile"  # the pattern chosen in the icon, a two-colour tile

    def popup_rect(self, icon, cells, columns, w, h):
        layout = self.layout
        width = columns * w + 3
        height = (cells + columns - 1) // columns * h + 3
        x = (layout.toolbox_x - width) // 8 * 8
        y = min(layout.icon(icon)[1], layout.height - height)
        return x, y, width, height

    def popup_cell(self, rect, columns, w, h, cell):
        """A cell's inside (x, y, w, h)."""
        x, y = rect[0] + 1 + cell % columns * w, rect[1] + 1 + cell // columns * h
        return x + 1, y + 1, w - 1, h - 1

    def hold_icon(self, icon, shape, choose, name):
        """Holds the icon until its pop-up opens, shoots it, releases on cell `choose` (None:
        outside the pop-up)."""
        cells, columns, w, h = shape
        rect = self.popup_rect(icon, cells, columns, w, h)
        x, y = self.layout.icon_centre(icon)
        self.lines += [f"move {x} {y}", "down", "wait 8"]
        self.state.pressed = icon
        self.shot(name, ("popup", icon, rect, shape))
        self.state.pressed = None
        if choose is None:
            self.lines.append(f"move {self.away[0]} {self.away[1]}")
        else:
            cx, cy, cw, ch = self.popup_cell(rect, columns, w, h, choose)
            self.lines.append(f"move {cx + cw // 2} {cy + ch // 2}")
        self.lines.append("up")
        return choose

    def choose_variant(self, icon, cell, name):
        shape = (len(VARIANTS[icon]), POPUP_COLUMNS[icon], 23, 23)
        if self.hold_icon(icon, shape, cell, name) is not None:
            self.state.variant[icon] = cell
            self.state.picture[icon] = VARIANTS[icon][cell]
        self.state.tool_icon = icon

    def click_panel(self, index, button="left"):
        x, y = self.layout.panel_centre(index)
        self.lines.append(f"click {x} {y} {button}")
        colour = self.state.first + index
        if button == "left":
            self.state.set_fg(colour, self.layout)
            if self.state.fill == "gradient":
                self.state.fill = None  # a colour from the panel is the plain colour again
        else:
            self.state.bg = colour

    def panel_popup(self, y, columns, size, cells):
        layout = self.layout
        width = columns * size + 3
        height = (cells + columns - 1) // columns * size + 3
        return layout.toolbox_x - width, min(y, layout.height - height), width, height

    def hold_panel(self, index, name):
        """16 colours: the mixes of the new foreground colour, released outside."""
        x, y = self.layout.panel_centre(index)
        self.lines += [f"move {x} {y}", "down"]
        self.state.fg = self.state.first + index
        rect = self.panel_popup(y, 2, 9, 16)
        self.shot(name, ("mixes", rect))
        self.lines.append("up")

    def pick_from_grid(self, index, colour, name):
        """256 colours: all of them in a pop-up; the release on one takes it."""
        x, y = self.layout.panel_centre(index)
        self.lines += [f"move {x} {y}", "down"]
        self.state.fg = self.state.first + index
        rect = self.panel_popup(y, 16, 8, 256)
        cell = colour % 16 * 16 + colour // 16
        cx, cy, _, _ = self.popup_cell(rect, 16, 8, 8, cell)
        self.lines += [f"move {cx + 3} {cy + 3}", "up"]
        self.state.set_fg(colour, self.layout)
        self.shot(name)

    def click_scroll(self, direction):
        x, y, w, h = self.layout.scroll
        self.lines.append(f"click {x + w // 4 if direction < 0 else x + 3 * w // 4} {y + h // 2}")
        shown = self.layout.rows * self.layout.columns
        self.state.first = max(0, min(256 - shown, self.state.first + direction * self.layout.rows))

    def script(self):
        return "\n".join(self.lines + ["end"]) + "\n"


def build(letter):
    p = Plan(letter)
    p.shot("start")
    for icon in range(22):
        p.click_icon(icon)
        p.shot(f"icon{icon:02}")
    p.click_icon(12)  # the grid off again
    p.shot("grid_off")
    p.choose_variant(4, 3, "rectangles")  # the filled square
    p.shot("filled_square")
    p.choose_variant(2, None, "lines")  # released outside: the line stays
    p.shot("line_kept")
    p.choose_variant(5, 4, "ellipses")  # the rotated ellipse
    p.shot("rotated")
    p.hold_icon(14, (8, 1, 35, 14), 1, "magnifier")  # 2x: the magnifier tool
    p.state.tool_icon = 14
    p.shot("magnifier_chosen")
    p.hold_icon(20, (16, 1, 59, 11), 1, "ranges")
    p.state.set_fg(RANGE_LOW[p.colours][1], p.layout)
    p.state.fill = "gradient"
    p.shot("range_chosen")
    p.hold_icon(21, (32, 8, 19, 19), 3, "patterns")
    p.state.fill = "tile"
    p.shot("pattern_chosen")
    p.click_panel(3)
    p.shot("panel_left")
    p.click_panel(6, "right")
    p.shot("panel_right")
    # A colour taken from the panel ends the colour pick-up: the rotated ellipse is back.
    p.click_icon(16)
    p.click_panel(2)
    p.state.tool_icon = 5
    p.shot("pick_ended")
    if p.colours == 16:
        p.hold_panel(5, "mixes")
    else:
        p.pick_from_grid(2, 200, "all_colours")
        p.click_scroll(1)
        p.shot("scrolled_on")
        p.click_scroll(-1)
        p.click_scroll(-1)
        p.shot("scrolled_back")
    return p


def main():
    mode, letter = sys.argv[1], sys.argv[2]
    plan = build(letter)
    if mode == "script":
        sys.stdout.write(plan.script())
        return
    from toolbox_check import check_all
    check_all(plan, sys.argv[3], load_art(sys.argv[4]))


if __name__ == "__main__":
    main()
