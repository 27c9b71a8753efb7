# The shaped gradient session of paint_shaped_gradient_test.sh: the script and the check of
# its shot.
#
#   shaped_gradient_plan.py script LETTER        the input script, on standard output
#   shaped_gradient_plan.py check LETTER DIR     the shot in DIR
#
# Each kind is chosen in the fill-type requester (key F), a filled rectangle or circle is
# drawn and the gradient's direction dragged: the range's start lies toward the point of
# the release (linear kinds) or at it (radial kinds). The colours of the straight
# rectangle, met from its left, give the range's order; every other figure must show the
# same colours in the same order along its direction (sorted by their mean place across
# the rectangle, or by their mean distance from the highlight). A figure whose drag is
# ended by Space, before or while dragging, leaves the page as it was. The flood fill
# needs the page mask, which the 1024 x 768 format's page is too large for: in the 640 x
# 480 format (k) a flood fill inside a rectangle's outline paints the gradient inside it
# only.
#
# The requester repairs the screen from the page, so a figure must be committed before
# the next kind is chosen: a press of the filled rectangle commits it, and Space ends the
# point-sized figure that press began.
import sys

from PIL import Image

from script_plan import ScriptPlan, run_plan

# The requester's radio buttons and "OK" on the screen of each format.
GADGETS = {"w": {"sTRAIGHt": (417, 394), "sHAPEd": (417, 404), "cIRCULAr": (529, 389),
                 "cONTOURz": (529, 399), "hIGHLIGHt": (529, 409), "OK": (577, 460)},
           "k": {"sTRAIGHt": (225, 249), "sHAPEd": (225, 259), "OK": (384, 316)}}
# Rectangles as (left, top, right, bottom) and the release of their direction drag.
STRAIGHT = ((40, 40, 300, 140), (40, 90))      # dragged left: the start on the left
SHAPED = ((340, 40, 600, 140), (470, 20))      # dragged up: the start at the top
ABANDONED = (640, 40, 900, 140)
# Circles as (centre, radius) and the highlight (the release).
CIRCLES = {"cIRCULAr": (((120, 300), 80), (120, 300)),
           "cONTOURz": (((340, 300), 80), (340, 300)),
           "hIGHLIGHt": (((560, 300), 80), (545, 290))}
OUTLINE = (40, 200, 400, 350)  # filled by the flood fill, dragged left
FLOOD_SEED = (200, 270)
# Per format: where the commit's press goes, and a place the session leaves unpainted.
COMMIT_AT = {"w": (930, 700), "k": (560, 440)}
PAPER = {"w": (900, 650), "k": (500, 420)}
LEAST_COLOURS = {"w": 12, "k": 3}  # of the default ranges, 16 and 3 colours


