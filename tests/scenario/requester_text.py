#!/usr/bin/python3
"""The texts of the requester in a shot, read back with the program's 8 x 8 font.

requester_text.py FONT_SOURCE SHOT prints one line per run of text inside the requester
(the white area), top to bottom and left to right; button texts come in brackets. The
font is the build's generated code-page table (generated/fonts/cp437_fonts.cpp). The
pointer must not be over the requester.

requester_text.py FONT_SOURCE SHOT --where TEXT prints the screen position "X Y" of the
middle of the first run that reads TEXT, for a script to click there (status 1 without).
"""
import re
import sys

from PIL import Image

WHITE = (255, 255, 255)


def font_cells(source):
    text = open(source).read()
    body = text.split("kCp437Font8x8[256 * 8] = {", 1)[1].split("};", 1)[0]
    values = [int(v, 16) for v in re.findall(r"0x[0-9A-Fa-f]{2}", body)]
    cells = {}
    for code in range(0x20, 0x7F):
        cells.setdefault(tuple(values[code * 8:code * 8 + 8]), chr(code))
    return cells


def flood(px, w, h, start):
    seen = {start}
    todo = [start]
    while todo:
        x, y = todo.pop()
        for n in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
            if 0 <= n[0] < w and 0 <= n[1] < h and n not in seen and px[n] == WHITE:
                seen.add(n)
                todo.append(n)
    xs = [p[0] for p in seen]
    ys = [p[1] for p in seen]
    return seen, (min(xs), min(ys), max(xs) + 1, max(ys) + 1)


def requester_box(im):
    """The white area around the screen's centre: the requester's body (the menu bar and the
    toolbox, white too, are not joined to it). The centre row may cross a glyph, whose
    holes are white too: of the areas met along the row the largest is the body. Rules
    across the requester cut its body into bands as wide as the body, which are joined."""
    w, h = im.size
    px = im.load()
    y = h // 2
    starts = [x for x in sorted(range(w), key=lambda x: abs(x - w // 2)) if px[x, y] == WHITE]
    if not starts:
        sys.exit("no requester in the shot")
    best, taken = None, set()
    for start in starts[:64]:
        if (start, y) in taken:
            continue
        seen, box = flood(px, w, h, (start, y))
        taken |= seen
        if best is None or len(seen) > best[0]:
            best = (len(seen), box)
    x0, y0, x1, y1 = best[1]
    for step in (-1, 1):
        while True:
            edge = y0 - 1 if step < 0 else y1
            beyond = [edge + step * k for k in range(1, 5)]
            band = next((b for b in beyond if 0 <= b < h and px[x0, b] == WHITE), None)
            if band is None:
                break
            _, (bx0, by0, bx1, by1) = flood(px, w, h, (x0, band))
            if (bx0, bx1) != (x0, x1):
                break
            y0, y1 = min(y0, by0), max(y1, by1)
    return x0, y0, x1, y1


def runs(im, box, cells):
    x0, y0, x1, y1 = box
    px = im.load()
    ink = [[sum(px[x, y]) < 384 for x in range(x0, x1)] for y in range(y0, y1)]
    found = []
    for y in range(0, y1 - y0 - 7):
        for offset in range(8):
            text, start = "", None
            for left in range(offset, x1 - x0 - 7, 8):
                cell = tuple(sum(ink[y + k][left + i] << (7 - i) for i in range(8)) for k in range(8))
                char = cells.get(cell)
                if char is not None and (char != " " or text):
                    start = left if start is None else start
                    text += char
                    continue
                found.append((text.rstrip(), y, start))
                text, start = "", None
            found.append((text.rstrip(), y, start))
    # Two letters at least; a button's lines read as underscores.
    return [f for f in found if len(f[0].replace(" ", "").replace("_", "")) >= 2]


def in_button(im, box, y, x, length):
    """A button's text has the button's top line three or five rows above it."""
    x0, y0 = box[0], box[1]
    px = im.load()
    for above in (3, 5):
        row = y0 + y - above
        if row >= y0 and all(sum(px[x0 + x + i, row]) < 384 for i in range(0, 8 * length, 3)):
            return True
    return False


def main():
    cells = font_cells(sys.argv[1])
    im = Image.open(sys.argv[2]).convert("RGB")
    box = requester_box(im)
    taken = []
    for text, y, x in sorted(runs(im, box, cells), key=lambda f: -len(f[0])):
        width = 8 * len(text)
        if any(y < ty + 8 and ty < y + 8 and x < tx + tw and tx < x + width for ty, tx, tw, _ in taken):
            continue
        taken.append((y, x, width, text))
    if len(sys.argv) > 4 and sys.argv[3] == "--where":
        for y, x, width, text in sorted(taken):
            if text == sys.argv[4]:
                print(box[0] + x + width // 2, box[1] + y + 4)
                return
        sys.exit(f"no {sys.argv[4]!r} in the requester")
    for y, x, width, text in sorted(taken):
        print(f"[{text}]" if in_button(im, box, y, x, len(text)) else text)


main()
