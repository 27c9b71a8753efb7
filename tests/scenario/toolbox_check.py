# The checks of tools_toolbox_test.sh's shots (see toolbox_plan.py).
import sys

from PIL import Image

from toolbox_plan import VARIANTS

CHECKER = [0xAAAA, 0x5555] * 4  # pattern 0, also the mix of two colours


class Shot:
    # Colours seen in the panel in earlier shots, for those scrolled out of it.
    known = {}

    def __init__(self, path, layout):
        self.im = Image.open(path).convert("RGB")
        self.px = self.im.load()
        self.layout = layout
        self.ink = self.px[layout.toolbox_x, layout.menu]  # the toolbox's left line
        self.paper = self.px[0, 0]                          # the menu bar's strip
        self.problems = []

    def expect(self, what, x, y, want):
        got = self.px[x, y]
        if got != want:
            self.problems.append(f"{what} at ({x}, {y}): {got}, expected {want}")

    def colour(self, state, c):
        """The shown colour of palette entry c, from its panel cell; None when not shown."""
        index = c - state.first
        if not 0 <= index < self.layout.rows * self.layout.columns:
            return Shot.known.get(c)
        x, y, w, h = self.layout.panel_cell(index)
        Shot.known[c] = self.px[x + w // 2, y + h // 2]
        return Shot.known[c]


def art_box(art, box, scale=1):
    """The '#' pixels of the art centred in box (x, y, w, h)."""
    x, y, w, h = box
    x0 = x + (w - len(art[0]) * scale) // 2
    y0 = y + (h - len(art)) // 2
    return {(x0 + c * scale + k, y0 + r) for r, row in enumerate(art)
            for c, ch in enumerate(row) if ch == "#" for k in range(scale)}


def check_art(shot, what, box, art, scale, inverted):
    ink = art_box(art, box, scale)
    fore, back = (shot.paper, shot.ink) if inverted else (shot.ink, shot.paper)
    x, y, w, h = box
    for py in range(y, y + h):
        for px in range(x, x + w):
            shot.expect(what, px, py, fore if (px, py) in ink else back)


def check_toolbox(shot, state, art):
    small, large = art
    layout = shot.layout
    big = layout.icon_h >= 20
    for icon in range(22):
        x, y, w, h = layout.icon(icon)
        inverted = icon in (state.tool_icon, state.pressed) or (icon == 12 and state.grid) or (icon == 17 and state.symmetry)
        face = (x + 1, y, w - 1, layout.icon_h)
        pictures = large if big else small
        scale = 2 if not big and face[2] >= 22 else 1
        check_art(shot, f"icon {icon}", face, pictures[state.picture[icon]], scale, inverted)
        shot.expect(f"icon {icon}'s line", x, y + layout.icon_h, shot.ink)


def check_panel(shot, state):
    layout = shot.layout
    for index in range(layout.rows * layout.columns):
        x, y, w, h = layout.panel_cell(index)
        framed = state.first + index == state.fg
        inside = shot.px[x + w // 2, y + h // 2]
        shot.expect(f"cell {index}'s edge", x, y, shot.ink if framed else inside)
        shot.expect(f"cell {index}'s inner edge", x + 1, y + 1, shot.paper if framed else inside)
    for index in range(layout.rows * layout.columns):
        shot.colour(state, state.first + index)
    x, y, w, h = layout.indicator
    fg, bg = shot.colour(state, state.fg), shot.colour(state, state.bg)
    if fg is None:
        return  # never seen
    bx, by = x + w // 6, y + h // 6
    bw, bh = w - 2 * (w // 6), h - 2 * (h // 6)
    if state.fill is None:
        shot.expect("the indicator's box", bx + bw // 2, by + bh // 2, fg)
    elif state.fill == "tile" and bg is not None:
        centre = shot.px[bx + bw // 2, by + bh // 2]
        if centre not in (fg, bg):
            shot.problems.append(f"the indicator's tile shows {centre}, neither {fg} nor {bg}")
    shot.expect("the indicator's frame", bx, by, shot.paper)
    if bg is not None:
        shot.expect("the indicator's background", x + 1, y + 1, bg)


def cell_box(rect, columns, w, h, cell):
    x, y = rect[0] + 1 + cell % columns * w, rect[1] + 1 + cell // columns * h
    return x + 1, y + 1, w - 1, h - 1


def check_tile(shot, what, box, fg, bg):
    x, y, w, h = box
    for j in range(h):
        for i in range(w):
            bit = CHECKER[j % 8] >> (15 - i % 16) & 1
            shot.expect(what, x + i, y + j, fg if bit else bg)


def check_icon_popup(shot, state, extra, art):
    _, icon, rect, (cells, columns, w, h) = extra
    x, y = rect[0], rect[1]
    shot.expect("the pop-up's margin", x, y, shot.paper)
    shot.expect("the pop-up's grid", x + 1, y + 1, shot.ink)
    for cell in range(cells):
        box = cell_box(rect, columns, w, h, cell)
        what = f"icon {icon}'s pop-up cell {cell}"
        if icon in VARIANTS:
            current = VARIANTS[icon][state.variant.get(icon, 0)] == VARIANTS[icon][cell]
            check_art(shot, what, box, art[1][VARIANTS[icon][cell]], 1, current)
        elif icon == 14:
            region = shot.im.crop((box[0], box[1], box[0] + box[2], box[1] + box[3]))
            if shot.ink not in dict((c, n) for n, c in region.getcolors()):
                shot.problems.append(f"{what}: no text")
        elif icon == 20 and cell == 0:
            low, high = (1, 3) if shot.layout.colours == 16 else (16, 31)
            shot.expect(what, box[0], box[1], shot.colour(state, low))
            shot.expect(what, box[0] + box[2] - 1, box[1], shot.colour(state, high))
        elif icon == 21 and cell in (0, 7):
            fg, bg = shot.colour(state, state.fg), shot.colour(state, state.bg)
            check_tile(shot, what, box, fg, fg if cell == 7 else bg)


def check_mixes(shot, state, rect):
    fg = shot.colour(state, state.fg)
    for cell in range(16):
        other = shot.colour(state, cell % 2 * 8 + cell // 2)
        check_tile(shot, f"mix cell {cell}", cell_box(rect, 2, 9, 9, cell), fg, other)


def check_all(plan, directory, art):
    failures = []
    for name, state, extra in plan.shots:
        shot = Shot(f"{directory}/{name}.png", plan.layout)
        check_toolbox(shot, state, art)
        check_panel(shot, state)
        if extra and extra[0] == "popup":
            check_icon_popup(shot, state, extra, art)
        elif extra and extra[0] == "mixes":
            check_mixes(shot, state, extra[1])
        if shot.problems:
            failures.append(f"{name}: {len(shot.problems)} problems, first: "
                            + "; ".join(shot.problems[:3]))
    if failures:
        sys.exit("\n".join(failures))
    print(f"{len(plan.shots)} shots as expected")
