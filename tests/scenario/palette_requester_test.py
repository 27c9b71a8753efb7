#!/usr/bin/python3
# The palette requester in the real program, headless, in a 320 x 200 and a 1024 x 768
# 256-colour format and the 640 x 480 16-colour one. p and the mISc. menu's pALETTe /
# dIALOg... open the palette page, g turns to the gradient page, and the right button on
# the toolbox's range selector opens the gradient page. Both pages fit in the page view,
# show their buttons (read back with the program's font) and every colour in their grid.
# An exchange done twice changes nothing; a spread between two reds gives a ramp whose
# channels all run one way; after slider steps, copies, exchanges, spreads and range
# edits, Cancel leaves the screen, every grid colour (the DAC) and every range's page as
# they were. Holding a slider's arrow steps it after 24 and then every 12 hundredths. Two
# ranges built and given speeds 64 and 32 cycle on Tab, one step a tick and one every
# second tick, and Tab again puts back the exact colours.
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from main_screen import Layout  # noqa: E402
from palette_shots import Requester  # noqa: E402
from PIL import Image  # noqa: E402

BUILD = os.environ["QP_BUILD"]
PROGRAM = os.path.join(BUILD, "quolpaint")
FONT = os.path.join(BUILD, "generated", "fonts", "cp437_fonts.cpp")
FORMATS = [("f", 320, 200, 256), ("k", 640, 480, 16), ("w", 1024, 768, 256)]
RANGES_ICON = 20
PALETTE_BUTTONS = "[sPREAd]\n[cOPy]\n[sWAp]\n[gRADIENt]\n[uNDo]\n[cANCEl]\n[OK]\n"
GRADIENT_BUTTONS = "[bUILd]\n[cOPY-G]\n[sWAP-G]\n[pALETTe]\n[uNDo]\n[cANCEl]\n[OK]\n"
STANDARD = [0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
            0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF]


