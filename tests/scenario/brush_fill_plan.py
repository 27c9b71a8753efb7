# The brush fill session of paint_brush_fill_test.sh: the script, and the check of its shots.
#
#   brush_fill_plan.py script LETTER        the input script, on standard output
#   brush_fill_plan.py check LETTER DIR     the shots in DIR (with DIR/map.ppm, the picture's colours)
#
# A block of the start picture is picked up as the custom brush and the page cleared. The
# toolbox's pattern 6 fills a rectangle and a flood-filled solid rectangle with the brush
# repeated from where it was picked up; pattern 14 fills one with the brush's shape in the
# foreground colour on the background colour. The fill-type requester's bRUSh wRAp then
# fills a rectangle and a solid one by flood: along every row the brush's columns follow the
# arc sine from the left edge to the right, its rows are spread down the figure, and its
# background-colour pixels leave what was under them.
import math
import sys

from PIL import Image

from script_plan import ScriptPlan, run_plan
from toolbox_plan import Plan

PICK = (20, 30, 40, 30)  # x, y, w, h of the brush on the page
SOLID_6 = (300, 40, 80, 60)  # filled in the foreground colour, then flooded with pattern 6
SOLID_WRAP = (300, 200, 65, 50)  # the same, flooded with brush wrap
PATTERN_6 = (100, 40, 80, 60)
PATTERN_14 = (100, 200, 80, 60)
WRAP = (100, 330, 65, 50)
# The requester's bRUSh wRAp and OK on the screen.
GADGETS = {"k": ((225, 202), (384, 316)), "q": ((225, 202), (384, 316))}
PATTERN_POPUP = (21, (32, 8, 19, 19))  # the icon and its pop-up's shape


def corners(r):
    x, y, w, h = r
    return (x, y), (x + w - 1, y + h - 1)


def inside(r):
    x, y, w, h = r
    return [(i, j) for j in range(y, y + h) for i in range(x, x + w)]


class BrushFillPlan(ScriptPlan):
    # The fills other than the solid colour go through the page mask, which a 1024 x 768 page
    # is too large for: the 256 colours are q's.
    FORMATS = {**ScriptPlan.FORMATS, "q": (640, 480, 256)}

    def __init__(self, letter):
        super().__init__(letter)
        self.lines = []  # the picked-up brush stays current
        self.toolbox = Plan.__new__(Plan)  # its pop-up geometry
        self.toolbox.layout = self.layout

    def shoot(self, name):
        self.lines += [f"move {self.away[0]} {self.away[1]}", "wait 1", f"shot {name}"]

    def pattern(self, n):
        icon, (cells, columns, w, h) = PATTERN_POPUP
        rect = self.toolbox.popup_rect(icon, cells, columns, w, h)
        x, y = self.layout.icon_centre(icon)
        cx, cy, cw, ch = self.toolbox.popup_cell(rect, columns, w, h, n)
        self.lines += [f"move {x} {y}", "down", "wait 8", f"move {cx + cw // 2} {cy + ch // 2}", "up", "wait 1"]

    def rectangle(self, r):
        self.lines.append("key R")
        self.drag(*corners(r))

    def flood(self, r):
        self.lines.append("key f")
        self.click((r[0] + r[2] // 2, r[1] + r[3] // 2))

    def build(self):
        x, y, w, h = PICK
        self.shoot("base.png")
        self.lines.append("key b")
        self.drag((x, y), (x + w - 1, y + h - 1))
        self.lines += ["wait 1", "key K"]
        self.rectangle(SOLID_6)
        self.rectangle(SOLID_WRAP)
        self.shoot("solid.png")
        self.pattern(6)
        self.rectangle(PATTERN_6)
        self.flood(SOLID_6)
        self.pattern(14)
        self.rectangle(PATTERN_14)
        # The requester's closing shows the page as last committed: a press commits first,
        # its one-pixel rectangle far from the figures.
        self.rectangle((500, 420, 1, 1))
        wrap, ok = GADGETS[self.letter]
        self.lines += ["key F", "wait 2", f"click {wrap[0]} {wrap[1]}", "wait 1", f"click {ok[0]} {ok[1]}", "wait 1"]
        self.rectangle(WRAP)
        self.flood(SOLID_WRAP)
        self.shoot("fills.png")
        self.lines.append("key Q")

    def check(self, directory):
        base = Image.open(f"{directory}/base.png").convert("RGB").load()
        solid = Image.open(f"{directory}/solid.png").convert("RGB").load()
        px = Image.open(f"{directory}/fills.png").convert("RGB").load()
        top = self.top
        bx, by, bw, bh = PICK
        paper = solid[SOLID_6[0] - 5, SOLID_6[1] + top]
        ink = solid[SOLID_6[0], SOLID_6[1] + top]

        def brush(i, j):
            return base[bx + i, by + j + top]

        def brush_or(i, j, under):
            return under if brush(i, j) == paper else brush(i, j)

        errors = []

        def compare(name, points, want):
            wrong = [(p, px[p[0], p[1] + top]) for p in points if px[p[0], p[1] + top] not in want(*p)]
            if wrong:
                errors.append(f"{name}: {len(wrong)} of {len(points)} pixels wrong, first {wrong[:3]}")

        def tiled(i, j):
            return {brush((i - bx) % bw, (j - by) % bh)}

        compare("pattern 6", inside(PATTERN_6), tiled)
        compare("pattern 6 by flood", inside(SOLID_6), tiled)
        compare("pattern 14", inside(PATTERN_14), lambda i, j: {paper if brush((i - bx) % bw, (j - by) % bh) == paper else ink})

        def wrapped(box, under):
            x, y, w, h = box

            def want(i, j):
                t = (i - x) / (w - 1)
                column = bw * (0.5 + math.asin(2 * t - 1) / math.pi)
                row = min((j - y) * bh // h, bh - 1)
                # The table arc sine may land on a neighbouring column.
                near = {min(max(int(column) + d, 0), bw - 1) for d in (-1, 0, 1)}
                return {brush_or(c, row, under) for c in near}
            return want

        compare("brush wrap", inside(WRAP), wrapped(WRAP, paper))
        compare("brush wrap by flood", inside(SOLID_WRAP), wrapped(SOLID_WRAP, ink))
        if ink == paper:
            errors.append("the solid rectangles are not in the foreground colour")
        if not any(brush(i, j) == paper for i in range(bw) for j in range(bh)):
            errors.append("no background pixel in the brush")
        return errors


if __name__ == "__main__":
    sys.exit(run_plan(BrushFillPlan))
