# The figures of paint_shapes_test.sh: the script that draws them and the check of its
# shots against references worked out here from each figure's geometry.
#
#   shapes_plan.py script LETTER        the input script, on standard output
#   shapes_plan.py check LETTER DIR     the shots in DIR against the references
#
# Every figure is drawn with the one-pixel brush in its own part of the page; the check
# looks at each part alone. Figures made of straight lines, rectangles, circles and
# polygons must match their reference pixel for pixel; ellipses, whose points are sampled
# from the exact curve, must lie within a pixel of it; the curve must pass through its
# ends and its bend point, the airbrush's dots stay within its radius.
import math
import sys

from PIL import Image

from main_screen import Layout
from toolbox_plan import Plan

FORMATS = {"k": (640, 480, 16), "w": (1024, 768, 256)}
# Icon 5's variants: 8, 9, 10, 11, 48, 49; icon 2's: 3, 44.
FILLED_BOX_ELLIPSE, CONNECTED_LINES = (5, 3, 6), (2, 1, 2)
GRID = 8  # the grid's spacing at the start
BACKGROUND_CELL = 4  # the palette cell the right button's colour comes from


def bresenham(x0, y0, x1, y1):
    """The walker's points from (x0, y0) to (x1, y1)."""
    pts = [(x0, y0)]
    dx, dy = abs(x1 - x0), abs(y1 - y0)
    sx, sy = (1 if x1 >= x0 else -1), (1 if y1 >= y0 else -1)
    x, y = x0, y0
    major, minor, along_x = (dx, dy, True) if dy < dx else (dy, dx, False)
    e = 2 * minor - major
    for _ in range(major):
        step = e >= 0
        if along_x:
            x += sx
            y += sy if step else 0
        else:
            x += sx if step else 0
            y += sy
        pts.append((x, y))
        e += 2 * minor - (2 * major if step else 0)
    return set(pts)


def lines(points, closed):
    out = set()
    pairs = list(zip(points, points[1:])) + ([(points[-1], points[0])] if closed else [])
    for a, b in pairs:
        out |= bresenham(*a, *b)
    return out


def drag_rect(anchor, end, squared):
    x, y = min(anchor[0], end[0]), min(anchor[1], end[1])
    w, h = abs(end[0] - anchor[0]) + 1, abs(end[1] - anchor[1]) + 1
    if squared:
        w = h = max(w, h)
        x = anchor[0] - w + 1 if end[0] < anchor[0] else x
        y = anchor[1] - h + 1 if end[1] < anchor[1] else y
    return x, y, w, h


def rect_outline(r):
    x, y, w, h = r
    return lines([(x + w - 1, y), (x + w - 1, y + h - 1), (x, y + h - 1), (x, y)], True)


def rect_fill(r):
    x, y, w, h = r
    return {(i, j) for i in range(x, x + w) for j in range(y, y + h)}


def octant(r):
    """The midpoint circle's first octant, as the program runs it."""
    x, y, d, out = 0, r, 3 - 2 * r, []
    while x < y:
        out.append((x, y))
        if d >= 0:
            d += 4 * (x - y) + 10
            y -= 1
        else:
            d += 4 * x + 5
        x += 1
    if x == y:
        out.append((x, y))
    return out


def circle(c, r):
    out = set()
    for x, y in octant(r):
        for a, b in ((x, y), (y, x)):
            out |= {(c[0] + sa * a, c[1] + sb * b) for sa in (1, -1) for sb in (1, -1)}
    return out


def filled_circle(c, r):
    half = [-1] * (r + 1)
    for x, y in octant(r):
        half[y], half[x] = x, y
    return {(c[0] + i, c[1] + dy) for dy in range(-r, r + 1) for i in range(-half[abs(dy)], half[abs(dy)] + 1)}


def polygon_fill(points):
    """Even-odd scan conversion: edges crossed at the middle of each row, the right edge's
    column and the bottom row left out."""
    edges = []
    for (xa, ya), (xb, yb) in zip(points, points[1:] + points[:1]):
        if ya == yb:
            continue
        if ya > yb:
            xa, ya, xb, yb = xb, yb, xa, ya
        slope = int((xb - xa) * 65536 / (yb - ya))
        edges.append([ya, yb, slope, (xa << 16) - int(slope / 2) + 0x8000])
    out = set()
    if len(edges) < 2:
        return out
    top = min(e[0] for e in edges)
    for y in range(top, max(e[1] for e in edges)):
        xs = []
        for e in edges:
            if e[0] <= y < e[1]:
                xs.append(e[3] + e[2] * (y - e[0] + 1))
        xs.sort()
        for left, right in zip(xs[::2], xs[1::2]):
            out |= {(x, y) for x in range(left >> 16, (right >> 16))}
    return out


