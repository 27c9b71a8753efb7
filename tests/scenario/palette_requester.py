#!/usr/bin/python3
"""Where the palette requester's parts are in a shot, for the scenario tests' scripts.

palette_requester.py SHOT PAGE WHAT... prints one "X Y" line per WHAT, a screen point:
  slider N left|right|thumb   the N-th slider from the top (0-2 on the palette page,
                              0-2 on the gradient page: range, spatter, speed)
  cell RGB                    the centre of the grid cell shown in colour RGB (hex)
  cells                       every grid cell's colour as hex, in grid order (columns)
  title                       a point of the title bar
PAGE is "palette" or "gradient". The requester lies where the program centres it and the
pointer is off it. The sliders' places follow the layout with the 8 x 8 System font: the
palette page's three sliders 137 pixels left of the requester's right edge, 12 pixels
apart from 12 below its top; the gradient page's at 60, 77 and 77 pixels from the right
edge, at 12, 28 and 44 below the top.
"""
import sys

from PIL import Image

WHITE = (255, 255, 255)
TITLE = 10
SLIDERS = {
    "palette": [(137, 12, 101), (137, 24, 101), (137, 36, 101)],
    "gradient": [(60, 12, 53), (77, 28, 70), (77, 44, 70)],
}


def white_area(im):
    """The white part of the requester's body around the screen's centre."""
    w, h = im.size
    px = im.load()
    y = h // 2
    starts = [x for x in sorted(range(w), key=lambda x: abs(x - w // 2)) if px[x, y] == WHITE]
    if not starts:
        sys.exit("no requester in the shot")
    seen = {(starts[0], y)}
    todo = [(starts[0], y)]
    while todo:
        x, y = todo.pop()
        for n in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
            if 0 <= n[0] < w and 0 <= n[1] < h and n not in seen and px[n] == WHITE:
                seen.add(n)
                todo.append(n)
    xs = [p[0] for p in seen]
    ys = [p[1] for p in seen]
    return min(xs), min(ys), max(xs) + 1, max(ys) + 1


def requester_rect(im):
    """x, y, w, h: the body's first column runs white from the title bar down, broken only
    by the one-pixel lines of the rules."""
    px = im.load()
    x0, _, x1, y1 = white_area(im)
    top, y, dark = y1 - 1, y1 - 1, 0
    while y > 0 and dark <= 2:
        y -= 1
        dark = dark + 1 if px[x0, y] != WHITE else 0
        if dark == 0:
            top = y
    return x0 - 1, top - TITLE, x1 - x0 + 2, y1 + 1 - (top - TITLE)


def cells(im, rect):
    """Grid cells: runs of one colour, other than white and black, in the body's lower part,
    as (colour, centre), in grid order."""
    px = im.load()
    x, y, w, h = rect
    found = {}
    for cy in range(y + TITLE, y + h - 1):
        for cx in range(x + 1, x + w - 1):
            c = px[cx, cy]
            if c in (WHITE, (0, 0, 0)):
                continue
            found.setdefault(c, []).append((cx, cy))
    return found


def main():
    im = Image.open(sys.argv[1]).convert("RGB")
    page = sys.argv[2]
    rect = requester_rect(im)
    x, y, w, h = rect
    args = sys.argv[3:]
    while args:
        what = args.pop(0)
        if what == "slider":
            n, part = int(args.pop(0)), args.pop(0)
            right, top, width = SLIDERS[page][n]
            left = x + w - right
            sx = {"left": left + 5, "right": left + width - 6, "thumb": None}[part]
            print(sx, top + y + 5)
        elif what == "cell":
            colour = tuple(int(args.pop(0)[i:i + 2], 16) for i in (0, 2, 4))
            points = cells(im, rect).get(colour)
            if not points:
                sys.exit(f"no cell of colour {colour}")
            xs = sorted(p[0] for p in points)
            ys = sorted(p[1] for p in points)
            print(xs[len(xs) // 2], ys[len(ys) // 2])
        elif what == "title":
            print(x + 3, y + 3)
        elif what == "rect":
            print(*rect)
        else:
            sys.exit(f"unknown: {what}")


main()
