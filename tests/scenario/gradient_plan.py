# The gradient session of paint_gradient_test.sh: the script and the check of its shot.
#
#   gradient_plan.py script LETTER        the input script, on standard output
#   gradient_plan.py check LETTER DIR     the shots in DIR
#
# The fill-type requester (key F) chooses rIDGEz; a filled rectangle and a filled circle
# are drawn with the default range. Along every row of each figure the colours must come
# in one order from left to right: each colour's pixels lie, on average, to the right of
# the colour first met before it, and the order is the same on every row; every row shows
# the whole range's colours when it is wide enough. The colour indicator shows a sample of
# the gradient; a colour taken from the palette panel with the left button sets the plain
# colour again: the next filled rectangle is one colour and the sample is gone.
import sys

from PIL import Image

from script_plan import ScriptPlan, run_plan

# The requester's "rIDGEz" and "OK" on the screen of each format.
GADGETS = {"w": ((420, 414), (577, 460))}
RECT = ((100, 100), (420, 180))
CIRCLE = ((260, 400), (260 + 90, 400))
SOLID = ((500, 560), (700, 620))
RANGE_COLOURS = 16  # the default first range of the 256-colour formats


class GradientPlan(ScriptPlan):
    def build(self):
        ridges, ok = GADGETS[self.letter]
        self.lines += ["key F", "wait 2", f"click {ridges[0]} {ridges[1]}", "wait 1", f"click {ok[0]} {ok[1]}",
                       "wait 1"]
        self.lines.append("key R")
        self.drag(*RECT)
        self.lines.append("key C")
        self.drag(*CIRCLE)
        away = f"move {self.away[0]} {self.away[1]}"
        self.lines += [away, "wait 1", "shot gradient.png"]
        cx, cy = self.layout.panel_centre(5)
        self.lines += [f"move {cx} {cy}", "wait 1", "down", "up", "key R"]
        self.drag(*SOLID)
        self.lines += [away, "wait 1", "shot solid.png", "key Q"]

    def indicator_colours(self, px):
        x, y, w, h = self.layout.indicator
        return {px[i, j] for j in range(y, y + h) for i in range(x, x + w)}

    def row_order(self, px, y, x0, x1, paper):
        xs = [x for x in range(x0, x1 + 1) if px[x, y + self.top] != paper]
        if not xs:
            return None, []
        positions = {}
        for x in range(xs[0], xs[-1] + 1):
            positions.setdefault(px[x, y + self.top], []).append(x)
        order = sorted(positions, key=lambda c: positions[c][0])
        means = [sum(positions[c]) / len(positions[c]) for c in order]
        errors = [] if means == sorted(means) else [f"row {y}: colours out of order"]
        return order, errors

    def check_figure(self, px, name, y0, y1, x0, x1, paper):
        errors, orders = [], []
        for y in range(y0, y1 + 1):
            order, e = self.row_order(px, y, x0, x1, paper)
            errors += e
            if order:
                orders.append(order)
        full = [o for o in orders if len(o) == RANGE_COLOURS]
        if len(full) < len(orders) // 2:
            errors.append(f"{name}: only {len(full)} of {len(orders)} rows show all {RANGE_COLOURS} colours")
        if any(o != full[0] for o in full):
            errors.append(f"{name}: rows disagree on the order")
        return [f"{name}: {e}" for e in errors[:3]]

    def check(self, directory):
        px = Image.open(f"{directory}/gradient.png").convert("RGB").load()
        paper = px[900, self.top + 700]
        (ax, ay), (bx, by) = RECT
        errors = self.check_figure(px, "rectangle", ay, by, ax, bx, paper)
        (cx, cy), (ex, _) = CIRCLE
        r = ex - cx
        errors += self.check_figure(px, "circle", cy - r // 2, cy + r // 2, cx - r - 2, cx + r + 2, paper)
        shown = len(self.indicator_colours(px))
        if shown < RANGE_COLOURS // 2:
            errors.append(f"the colour indicator shows {shown} colours, no gradient sample")
        px = Image.open(f"{directory}/solid.png").convert("RGB").load()
        (ax, ay), (bx, by) = SOLID
        inside = {px[x, y + self.top] for y in range(ay + 1, by) for x in range(ax + 1, bx)}
        if len(inside) != 1 or paper in inside:
            errors.append(f"after a colour from the panel the rectangle shows {len(inside)} colours")
        shown = len(self.indicator_colours(px))
        if shown > 4:
            errors.append(f"after a colour from the panel the indicator still shows {shown} colours")
        return errors


if __name__ == "__main__":
    sys.exit(run_plan(GradientPlan))
