# The stencil and fixed-background sessions of stencil_test.sh: the scripts, and the checks
# of their shots.
#
#   stencil_plan.py script SESSION LETTER     the input script
#   stencil_plan.py check SESSION LETTER DIR  the shots in DIR
#   stencil_plan.py menu LETTER TITLE ITEM [SUB]  script lines choosing a menu item
#
# stencil: two blocks in colour 3, a stencil made from colour 3 in the requester (a click
# on the picture ticks the colour), then a freehand stroke, a filled rectangle, a flood
# fill and a pasted brush over them: every colour-3 pixel stays. Reversed, the rest is
# protected; off, everything paints (the pasted brush is the pen from then on).
# background: a block, the background fixed, strokes and a rectangle painted over it, all
# erased with the right button: the view is the fixed one again, byte for byte. Then a
# stroke, the foreground locked, and a rectangle painted behind it: the stroke stays; the
# same for text.
# files: a stencil of colour 3 saved, discarded (a stroke then crosses the block), loaded
# again (a second stroke does not), and the picture saved with it: loaded, its mask plane
# is the stencil again.
# bar: the information bar's letters follow the stencil and the background switches.
# spare: the page's stencil switch stays with the page: the spare paints freely, and back
# on the page the stencil protects again.
import os
import sys

from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from files_check import title_places
from script_plan import ScriptPlan, run_plan

BLOCK1 = ((20, 20), (100, 70))
BLOCK2 = ((180, 20), (230, 50))


def bmhd(path):
    """The BMHD fields of an IFF file that the checks read, or None."""
    try:
        data = open(path, "rb").read()
    except OSError:
        return None
    at = data.find(b"BMHD")
    if data[:4] != b"FORM" or data[8:12] != b"ILBM" or at < 0:
        return None
    b = data[at + 8:at + 28]
    return {"w": int.from_bytes(b[0:2], "big"), "h": int.from_bytes(b[2:4], "big"), "planes": b[8], "masking": b[9]}


