#!/usr/bin/python3
"""Robustness runs of the real program: scripts that go through every menu item, every key
of the key table and seeded random tool use, in a screen format and a starting state, and
checks that each run ends normally through Q (the save question answered), within a time
limit, without a sanitizer report.

soak.py script LETTER PHASE STATE [SEED [STEPS]]
    the input script of one run, on standard output.
soak.py run PROGRAM LETTER PHASES STATES [--seed S] [--steps N] [--timeout T] [--keep DIR]
        [--picture FILE.lbm] [-v] [-- PROGRAM-ARGS...]
    runs the program (headless) on every phase and state (comma-separated lists, "all"
    for all of them), one run each in a scratch directory; prints one line per fault,
    status 1 with any.

Phases: menus (every item, the requester or alert it opens left with Esc), menus-enter
(the same, answered with Enter first), keys (every key, then a drag in the page), random
(seeded clicks, drags and keys anywhere on the screen), wild (random, with icons held,
text typed, modified keys, long work interrupted at a poll, strokes taken back and the
magnifier). States: plain, brush (a custom
brush picked up), stencil (a stencil made from the paper colour), fixed (the background
fixed), combined (the three together). "all" names every phase or every state.
"""
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from files_check import title_places
from main_screen import Layout

# Width, height, colours, and the adapter when the default one lacks the format.
FORMATS = {
    "a": (320, 200, 4, None), "b": (640, 200, 2, None), "c": (320, 200, 16, None),
    "d": (640, 200, 16, None), "e": (640, 350, 16, None), "f": (320, 200, 256, None),
    "g": (640, 480, 2, None), "h": (320, 200, 16, None), "i": (640, 200, 16, None),
    "j": (640, 350, 16, None), "k": (640, 480, 16, None), "l": (720, 348, 2, "hercules"),
    "m": (320, 200, 16, "tandy"), "o": (320, 200, 16, "amstrad"), "p": (640, 400, 256, None),
    "q": (640, 480, 256, None), "r": (800, 600, 2, None), "s": (800, 600, 16, None),
    "t": (800, 600, 256, None), "u": (1024, 768, 2, None), "v": (1024, 768, 16, None),
    "w": (1024, 768, 256, None),
}

# Every title's items: how many, and the sub-item count of the items that have them
# (items counted from 1). The quit item is left to the end of every run.
MENUS = [
    (1, {}),
    (13, {8: 6}),
    (11, {3: 3, 4: 3, 5: 3, 6: 2, 7: 3, 8: 2, 9: 2}),
    (8, {}),
    (8, {8: 2}),
    (14, {}),
    (11, {8: 2, 9: 2, 10: 4, 11: 2}),
    (11, {}),
]
QUIT_ITEM = (2, 13)

KEYS = ("F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 Ctrl+A Tab Space ( ) [ ] { } + = - _ . , / 1 2 3 4 5 6 7 8 "
        "< > m n Up Down Left Right Insert a b c C d D e E f F g G h H i o j J K L l M O p q r "
        "R s S t u v V w W x y z X Y Z B ` | Alt+O Alt+A Alt+R Alt+T").split()
# Keys that open a requester or alert, or start something that waits for more input.
OTHER_KEYS = "Esc Enter Backspace Delete Home End PgUp PgDn".split()

PHASES = ["menus", "menus-enter", "keys", "random", "wild"]
STATES = ["plain", "brush", "stencil", "fixed", "combined"]
SANITIZER_WORDS = ("Sanitizer", "runtime error:", "LeakSanitizer")