class ShapedGradientPlan(ScriptPlan):
    def choose(self, kind):
        gadgets = GADGETS[self.letter]
        radio, ok = gadgets[kind], gadgets["OK"]
        self.lines += ["key F", "wait 2", f"click {radio[0]} {radio[1]}", "wait 1", f"click {ok[0]} {ok[1]}",
                       "wait 1"]

    def direction(self, start, release):
        self.drag(start, release)

    def rectangle(self, box, release):
        self.lines.append("key R")
        self.drag(box[:2], box[2:])
        self.direction(((box[0] + box[2]) // 2, (box[1] + box[3]) // 2), release)

    def commit(self, at):
        self.lines.append("key R")
        self.click(at)
        self.lines += ["key Space", "wait 1"]

    def build(self):
        self.choose("sTRAIGHt")
        self.rectangle(*STRAIGHT)
        if self.letter == "k":
            self.build_flood()
        else:
            self.build_figures()
        self.lines += [f"move {self.away[0]} {self.away[1]}", "wait 1", "shot shaped.png", "key Q"]

    def build_figures(self):
        self.commit(COMMIT_AT[self.letter])
        self.choose("sHAPEd")
        self.rectangle(*SHAPED)
        for kind, ((centre, radius), release) in CIRCLES.items():
            self.commit(COMMIT_AT[self.letter])
            self.choose(kind)
            self.lines.append("key C")
            self.drag(centre, (centre[0] + radius, centre[1]))
            self.direction((centre[0] + 10, centre[1] + 10), release)
        # Space while dragging the direction: the figure goes.
        self.lines.append("key R")
        self.drag(ABANDONED[:2], ABANDONED[2:])
        self.lines += [f"move {self.at((700, 90))}", "wait 1", "down", f"move {self.at((680, 100))}", "wait 1",
                       "key Space", "wait 1", "up"]

    def build_flood(self):
        self.commit(COMMIT_AT[self.letter])
        self.choose("sHAPEd")
        self.lines.append("key r")
        self.drag(OUTLINE[:2], OUTLINE[2:])
        self.lines.append("key f")
        self.click(FLOOD_SEED)
        self.direction(FLOOD_SEED, (OUTLINE[0], (OUTLINE[1] + OUTLINE[3]) // 2))

    def pixels(self, px, box):
        left, top, right, bottom = box
        return [((x, y), px[x, y + self.top]) for y in range(top, bottom + 1) for x in range(left, right + 1)]

    @staticmethod
    def order_by(pixels, place):
        """The colours sorted by their pixels' mean place."""
        sums = {}
        for p, c in pixels:
            s = sums.setdefault(c, [0, 0])
            s[0] += place(p)
            s[1] += 1
        return sorted(sums, key=lambda c: sums[c][0] / sums[c][1])

    def same_order(self, name, order, reference):
        if len(order) < LEAST_COLOURS[self.letter]:
            return [f"{name}: only {len(order)} colours"]
        if [c for c in reference if c in order] != order:
            return [f"{name}: colours out of the range's order"]
        return []

    def check(self, directory):
        px = Image.open(f"{directory}/shaped.png").convert("RGB").load()
        paper = px[PAPER[self.letter][0], PAPER[self.letter][1] + self.top]
        box, _ = STRAIGHT
        reference = self.order_by(self.pixels(px, box), lambda p: p[0])
        errors = [] if len(reference) >= LEAST_COLOURS[self.letter] else [f"straight: {len(reference)} colours"]
        if px[COMMIT_AT[self.letter][0], COMMIT_AT[self.letter][1] + self.top] != paper:
            errors.append("the point-sized figure ended by Space was painted")
        if self.letter == "k":
            return errors + self.check_flood(px, paper, reference)
        return errors + self.check_figures(px, paper, reference)

    def check_figures(self, px, paper, reference):
        errors = []
        box, _ = SHAPED
        errors += self.same_order("shaped", self.order_by(self.pixels(px, box), lambda p: p[1]), reference)
        for kind, ((centre, radius), (hx, hy)) in CIRCLES.items():
            r = radius * 7 // 10  # well inside the outline
            disc = [(p, c) for p, c in self.pixels(px, (centre[0] - r, centre[1] - r, centre[0] + r, centre[1] + r))
                    if (p[0] - centre[0]) ** 2 + (p[1] - centre[1]) ** 2 <= r * r]
            if any(c == paper for _, c in disc):
                errors.append(f"{kind}: unpainted pixels inside the circle")
            whole = [(p, c) for p, c in self.pixels(px, (centre[0] - radius, centre[1] - radius,
                                                          centre[0] + radius, centre[1] + radius)) if c != paper]
            order = self.order_by(whole, lambda p: (p[0] - hx) ** 2 + (p[1] - hy) ** 2)
            errors += self.same_order(kind, order, reference)
        if any(c != paper for _, c in self.pixels(px, ABANDONED)):
            errors.append("abandoned: the figure was painted")
        return errors

    def check_flood(self, px, paper, reference):
        errors = []
        left, top, right, bottom = OUTLINE
        inside = self.pixels(px, (left + 1, top + 1, right - 1, bottom - 1))
        errors += self.same_order("flood", self.order_by(inside, lambda p: p[0]), reference)
        outside = self.pixels(px, (left, bottom + 2, right, bottom + 20))
        if any(c != paper for _, c in outside):
            errors.append("flood: painted outside the outline")
        return errors


if __name__ == "__main__":
    sys.exit(run_plan(ShapedGradientPlan))