class StencilPlan(ScriptPlan):
    FORMATS = {"k": (640, 480, 16), "f": (320, 200, 256), "q": (640, 480, 256), "a": (320, 200, 4)}

    def __init__(self, letter, session):
        super().__init__(letter)
        self.session = session
        self.lines = []

    def keys(self, *names):
        self.lines += [f"key {k}" for k in names]

    def right_drag(self, a, b):
        self.lines += [f"move {self.at(a)}", "wait 1", "down right", f"move {self.at(b)}", "up right"]

    def menu(self, title, item, sub=None):
        row = self.layout.menu
        x, _ = title_places(self.layout.width)[title - 1]
        top = row + (item - 1) * row
        self.lines += [f"move {x + 12} 5", "down", f"move {x + 12} {top + row // 2}"]
        if sub is not None:
            # The sub-menu opens right of the pull-down, or left of it on a narrow screen.
            sub_x = x + 150 if self.layout.width >= 640 else x - 20
            self.lines += ["wait 1", f"move {x + 12} {top + row // 2}", "wait 1",
                           f"move {sub_x} {top - 2 + (sub - 1) * row + row // 2}"]
        self.lines.append("up")

    def shot(self, name):
        self.lines += [f"move {self.width_away()}", "wait 1", f"shot {name}"]

    def width_away(self):
        return f"{self.layout.toolbox_x + 4} {self.layout.height - 4}"

    def build(self):
        self.keys("]", "]", "R")
        self.drag(*BLOCK1)
        if self.session == "stencil":
            self.drag(*BLOCK2)
            self.shot("before.png")
            self.build_stencil()
        elif self.session == "files":
            self.build_files()
        elif self.session == "spare":
            self.build_spare()
        elif self.session == "bar":
            self.build_bar()
        else:
            self.menu(5, 8, 1)
            self.shot("fixed.png")
            self.build_background()
        self.lines.append("key Q")

    def build_stencil(self):
        self.keys("`")
        self.click((30, 30))
        self.keys("Enter", "]", "]", "d")
        self.drag((5, 45), (270, 45))
        self.keys("R")
        self.drag((60, 60), (140, 90))
        self.keys("f")
        self.click((200, 35))
        self.keys("b")
        self.drag((110, 75), (130, 85))
        self.click((60, 40))
        self.shot("on.png")
        self.menu(5, 4)
        self.keys("d")
        self.drag((5, 30), (270, 30))
        self.shot("reversed.png")
        self.keys("`", "d")
        self.drag((5, 65), (270, 65))
        self.keys("f")
        self.click((200, 45))
        self.shot("off.png")

    def build_files(self):
        self.keys("`")
        self.click((30, 30))
        self.keys("Enter")
        self.menu(5, 7)
        self.keys("Enter")
        self.menu(5, 5)
        self.keys("]", "]", "d")
        self.drag((5, 40), (270, 40))
        self.menu(5, 6)
        self.lines += ["wait 1", "type f", "key Enter", "wait 1"]
        self.drag((5, 60), (270, 60))
        self.keys("S")
        self.lines += ["wait 1", "type pic", "key Enter", "wait 1"]
        self.menu(5, 5)
        self.keys("L")
        self.lines += ["wait 1", "type p", "key Enter", "wait 1"]
        self.drag((5, 50), (270, 50))
        self.shot("files.png")

    def build_bar(self):
        self.keys("`")
        self.click((30, 30))
        self.keys("Enter", "F9")
        self.shot("bar_s.png")
        self.keys("`")
        self.shot("bar_off.png")
        self.menu(5, 8, 1)
        self.shot("bar_b.png")
        self.menu(5, 8, 2)
        self.shot("bar_free.png")

    def build_spare(self):
        self.keys("`")
        self.click((30, 30))
        self.keys("Enter", "j", "]", "]", "d")
        self.drag((5, 40), (270, 40))
        self.shot("spare.png")
        self.keys("j")
        self.drag((5, 60), (270, 60))
        self.shot("page.png")

    def build_background(self):
        self.keys("]", "]", "d")
        self.drag((5, 45), (270, 45))
        self.keys("R")
        self.drag((60, 60), (140, 90))
        self.shot("painted.png")
        self.right_drag((0, 55), (140, 95))
        self.keys("d")
        self.right_drag((5, 45), (270, 45))
        self.shot("erased.png")
        if self.letter != "k":
            return
        self.drag((5, 45), (270, 45))
        self.shot("line.png")
        self.menu(5, 3)
        self.keys("]", "R")
        self.drag((0, 35), (280, 55))
        self.shot("locked.png")
        # Text painted over the fixed background is foreground too.
        self.keys("t")
        self.click((20, 120))
        self.lines += ["type Hi", "key Esc"]
        self.shot("text.png")
        self.menu(5, 3)
        self.keys("]", "R")
        self.drag((5, 95), (80, 130))
        self.shot("text_locked.png")

    def view(self, directory, name):
        vx, vy, vw, vh = self.layout.view
        return Image.open(f"{directory}/{name}").convert("RGB").crop((vx, vy, vx + vw, vy + vh))

    def check(self, directory):
        checks = {"stencil": self.check_stencil, "files": self.check_files, "background": self.check_background,
                  "spare": self.check_spare, "bar": self.check_bar}
        return checks[self.session](directory)

    def check_bar(self, directory):
        def bar(name):
            im = Image.open(f"{directory}/{name}").convert("RGB")
            return im.crop((0, im.height - 16, self.layout.toolbox_x, im.height)).tobytes()

        errors = []
        off = bar("bar_off.png")
        if bar("bar_s.png") == off:
            errors.append("bar: the stencil's letter did not go when it was switched off")
        if bar("bar_b.png") == off:
            errors.append("bar: no letter for the fixed background")
        if bar("bar_free.png") != off:
            errors.append("bar: the background's letter stayed after fREe")
        return errors

    def check_spare(self, directory):
        errors = []
        spare, page = self.view(directory, "spare.png"), self.view(directory, "page.png")
        ink5 = spare.getpixel((150, 40))
        if spare.getpixel((50, 40)) != ink5:
            errors.append("spare: the page's stencil protected the spare page")
        ink3 = page.getpixel(BLOCK1[0])
        if ink3 == ink5 or page.getpixel((50, 60)) != ink3 or page.getpixel((150, 60)) != ink5:
            errors.append("page: its stencil did not come back with it")
        return errors

    def check_files(self, directory):
        errors = []
        shot = self.view(directory, "files.png")
        ink3, paper = shot.getpixel(BLOCK1[0]), shot.getpixel((150, 100))
        ink5 = shot.getpixel((150, 40))
        if ink5 in (ink3, paper) or shot.getpixel((50, 40)) != ink5:
            errors.append("discarded: the first stroke did not cross the block")
        if shot.getpixel((50, 60)) != ink3 or shot.getpixel((150, 60)) != ink5:
            errors.append("loaded: the second stroke crossed the block or was not drawn")
        if shot.getpixel((50, 50)) != ink3 or shot.getpixel((150, 50)) != ink5:
            errors.append("picture loaded: its mask plane did not come back as the stencil")
        w, h = self.layout.view[2], self.layout.view[3]
        for name, planes in (("fromquol.sbm", 0), ("pic.lbm", None)):
            header = bmhd(f"{directory}/{name}")
            if header is None:
                errors.append(f"{name}: no BMHD")
                continue
            if header["masking"] != 1 or (planes is not None and header["planes"] != planes):
                errors.append(f"{name}: masking {header['masking']}, {header['planes']} planes")
            if name.endswith("sbm") and (header["w"], header["h"]) != (self.layout.width, self.layout.height):
                errors.append(f"{name}: {header['w']} x {header['h']}, not the page's size ({w} x {h} shown)")
        return errors

    def check_stencil(self, directory):
        errors = []
        before = self.view(directory, "before.png")
        ink3 = before.getpixel(BLOCK1[0])
        paper = before.getpixel((150, 100))
        kept = [(x, y) for y in range(before.height) for x in range(before.width) if before.getpixel((x, y)) == ink3]
        on = self.view(directory, "on.png")
        ink5 = on.getpixel((130, 88))
        if ink5 in (ink3, paper):
            errors.append("on: the rectangle was not painted")
        lost = [p for p in kept if on.getpixel(p) != ink3]
        if lost:
            errors.append(f"on: {len(lost)} colour-3 pixels painted over, first {lost[:3]}")
        for p in ((150, 45), (8, 45)):
            if on.getpixel(p) != ink5:
                errors.append(f"on: the stroke is missing at {p}")
        rev = self.view(directory, "reversed.png")
        if rev.getpixel((150, 30)) != paper:
            errors.append("reversed: the unprotected paper was painted")
        for p in ((50, 30), (200, 30)):
            if rev.getpixel(p) != ink5:
                errors.append(f"reversed: colour 3 at {p} kept its colour")
        off = self.view(directory, "off.png")
        for p in ((50, 65), (150, 65), (200, 45), (228, 49)):
            if off.getpixel(p) != ink5:
                errors.append(f"off: {p} was not painted")
        return errors

    def check_background(self, directory):
        errors = []
        fixed = self.view(directory, "fixed.png")
        painted = self.view(directory, "painted.png")
        erased = self.view(directory, "erased.png")
        if painted.tobytes() == fixed.tobytes():
            errors.append("painted: nothing was painted")
        if erased.tobytes() != fixed.tobytes():
            diff = [(x, y) for y in range(fixed.height) for x in range(fixed.width)
                    if fixed.getpixel((x, y)) != erased.getpixel((x, y))]
            errors.append(f"erased: {len(diff)} pixels are not the fixed background's, first {diff[:3]}")
        if self.letter != "k":
            return errors
        line = self.view(directory, "line.png")
        locked = self.view(directory, "locked.png")
        ink5 = line.getpixel((150, 45))
        stroke = [(x, y) for y in range(30, 60) for x in range(0, 285) if line.getpixel((x, y)) == ink5]
        lost = [p for p in stroke if locked.getpixel(p) != ink5]
        if not stroke or lost:
            errors.append(f"locked: {len(lost)} of {len(stroke)} stroke pixels painted over, first {lost[:3]}")
        if locked.getpixel((150, 38)) in (ink5, line.getpixel((150, 38))):
            errors.append("locked: the rectangle behind the stroke was not painted")
        text, behind = self.view(directory, "text.png"), self.view(directory, "text_locked.png")
        paper = text.getpixel((150, 150))
        glyphs = [(x, y) for y in range(95, 131) for x in range(5, 81) if text.getpixel((x, y)) != paper]
        lost = [p for p in glyphs if behind.getpixel(p) != text.getpixel(p)]
        if not glyphs or lost:
            errors.append(f"text locked: {len(lost)} of {len(glyphs)} text pixels painted over, first {lost[:3]}")
        if behind.getpixel((78, 128)) == paper:
            errors.append("text locked: the rectangle behind the text was not painted")
        return errors


def menu_lines(letter, title, item, sub):
    plan = StencilPlan(letter, "menu")
    plan.menu(title, item, sub)
    print("\\n".join(plan.lines) + "\\n", end="")
    return 0


if __name__ == "__main__":
    if sys.argv[1] == "menu":
        numbers = [int(a) for a in sys.argv[3:]]
        sys.exit(menu_lines(sys.argv[2], numbers[0], numbers[1], numbers[2] if len(numbers) > 2 else None))
    # The session comes first: stencil_plan.py MODE SESSION LETTER [DIR].
    session = sys.argv.pop(2)
    sys.exit(run_plan(lambda letter: StencilPlan(letter, session)))