class Script:
    def __init__(self, letter):
        width, height, colours, _ = FORMATS[letter]
        self.layout = Layout(letter, width, height, colours)
        self.width, self.height = width, height
        self.lines = []

    def add(self, *lines):
        self.lines += lines

    def page_point(self, fx, fy):
        """A point of the page view at fractions (in 1/100) of its size."""
        x, y, w, h = self.layout.view
        return x + w * fx // 100, y + h * fy // 100

    def drag(self, a, b, button="left"):
        self.add(f"drag {a[0]} {a[1]} {b[0]} {b[1]} {button} 6", "wait 1")

    def click(self, p, button="left"):
        self.add(f"click {p[0]} {p[1]} {button}", "wait 1")

    def menu(self, title, item, sub=None):
        row = self.layout.menu
        x, w = title_places(self.width)[title - 1]
        tx = x + min(12, w // 2)
        y = row + (item - 1) * row + row // 2
        self.add(f"move {tx} 5", "down", "wait 1", f"move {tx} {y}", "wait 1")
        if sub is not None:
            sub_x = tx + 150 if self.width >= 640 else tx - 20
            sub_x = max(2, min(self.width - 3, sub_x))
            self.add(f"move {sub_x} {y - 2 + (sub - 1) * row}", "wait 1")
        self.add("up", "wait 1")

    def dismiss(self, first="Esc"):
        # Some requesters only know Enter (their OK): Enter again after the Esc.
        for key in (first, "Esc", "Enter", "Esc"):
            self.add(f"key {key}", "wait 1")

    def park(self):
        self.add(f"move {self.layout.toolbox_x + 2} {self.height - 3}", "wait 1")

    def quit(self):
        """Q, the save question answered with dISCARd (once for the page, once for the
        spare); the shot after it shows a run that did not end, the one before it a run
        that got there. Alerts know only Enter, and one may come after another."""
        self.dismiss()
        self.add("key Enter", "wait 1", "key Enter", "wait 1")
        self.add("shot reached.png")
        # Each question flushes the keys typed before it is up: two waits before each answer.
        self.add("key d", "wait 1", "key Q")
        for _ in range(3):
            self.add("wait 1", "wait 1", "key d")
        self.add("wait 1", "shot not_ended.png")


def every_item():
    for title, (count, subs) in enumerate(MENUS, 1):
        for item in range(1, count + 1):
            if (title, item) == QUIT_ITEM:
                continue
            for sub in range(1, subs.get(item, 0) + 1) if item in subs else [None]:
                yield title, item, sub


def prepare(s, state):
    """The starting state: something painted, then the brush, stencil or fixed background."""
    s.add("key ]", "key ]", "key R")
    s.drag(s.page_point(10, 10), s.page_point(40, 30))
    s.add("key ]", "key c")
    s.drag(s.page_point(60, 50), s.page_point(75, 70))
    s.add("key d")
    if state in ("brush", "combined"):
        s.add("key b")
        s.drag(s.page_point(5, 5), s.page_point(45, 35))
    if state in ("stencil", "combined"):
        s.add("key `", "wait 1")
        s.click(s.page_point(90, 90))
        s.add("key Enter", "wait 1")
    if state in ("fixed", "combined"):
        s.menu(5, 8, 1)
        s.dismiss("Enter")


def phase_menus(s, first):
    for title, item, sub in every_item():
        s.menu(title, item, sub)
        s.dismiss(first)
        s.drag(s.page_point(20, 60), s.page_point(35, 80))


def phase_keys(s):
    for n, key in enumerate(KEYS + OTHER_KEYS):
        s.add(f"key {key}", "wait 1")
        s.dismiss()
        a = s.page_point(10 + n % 7 * 10, 20 + n % 5 * 12)
        s.drag(a, s.page_point(15 + n % 3 * 20, 70 - n % 4 * 10))
        s.click(s.page_point(50, 50), "right" if n % 2 else "left")
        s.add("key Esc", "wait 1")


def held_on_icon(s, rng, in_page):
    """An icon held down (its choices open) and released somewhere near it."""
    x, y = s.layout.icon_centre(rng.randrange(22))
    button = rng.choice(["left", "right"])
    s.add(f"move {x} {y}", f"down {button}", "wait 1", "wait 1",
          f"move {max(0, x - rng.randrange(120))} {y + rng.randrange(-30, 30)}", "wait 1",
          f"up {button}", "wait 1")


def typed_text(s, rng, in_page):
    s.add("key t", "wait 1")
    s.click(in_page())
    s.add("type " + "".join(rng.choice("aZ9 !~.,") for _ in range(rng.randrange(1, 12))),
          "key Backspace", "key Enter", "key Esc", "wait 1")


def modified_key(s, rng, in_page):
    s.add(f"key {rng.choice(['Shift+', 'Ctrl+', 'Alt+'])}{rng.choice('abcdefghijklmnopqrstuvwxyz')}",
          "wait 1")


def interrupted(s, rng, in_page):
    """Long work (a fill, a shape, a save) interrupted at a poll by a key or a button."""
    what = rng.choice([["key f"], ["key F", "wait 1", "key Enter", "wait 1", "key f"],
                       ["key C"], ["key R"]])
    s.add(*what, "wait 1")
    poll = f"poll {rng.randrange(1, 60)} " + rng.choice(["key Esc", "key Space", "down right",
                                                        "down", "key u"])
    if what[-1] == "key f":
        p = in_page()
        s.add(f"move {p[0]} {p[1]}", "wait 1", "down", "up", poll, "wait 1", "up", "up right",
              "wait 1")
    else:
        a, b = in_page(), in_page()
        s.add(f"move {a[0]} {a[1]}", "wait 1", "down", f"move {b[0]} {b[1]}", "up", poll,
              "wait 1", "up", "up right", "wait 1")


def taken_back(s, rng, in_page):
    """Space while the button is held takes back the stroke."""
    a, b = in_page(), in_page()
    s.add(f"move {a[0]} {a[1]}", "wait 1", "down", f"move {b[0]} {b[1]}", "wait 1", "key Space",
          "wait 1", "up", "wait 1")


def magnified(s, rng, in_page):
    p = in_page()
    s.add(f"move {p[0]} {p[1]}", "wait 1", f"key {rng.choice('m2468<>n1')}", "wait 1",
          f"key {rng.choice(['Up', 'Down', 'Left', 'Right', 'n'])}", "wait 1")


EXTRA_ACTIONS = [held_on_icon, typed_text, modified_key, interrupted, taken_back, magnified]


def phase_random(s, seed, steps, wild=False):
    rng = random.Random(seed)
    items = list(every_item())

    def anywhere():
        return rng.randrange(s.width), rng.randrange(s.height)

    def in_page():
        return s.page_point(rng.randrange(100), rng.randrange(100))

    for _ in range(steps):
        kind = rng.randrange(12 + (len(EXTRA_ACTIONS) if wild else 0))
        if kind >= 12:
            EXTRA_ACTIONS[kind - 12](s, rng, in_page)
            continue
        if kind < 3:
            s.drag(in_page(), in_page(), rng.choice(["left", "right"]))
        elif kind < 5:
            s.click(in_page(), rng.choice(["left", "right"]))
        elif kind < 6:
            s.click(anywhere(), rng.choice(["left", "right"]))
        elif kind < 7:
            s.drag(anywhere(), anywhere(), rng.choice(["left", "right"]))
        elif kind < 10:
            s.add(f"key {rng.choice(KEYS + OTHER_KEYS)}", "wait 1")
        elif kind < 11:
            s.menu(*rng.choice(items))
        else:
            s.dismiss(rng.choice(["Esc", "Enter"]))


def build(letter, phase, state, seed=1, steps=200):
    s = Script(letter)
    s.park()
    prepare(s, state)
    if phase == "menus":
        phase_menus(s, "Esc")
    elif phase == "menus-enter":
        phase_menus(s, "Enter")
    elif phase == "keys":
        phase_keys(s)
    else:
        phase_random(s, seed, steps, phase == "wild")
    s.quit()
    return "\n".join(s.lines) + "\n"


def one_run(program, letter, phase, state, options, directory):
    """Runs one script; the fault found, or None."""
    os.makedirs(directory, exist_ok=True)
    script = os.path.join(directory, "script.txt")
    with open(script, "w") as f:
        f.write(build(letter, phase, state, options.seed, options.steps))
    video = FORMATS[letter][3]
    command = [program, "--headless", "--script", script, "--lpt1", "printer.out"]
    command += ["--video", video] if video else []
    command += [letter] + options.extra
    if options.picture:
        shutil.copy(options.picture, os.path.join(directory, "pic.lbm"))
        command += ["-f", "pic.lbm"]
    name = f"{letter} {phase} {state}"
    started = time.monotonic()
    try:
        done = subprocess.run(command, cwd=directory, capture_output=True, timeout=options.timeout,
                              env=dict(os.environ, ASAN_OPTIONS="detect_leaks=1"))
    except subprocess.TimeoutExpired:
        return f"{name}: no end within {options.timeout} s (hung?)"
    took = time.monotonic() - started
    err = done.stderr.decode(errors="replace")
    if any(w in err for w in SANITIZER_WORDS):
        return f"{name}: sanitizer report: {first_report(err)}"
    if done.returncode != 0:
        return f"{name}: status {done.returncode}: {err.strip()[:300]}"
    if not os.path.exists(os.path.join(directory, "reached.png")):
        return f"{name}: the run ended before the script did"
    os.remove(os.path.join(directory, "reached.png"))
    if os.path.exists(os.path.join(directory, "not_ended.png")):
        return f"{name}: Q did not end the run"
    if options.verbose:
        print(f"ok {name} ({took:.1f} s)", flush=True)
    return None


def first_report(err):
    lines = [ln for ln in err.splitlines() if any(w in ln for w in SANITIZER_WORDS) or " #" in ln]
    return " | ".join(lines[:8])


class Options:
    seed, steps, timeout, extra, verbose, keep, picture = 1, 200, 120, [], False, None, None


def parse(argv):
    o = Options()
    o.extra = []
    if "--" in argv:
        o.extra = argv[argv.index("--") + 1:]
        argv = argv[:argv.index("--")]
    rest = []
    while argv:
        a = argv.pop(0)
        if a in ("--seed", "--steps", "--timeout"):
            setattr(o, a[2:], int(argv.pop(0)))
        elif a == "--picture":
            o.picture = os.path.abspath(argv.pop(0))
        elif a == "--keep":
            o.keep = argv.pop(0)
        elif a == "-v":
            o.verbose = True
        else:
            rest.append(a)
    return o, rest


def chosen(text, every):
    return every if text == "all" else text.split(",")


def main(argv):
    if argv[0] == "script":
        seed = int(argv[4]) if len(argv) > 4 else 1
        steps = int(argv[5]) if len(argv) > 5 else 200
        sys.stdout.write(build(argv[1], argv[2], argv[3], seed, steps))
        return 0
    options, (program, letters, phases, states) = parse(argv[1:])
    base = options.keep or tempfile.mkdtemp()
    faults = []
    for letter in letters.split(","):
        for phase in chosen(phases, PHASES):
            for state in chosen(states, STATES):
                directory = os.path.join(base, f"{letter}-{phase}-{state}")
                fault = one_run(os.path.abspath(program), letter, phase, state, options, directory)
                if fault:
                    faults.append(fault)
                    print(fault, flush=True)
    if not options.keep:
        shutil.rmtree(base, ignore_errors=True)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
