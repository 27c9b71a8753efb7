# The flood fill session of paint_fill_test.sh: the script, and the check of its shots.
#
#   fill_plan.py script LETTER        the input script, on standard output
#   fill_plan.py check LETTER DIR     the shots in DIR
#
# A rectangle outline is filled from inside: exactly its inside takes the ink, nothing
# outside it. A one-pixel corridor between two lines fills along its length and does not
# leak past the lines' ends through diagonal gaps. Then the page around the figures is
# filled with Space arriving at a poll: the fill stops with the rows near its seed painted
# and the page's far rows left as they were.
import sys

from PIL import Image

from script_plan import ScriptPlan, run_plan

BOX = (10, 10, 71, 51)  # x, y, w, h of the outline
SEED = (300, 250)


class FillPlan(ScriptPlan):
    def build(self):
        x, y, w, h = BOX
        self.lines.append("key r")
        self.drag((x, y), (x + w - 1, y + h - 1))
        # The corridor: row 100 between lines on rows 99 and 101, columns 120..220.
        self.lines.append("key v")
        self.drag((120, 99), (220, 99))
        self.drag((120, 101), (220, 101))
        self.drag((119, 99), (119, 101))
        self.drag((221, 100), (221, 100))  # its only diagonal neighbours are open
        self.lines.append("key f")
        self.click((x + 5, y + 5))
        self.click((150, 100))
        self.lines += [f"move {self.away[0]} {self.away[1]}", "wait 1", "shot fill.png"]
        self.lines += [f"move {self.at(SEED)}", "wait 1", "down", "up", "poll 150 key Space",
                       f"move {self.away[0]} {self.away[1]}", "wait 1", "shot abort.png", "key Q"]

    def check(self, directory):
        errors = []
        im = Image.open(f"{directory}/fill.png").convert("RGB")
        px = im.load()
        paper = px[400, self.top + 400]
        ink = px[BOX[0], BOX[1] + self.top]
        x, y, w, h = BOX
        inside = [(i, j) for i in range(x + 1, x + w - 1) for j in range(y + 1, y + h - 1)]
        unfilled = [p for p in inside if px[p[0], p[1] + self.top] != ink]
        if unfilled:
            errors.append(f"box: {len(unfilled)} inside pixels not filled, first {unfilled[:3]}")
        around = [(i, j) for i in range(0, 100) for j in range(0, 80)
                  if not (x <= i < x + w and y <= j < y + h) and px[i, j + self.top] != paper]
        if around:
            errors.append(f"box: {len(around)} pixels outside changed, first {around[:3]}")
        corridor = [i for i in range(120, 221) if px[i, 100 + self.top] != ink]
        if corridor:
            errors.append(f"corridor: {len(corridor)} pixels not filled, first {corridor[:3]}")
        leaked = [(i, j) for i in range(110, 240) for j in (97, 98, 102, 103) if px[i, j + self.top] != paper]
        leaked += [(i, 100) for i in range(222, 240) if px[i, 100 + self.top] != paper]
        if leaked:
            errors.append(f"corridor: leaked to {leaked[:3]}")
        im = Image.open(f"{directory}/abort.png").convert("RGB")
        vx, vy, vw, vh = self.layout.view
        if im.getpixel((SEED[0], SEED[1] + self.top)) != ink:
            errors.append("abort: the seed's row is not filled")
        if im.getpixel((SEED[0], vy + 1)) == ink or im.getpixel((SEED[0], vy + vh - 2)) == ink:
            errors.append("abort: the fill reached the page's edge rows, Space did not stop it")
        return errors


if __name__ == "__main__":
    sys.exit(run_plan(FillPlan))
