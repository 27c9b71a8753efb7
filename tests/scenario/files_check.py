#!/usr/bin/python3
"""Checks and script pieces of the file-command scenario tests.

files_check.py menu LETTER WIDTH TITLE ITEM [SUB]
    script lines that choose a menu item (titles and items counted from 1; SUB picks a
    sub-item, whose menu opens right of the item).
files_check.py same-view LETTER WIDTH HEIGHT A.png B.png
    the page views of two shots are the same, pixel for pixel.
files_check.py thumbnail LETTER WIDTH HEIGHT SHOT PAINTED PICTURE-W PICTURE-H
    SHOT (an open requester) shows the thumbnail of a one-byte-per-pixel picture: every
    step-th pixel of every step-th row of what PAINTED's page view shows, the step and
    the thumbnail's size as the TINY rules give them, somewhere in the requester.
files_check.py decoded LETTER WIDTH HEIGHT SHOT DECODED PICTURE-W PICTURE-H
    an image decoded by another program (any format Pillow reads, or "pillow:FILE" to let
    Pillow decode FILE itself) has the picture's size and shows, pixel for pixel, what the
    page view of SHOT shows at the picture's place, as the 6-bit DAC shows the file's
    colours (one step either way).
"""
import os
import sys

from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from main_screen import Layout

LONG_TITLES = ["?", "pICTURe", "bRUSh", "tECHNIQUEz", "sTENCIl", "fONt", "mISc.", "pREFERENCEz"]
SHORT_TITLES = ["?", "pICt", "bRUSh", "tECh", "sTEn", "fONt", "mISc", "pREf"]


def title_places(width):
    """(x, w) of every title in the bar, as the menu layout places them (8-pixel font)."""
    wide = width >= 640
    places, x = [], 0
    for title in LONG_TITLES if wide else SHORT_TITLES:
        while (x + 4) % 8:
            x += 1
        w = 8 * len(title) + 8
        places.append((x, w))
        x += w + (8 if wide else 0)
    return places


def menu(letter, width, title, item, sub=None):
    bar = Layout(letter, width, 480 if width >= 640 else 200, 16).menu
    row = 12 if bar == 12 else 16
    x, _ = title_places(width)[title - 1]
    item_top = bar + (item - 1) * row
    lines = [f"move {x + 12} 5", "down", f"move {x + 12} {item_top + row // 2}"]
    if sub is not None:
        # The sub-menu opens 2 pixels above the item, right of the pull-down.
        lines += ["wait 1", f"move {x + 150} {item_top - 2 + (sub - 1) * row + row // 2}"]
    lines.append("up")
    print("\\n".join(lines) + "\\n", end="")


def view_of(path, letter, width, height):
    vx, vy, vw, vh = Layout(letter, width, height, 16).view
    return Image.open(path).convert("RGB").crop((vx, vy, vx + vw, vy + vh))


def same_view(letter, width, height, a, b):
    va, vb = view_of(a, letter, width, height), view_of(b, letter, width, height)
    if va.tobytes() != vb.tobytes():
        diff = [(x, y) for y in range(va.height) for x in range(va.width) if va.getpixel((x, y)) != vb.getpixel((x, y))]
        sys.exit(f"{len(diff)} pixels of the page view differ; first at {diff[0]}")


def on_dac(c):
    return tuple((v >> 2) * 255 / 63 for v in c)


def near(a, b):
    """The presenter rounds the DAC's 6 bits to 8 its own way: within one step."""
    return all(abs(x - y) <= 1 for x, y in zip(a, b))


def decoded(letter, width, height, shot, image, pw, ph):
    view = view_of(shot, letter, width, height)
    if image.startswith("pillow:"):
        got = Image.open(image[len("pillow:"):]).convert("RGB")
    else:
        got = Image.open(image).convert("RGB")
    if got.size != (pw, ph):
        sys.exit(f"{image}: size {got.size}, expected {(pw, ph)}")
    wrong = [(x, y) for y in range(ph) for x in range(pw)
             if not near(on_dac(got.getpixel((x, y))), view.getpixel((x, y)))]
    if wrong:
        x, y = wrong[0]
        sys.exit(f"{image}: {len(wrong)} pixels differ; first at {(x, y)}: "
                 f"{got.getpixel((x, y))}, the screen shows {view.getpixel((x, y))}")


def thumbnail_step(w, h):
    if w <= 80 and h <= 100:
        return 1, w, h
    k, w, h = 2, w >> 2, h >> 2
    while w > 80 or h > 100:
        k, w, h = k + 1, w >> 1, h >> 1
    return 1 << k, w, h


def thumbnail(letter, width, height, shot, painted, pw, ph):
    step, tw, th = thumbnail_step(pw, ph)
    view = view_of(painted, letter, width, height).load()
    want = [[view[x * step, y * step] for x in range(tw)] for y in range(th)]
    got = Image.open(shot).convert("RGB")
    px = got.load()
    for y0 in range(got.height - th + 1):
        for x0 in range(got.width - tw + 1):
            if px[x0, y0] != want[0][0] or px[x0 + tw - 1, y0] != want[0][tw - 1]:
                continue
            if all(px[x0 + x, y0 + y] == want[y][x] for y in range(th) for x in range(tw)):
                return
    sys.exit(f"no {tw} x {th} thumbnail of every {step}th pixel in {shot}")


def main():
    what, args = sys.argv[1], sys.argv[2:]
    if what == "menu":
        menu(args[0], int(args[1]), int(args[2]), int(args[3]), int(args[4]) if len(args) > 4 else None)
    elif what == "same-view":
        same_view(args[0], int(args[1]), int(args[2]), args[3], args[4])
    elif what == "thumbnail":
        thumbnail(args[0], int(args[1]), int(args[2]), args[3], args[4], int(args[5]), int(args[6]))
    elif what == "decoded":
        decoded(args[0], int(args[1]), int(args[2]), args[3], args[4], int(args[5]), int(args[6]))
    else:
        sys.exit(f"unknown check {what}")


if __name__ == "__main__":
    main()