def fixed_mul(v, f):
    return (v * f + 0x8000) >> 16


def toward_zero(n, d):
    return int(n / d) if abs(n) < 2 ** 52 else (abs(n) // d) * (1 if n >= 0 else -1)


def direction(x, y):
    length = math.isqrt(16 * (x * x + y * y))
    return (65536, 0) if length == 0 else (toward_zero(x << 18, length), toward_zero(y << 18, length))


class Rotation:
    """The rotated ellipse tools' fixed-point state, kept from one ellipse to the next."""

    def __init__(self):
        self.cos, self.sin = 65536, 0

    def ellipse(self, centre, corner, pointer):
        dx, dy = corner[0] - centre[0], corner[1] - centre[1]
        a = fixed_mul(dx, self.cos) + fixed_mul(dy, self.sin)
        b = fixed_mul(dy, self.cos) - fixed_mul(dx, self.sin)
        c_cos, c_sin = direction(a, b)
        p_cos, p_sin = direction(pointer[0] - centre[0], pointer[1] - centre[1])
        self.cos = fixed_mul(p_cos, c_cos) + fixed_mul(p_sin, c_sin)
        self.sin = fixed_mul(p_sin, c_cos) - fixed_mul(p_cos, c_sin)
        p = (centre[0] + fixed_mul(a, self.cos), centre[1] + fixed_mul(a, self.sin))
        q = (centre[0] + fixed_mul(-b, self.sin), centre[1] + fixed_mul(b, self.cos))
        return centre, p, q


def box_ellipse(anchor, end):
    x, y, w, h = drag_rect(anchor, end, False)
    c = (x + w // 2, y + h // 2)
    return c, (c[0] + w // 2, c[1]), (c[0], c[1] + h // 2)


def ellipse_samples(e, count=4000):
    (cx, cy), (px, py), (qx, qy) = e
    return [(cx + (px - cx) * math.cos(t) + (qx - cx) * math.sin(t),
             cy + (py - cy) * math.cos(t) + (qy - cy) * math.sin(t))
            for t in (2 * math.pi * k / count for k in range(count))]


def inside_ellipse(e, x, y):
    (cx, cy), (px, py), (qx, qy) = e
    ux, uy, vx, vy = px - cx, py - cy, qx - cx, qy - cy
    det = ux * vy - uy * vx
    dx, dy = x - cx, y - cy
    return ((dx * vy - dy * vx) ** 2 + (ux * dy - uy * dx) ** 2) <= det * det


def distance(samples, x, y):
    return min(math.hypot(x - sx, y - sy) for sx, sy in samples)


class Figure:
    """A figure's part of the page, what it is, and its reference."""

    def __init__(self, name, region, kind, reference, colour="ink"):
        self.name, self.region, self.kind, self.reference, self.colour = name, region, kind, reference, colour


class ShapesPlan:
    def __init__(self, letter):
        width, height, colours = FORMATS[letter]
        self.layout = Layout(letter, width, height, colours)
        self.top = self.layout.view[1]
        self.away = (self.layout.toolbox_x + 4, height - 4)
        self.lines = ["key ."]  # the one-pixel brush
        self.figures = []
        self.rotation = Rotation()
        self.toolbox = Plan.__new__(Plan)  # its pop-up geometry
        self.toolbox.layout = self.layout

    def at(self, p):
        return f"{p[0]} {p[1] + self.top}"

    def key(self, k):
        self.lines.append(f"key {k}")

    def drag(self, a, b, button="left"):
        self.lines += [f"move {self.at(a)}", "wait 1", f"down {button}", f"move {self.at(b)}", f"up {button}"]

    def click(self, p):
        self.lines += [f"move {self.at(p)}", "wait 1", "down", "up"]

    def variant(self, choice):
        icon, cell, cells = choice
        rect = self.toolbox.popup_rect(icon, cells, 2, 23, 23)
        x, y = self.layout.icon_centre(icon)
        cx, cy, cw, ch = self.toolbox.popup_cell(rect, 2, 23, 23, cell)
        self.lines += [f"move {x} {y}", "down", "wait 8", f"move {cx + cw // 2} {cy + ch // 2}", "up"]

    def figure(self, name, region, kind, reference, colour="ink"):
        self.figures.append(Figure(name, region, kind, reference, colour))

    def build(self):
        # Rectangles, squares and circles.
        self.key("r")
        self.drag((10, 10), (80, 60))
        self.figure("rectangle", (0, 0, 90, 70), "exact", rect_outline(drag_rect((10, 10), (80, 60), False)))
        self.key("R")
        self.drag((100, 10), (170, 60))
        self.figure("filled rectangle", (95, 0, 85, 70), "exact", rect_fill(drag_rect((100, 10), (170, 60), False)))
        self.variant((4, 2, 4))
        self.drag((260, 60), (200, 30))  # up and left: the square ends at the anchor
        self.figure("square", (185, 0, 85, 70), "exact", rect_outline(drag_rect((260, 60), (200, 30), True)))
        self.variant((4, 3, 4))
        self.drag((280, 5), (300, 65))
        self.figure("filled square", (275, 0, 75, 70), "exact", rect_fill(drag_rect((280, 5), (300, 65), True)))
        self.key("c")
        self.drag((400, 35), (415, 55))  # radius 25
        self.figure("circle", (370, 5, 60, 60), "exact", circle((400, 35), 25))
        self.key("C")
        self.drag((490, 35), (510, 35))
        self.figure("filled circle", (465, 10, 50, 50), "exact", filled_circle((490, 35), 20))
        # Ellipses.
        self.variant((5, 2, 6))
        self.drag((10, 110), (110, 170))
        self.figure("ellipse", (0, 100, 120, 80), "outline", box_ellipse((10, 110), (110, 170)))
        self.variant(FILLED_BOX_ELLIPSE)
        self.drag((130, 110), (230, 170))
        self.figure("filled ellipse", (125, 100, 115, 80), "filled", box_ellipse((130, 110), (230, 170)))
        self.key("e")
        self.drag((300, 140), (340, 155))
        self.click((310, 180))
        self.figure("rotated ellipse", (250, 85, 110, 110), "outline",
                    self.rotation.ellipse((300, 140), (340, 155), (310, 180)))
        self.key("E")
        self.drag((430, 140), (470, 155))
        self.click((440, 180))
        self.figure("filled rotated ellipse", (375, 85, 110, 110), "filled",
                    self.rotation.ellipse((430, 140), (470, 155), (440, 180)))
        # Polygons.
        self.key("w")
        self.drag((10, 230), (90, 230))
        self.click((70, 310))
        self.click((20, 290))
        self.key("Space")
        self.figure("polygon closed by Space", (0, 220, 100, 100), "exact",
                    lines([(10, 230), (90, 230), (70, 310), (20, 290)], True))
        self.key("W")
        self.drag((120, 230), (200, 240))
        self.click((180, 310))
        self.click((121, 231))
        self.figure("filled polygon", (110, 220, 100, 100), "exact", polygon_fill([(120, 230), (200, 240), (180, 310), (120, 230)]))
        self.key("W")
        self.drag((230, 230), (310, 230))
        self.click((270, 310))
        self.key("Space")
        self.figure("filled polygon closed by Space", (220, 220, 100, 100), "exact",
                    polygon_fill([(230, 230), (310, 230), (270, 310), (230, 230)]))
        self.variant(CONNECTED_LINES)
        self.drag((340, 230), (420, 230))
        self.click((400, 310))
        self.key("Space")
        self.figure("connected lines", (330, 220, 100, 100), "exact", lines([(340, 230), (420, 230), (400, 310)], False))
        self.key("D")
        points = [(450, 230), (560, 240), (540, 310), (470, 300)]
        self.lines += [f"move {self.at(points[0])}", "wait 1", "down"] + [f"move {self.at(p)}" for p in points[1:]] + ["up"]
        self.figure("filled freehand shape", (440, 220, 130, 100), "exact", polygon_fill(points))
        # Lines and curves, the Shift lock, the right button and the grid.
        self.key("v")
        self.drag((10, 350), (100, 420))
        self.figure("line", (0, 340, 110, 90), "exact", bresenham(10, 350, 100, 420))
        self.lines += ["hold shift", f"move {self.at((120, 350))}", "wait 1", "down", f"move {self.at((140, 350))}",
                       f"move {self.at((200, 390))}", "up", "free shift"]
        self.figure("line with Shift", (115, 340, 95, 90), "exact", bresenham(120, 350, 200, 350))
        self.key("q")
        self.drag((230, 410), (330, 410))
        self.click((280, 360))
        self.figure("curve", (220, 340, 120, 90), "curve", ((230, 410), (280, 360), (330, 410)))
        x, y = self.layout.panel_centre(BACKGROUND_CELL)
        self.lines.append(f"click {x} {y} right")
        self.key("R")
        self.drag((360, 350), (420, 420), "right")
        self.figure("right button", (350, 340, 80, 90), "exact", rect_fill(drag_rect((360, 350), (420, 420), False)),
                    "background")
        self.key("g")
        self.key("r")
        self.drag((443, 355), (501, 413))
        self.key("g")
        snap = [v + GRID // 2 - (v + GRID // 2) % GRID for v in (443, 355, 501, 413)]
        self.figure("grid", (435, 345, 80, 80), "exact", rect_outline(drag_rect(snap[:2], snap[2:], False)))
        x, y = self.layout.icon_centre(9)
        self.lines.append(f"click {x} {y}")
        self.click((560, 390))
        self.figure("airbrush", (530, 360, 61, 61), "spray", ((560, 390), 24))
        self.lines += [f"move {self.away[0]} {self.away[1]}", "wait 1", "shot shapes.png"]
        self.abort_session()
        self.lines.append("key Q")

    def abort_session(self):
        """Space at a poll of a filled ellipse as large as the view: the fill stops."""
        vx, vy, vw, vh = self.layout.view
        self.key("K")
        self.variant(FILLED_BOX_ELLIPSE)
        self.lines += [f"move {vx + 1} {vy + 1}", "wait 1", "down", f"move {vx + vw - 2} {vy + vh - 2}",
                       "poll 200 key Space", "up", f"move {self.away[0]} {self.away[1]}", "wait 1", "shot abort.png"]

    def script(self):
        return "\n".join(self.lines + ["end"]) + "\n"

    def check(self, directory):
        im = Image.open(f"{directory}/shapes.png").convert("RGB")
        px = im.load()
        paper = px[self.layout.view[0] + 590, self.top + 455]
        bx, by = self.layout.panel_centre(BACKGROUND_CELL)
        colours = {"background": px[bx, by]}
        errors = []
        for f in self.figures:
            x0, y0, w, h = f.region
            lit = {(x, y) for x in range(x0, x0 + w) for y in range(y0, y0 + h) if px[x, y + self.top] != paper}
            if f.colour == "background":
                wrong = [p for p in lit if px[p[0], p[1] + self.top] != colours["background"]]
                if wrong:
                    errors.append(f"{f.name}: {len(wrong)} pixels not in the background colour")
            errors += [f"{f.name}: {e}" for e in self.compare(f, lit)]
        errors += self.check_abort(directory)
        return errors

    def compare(self, f, lit):
        if f.kind == "exact":
            missing, extra = f.reference - lit, lit - f.reference
            if missing or extra:
                return [f"{len(missing)} pixels missing (first {sorted(missing)[:3]}), "
                        f"{len(extra)} extra (first {sorted(extra)[:3]})"]
            return []
        if f.kind == "spray":
            (cx, cy), r = f.reference
            far = [p for p in lit if abs(p[0] - cx) > r or abs(p[1] - cy) > r]
            return [f"{len(lit)} dots, {len(far)} beyond the radius"] if far or len(lit) < 3 else []
        if f.kind == "curve":
            p0, m, p2 = f.reference
            absent = [p for p in (p0, m, p2) if p not in lit]
            return [f"does not pass through {absent}"] if absent else []
        samples = ellipse_samples(f.reference)
        errors = []
        if f.kind == "outline":
            far = [p for p in lit if distance(samples, *p) > 1.0]
            if far:
                errors.append(f"{len(far)} pixels off the ellipse, first {far[:3]}")
            lit_near = [s for s in samples if not any((round(s[0]) + i, round(s[1]) + j) in lit
                                                      for i in (-1, 0, 1) for j in (-1, 0, 1))]
            if lit_near:
                errors.append(f"gaps at {lit_near[:3]}")
            return errors
        x0, y0, w, h = f.region
        for x in range(x0, x0 + w):
            for y in range(y0, y0 + h):
                inside = inside_ellipse(f.reference, x, y)
                if inside == ((x, y) in lit) or distance(samples, x, y) <= 1.5:
                    continue
                errors.append(f"({x}, {y}) {'missing' if inside else 'outside'}")
        return errors[:3]

    def check_abort(self, directory):
        """The filled rows of the view from its top: the fill stopped before the bottom."""
        im = Image.open(f"{directory}/abort.png").convert("RGB")
        vx, vy, vw, vh = self.layout.view
        paper = im.getpixel((vx + 2, vy + vh - 2))
        middle = vx + vw // 2
        rows = [y for y in range(vy, vy + vh) if im.getpixel((middle, y)) != paper]
        if not rows:
            return ["abort: nothing filled"]
        if rows != list(range(rows[0], rows[-1] + 1)) or rows[0] > vy + 2:
            return [f"abort: filled rows {rows[0]}-{rows[-1]} with gaps"]
        if rows[-1] >= vy + vh - 20:
            return [f"abort: the fill reached row {rows[-1]}, Space did not stop it"]
        return []


def main():
    mode, letter = sys.argv[1], sys.argv[2]
    plan = ShapesPlan(letter)
    plan.build()
    if mode == "script":
        sys.stdout.write(plan.script())
        return
    errors = plan.check(sys.argv[3])
    for e in errors:
        print(e)
    sys.exit(1 if errors else 0)


if __name__ == "__main__":
    main()