class Failed(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failed(message)


class Format:
    def __init__(self, work, letter, width, height, colours, video=()):
        self.letter, self.width, self.height, self.colours = letter, width, height, colours
        self.video = list(video)
        self.work = os.path.join(work, letter)
        self.layout = Layout(letter, width, height, colours)
        vx, vy, vw, vh = self.layout.view
        self.off = f"move {vx + 2} {vy + vh - 3}\nwait 1\n"  # the pointer off the requester

    def run(self, name, lines):
        """Runs the script in a directory of its own; answers that directory."""
        where = os.path.join(self.work, name)
        os.makedirs(where, exist_ok=True)
        script = os.path.join(where, "script.txt")
        with open(script, "w") as f:
            f.write(lines + "key Q\n")
        done = subprocess.run([PROGRAM, "--headless", *self.video, "--script", script, self.letter],
                              cwd=where, capture_output=True, text=True)
        check(done.returncode == 0, f"{self.letter} {name}: status {done.returncode}: {done.stderr}")
        check(done.stdout == "", f"{self.letter} {name}: printed {done.stdout!r}")
        return where

    def shot(self, name):
        return f"{self.off}shot {name}.png\n"

    def icon_right(self, icon):
        x, y = self.layout.icon_centre(icon)
        return f"click {x} {y} right\n"


def pixels(path):
    return Image.open(path).convert("RGB").tobytes()


def same(a, b, message):
    check(pixels(a) == pixels(b), message)


def buttons(shot):
    out = subprocess.run([sys.executable, os.path.join(HERE, "requester_text.py"), FONT, shot],
                         capture_output=True, text=True)
    return out.stdout


def click(point):
    return f"click {point[0]} {point[1]}\n"


def hexes(colours):
    return [c[0] << 16 | c[1] << 8 | c[2] for c in colours]


class Cga:
    """What the CGA formats show instead: the colour operations blanked into spacers."""
    buttons = "[gRADIENt]\n[uNDo]\n[cANCEl]\n[OK]\n"
    column = 43
    colours = {4: [0x000000, 0x55FFFF, 0xFF55FF, 0xFFFFFF], 2: [0x000000, 0xFFFFFF]}


def look(fmt, cga=False):
    """Opens both pages as the other runs will; answers their requesters in the shots."""
    d = fmt.run("look", fmt.shot("before") + "key p\n" + fmt.shot("palette") + "key g\n" +
                fmt.shot("gradient") + "key Esc\n" + fmt.shot("after"))
    t = fmt.run("look_toolbox", fmt.off + fmt.icon_right(RANGES_ICON) + fmt.shot("ranges"))
    shots = {"palette": f"{d}/palette.png", "gradient": f"{d}/gradient.png",
             "ranges": f"{t}/ranges.png"}
    pages = {}
    for name, path in shots.items():
        page = "palette" if name == "palette" else "gradient"
        column = Cga.column if cga and page == "palette" else 67
        # Two colours: the palette page's title bar takes the current colour, white.
        white_title = fmt.colours == 2 and page == "palette"
        pages[name] = Requester(path, page, fmt.colours, column, white_title)
    for name, req in pages.items():
        x, y, w, h = req.rect
        vx, vy, vw, vh = fmt.layout.view
        check(vx <= x and vy <= y and x + w <= vx + vw and y + h <= vy + vh,
              f"{fmt.letter}: the {name} page {req.rect} is not inside the page view {fmt.layout.view}")
        # The text reader sees the white area round the screen's centre: in the CGA formats
        # the gradient page's grid row lies below it.
        if name == "palette" or not cga:
            expected = GRADIENT_BUTTONS if name != "palette" else Cga.buttons if cga else PALETTE_BUTTONS
            shown = buttons(shots[name])
            check(shown == expected, f"{fmt.letter}: the {name} page shows {shown!r}")
        grid = hexes(req.cells(shots[name]))[:16]
        expected = Cga.colours[fmt.colours] if cga else STANDARD
        check(grid == expected, f"{fmt.letter}: the {name} grid shows {grid}")
    # Where the palette page was, moved up as far as it must to stay in the page view.
    px_, py_, _, _ = pages["palette"].rect
    gx, gy, _, gh = pages["gradient"].rect
    bottom = fmt.layout.view[1] + fmt.layout.view[3]
    check((gx, gy) == (px_, min(py_, bottom - gh)),
          f"{fmt.letter}: the gradient page opened at {gx, gy}, the palette page was at {px_, py_}")
    same(f"{d}/before.png", f"{d}/after.png", f"{fmt.letter}: Esc did not put the screen back")
    return pages


# k's mISc. title at x 362-400; its pALETTe item at y 165 opens the sub-menu whose first
# item, dIALOg..., lies at x 520 on the same row.
MENU_DIALOG = "move 375 8\ndown\nwait 1\nmove 390 165\nwait 1\nmove 520 165\nwait 1\nup\n"


def from_menu(fmt, pages):
    """The menu item opens the palette page as p does."""
    d = fmt.run("menu", fmt.off + MENU_DIALOG + fmt.shot("menu") + "key Esc\n")
    x, y, w, h = pages["palette"].rect
    crop = lambda path: Image.open(path).convert("RGB").crop((x, y, x + w, y + h)).tobytes()
    check(crop(f"{d}/menu.png") == crop(f"{fmt.work}/look/palette.png"),
          f"{fmt.letter}: the menu item did not open the palette page")


def monotonic(colours):
    for channel in range(3):
        values = [c[channel] for c in colours]
        up = all(a <= b for a, b in zip(values, values[1:]))
        down = all(a >= b for a, b in zip(values, values[1:]))
        if not (up or down):
            return False
    return True


def range_shots(fmt, req, prefix):
    """The gradient page at each of the 16 ranges, chosen by 1-9 and the range slider."""
    lines = fmt.shot(f"{prefix}1")
    for n in range(2, 17):
        lines += f"key {n}\n" if n <= 9 else click(req.slider(0, "right"))
        lines += fmt.shot(f"{prefix}{n}")
    return lines


def edits_and_cancel(fmt, pages):
    pal, grad = pages["palette"], pages["gradient"]
    off = fmt.off
    lines = (fmt.shot("before") + "key p\n" + fmt.shot("open") +
             "key s\n" + click(pal.cell(9)) + fmt.shot("swap1") +
             "key s\n" + click(pal.cell(9)) + fmt.shot("swap2") +
             click(pal.cell(4)) + "key r\n" + click(pal.cell(12)) + fmt.shot("spread") +
             click(pal.slider(0, "right")) * 2 + click(pal.slider(2, "left")) +
             "key c\n" + click(pal.cell(13)) + "key ]\n" + click(pal.slider(1, "right")) +
             "key Esc\n" + fmt.shot("cancelled") + "key p\n" + fmt.shot("reopened") +
             "key g\n" + range_shots(fmt, grad, "r") +
             "key 2\n" + click(grad.cell(4)) + "key b\n" + click(grad.cell(9)) +
             click(grad.slider(2, "right")) * 3 + "key Left\nkey Down\n" +
             "key s\n" + click(grad.cell(2)) + "key c\n" + click(grad.cell(12)) +
             "key Esc\n" + off + "key p\nkey g\n" + range_shots(fmt, grad, "again") +
             "key Esc\n" + fmt.shot("end"))
    d = fmt.run("edits", lines)
    tag = fmt.letter
    same(f"{d}/open.png", f"{d}/swap2.png", f"{tag}: an exchange done twice changed the screen")
    check(pixels(f"{d}/open.png") != pixels(f"{d}/swap1.png"), f"{tag}: the exchange changed nothing")
    opened, spread = pal.cells(f"{d}/open.png"), pal.cells(f"{d}/spread.png")
    check(spread[4] == opened[4] and spread[12] == opened[12], f"{tag}: the spread moved its ends")
    check(spread[5:12] != opened[5:12], f"{tag}: the spread changed nothing")
    check(monotonic(spread[4:13]), f"{tag}: the spread of two reds is no ramp: {spread[4:13]}")
    same(f"{d}/before.png", f"{d}/cancelled.png", f"{tag}: Cancel did not put the screen back")
    same(f"{d}/open.png", f"{d}/reopened.png", f"{tag}: Cancel did not put every colour back")
    for n in range(1, 17):
        same(f"{d}/r{n}.png", f"{d}/again{n}.png", f"{tag}: Cancel changed range {n}")
    check(len({pixels(f"{d}/r{n}.png") for n in range(1, 17)}) > 1, f"{tag}: the ranges all look alike")
    same(f"{d}/before.png", f"{d}/end.png", f"{tag}: the screen did not come back at the end")


def holding(fmt, pages):
    """Held for 18 ticks, an arrow steps at once, after 4 ticks and then every 2: 9 steps."""
    right = pages["palette"].slider(0, "right")
    held = fmt.run("held", "key p\n" + f"move {right[0]} {right[1]}\ndown\nwait 18\nup\n" +
                   fmt.shot("held") + "key Esc\n")
    clicked = fmt.run("clicked", "key p\n" + click(right) * 9 + fmt.shot("held") + "key Esc\n")
    same(f"{held}/held.png", f"{clicked}/held.png", f"{fmt.letter}: holding the arrow is not 9 steps")
    once = fmt.run("once", "key p\n" + click(right) * 8 + fmt.shot("held") + "key Esc\n")
    check(pixels(f"{once}/held.png") != pixels(f"{held}/held.png"), f"{fmt.letter}: 8 steps look like 9")


def panel(fmt, shot):
    px = Image.open(shot).convert("RGB").load()
    shown = min(fmt.colours, fmt.layout.columns * fmt.layout.rows)
    return [px[fmt.layout.panel_centre(i)] for i in range(shown)]


def cycling(fmt, pages):
    req = pages["ranges"]
    lines = (fmt.off + fmt.icon_right(RANGES_ICON) + fmt.off +
             "key 2\n" + click(req.cell(4)) + "key b\n" + click(req.cell(9)) +
             "drag %d %d %d %d\n" % (*req.slider(2, "thumb"), *req.slider(2, "end")) +
             "key 3\n" + click(req.cell(10)) + "key b\n" + click(req.cell(12)) +
             click(req.slider(2, "right")) * 32 + "key Enter\n" + fmt.shot("base") +
             "key Tab\n" + fmt.off.replace("wait 1\n", "") + "shot t0.png\n" +
             "".join(f"wait 1\nshot t{t}.png\n" for t in range(1, 5)) +
             "key Tab\n" + fmt.off.replace("wait 1\n", "") + "shot stopped.png\nwait 2\nshot later.png\n")
    d = fmt.run("cycling", lines)
    tag = fmt.letter
    base = panel(fmt, f"{d}/base.png")
    same(f"{d}/base.png", f"{d}/t0.png", f"{tag}: starting to cycle changed the colours")
    for t in range(1, 5):
        expected = list(base)
        for (low, high), steps in (((4, 9), t), ((10, 12), t // 2)):
            size = high - low + 1
            for i in range(low, high + 1):
                expected[i] = base[low + (i - low - steps) % size]
        shown = panel(fmt, f"{d}/t{t}.png")
        check(shown == expected, f"{tag}: tick {t} shows {shown[:16]}, expected {expected[:16]}")
        check(pixels(f"{d}/t{t - 1}.png") != pixels(f"{d}/t{t}.png"), f"{tag}: tick {t} changed nothing")
    same(f"{d}/base.png", f"{d}/stopped.png", f"{tag}: stopping did not put the colours back")
    same(f"{d}/base.png", f"{d}/later.png", f"{tag}: the colours moved after stopping")


def main():
    passed = 0
    with tempfile.TemporaryDirectory() as work:
        for letter, width, height, colours in FORMATS:
            fmt = Format(work, letter, width, height, colours)
            try:
                pages = look(fmt)
                edits_and_cancel(fmt, pages)
                cycling(fmt, pages)
                if letter == "k":
                    holding(fmt, pages)
                    from_menu(fmt, pages)
            except Failed as error:
                print(f"FAIL: {error}", file=sys.stderr)
                sys.exit(1)
            passed += 1
        # The CGA formats blank the colour operations.
        for letter, width, colours in (("a", 320, 4), ("b", 640, 2)):
            fmt = Format(work, letter, width, 200, colours, ("--video", "cga"))
            try:
                look(fmt, cga=True)
            except Failed as error:
                print(f"FAIL: {error}", file=sys.stderr)
                sys.exit(1)
            passed += 1
    print(f"{passed} passed, 0 failed")


if __name__ == "__main__":
    main()
